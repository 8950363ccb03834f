// QueryPerformanceFrequency and QueryPerformanceCounter of kernel.h over the monotonic clock.
#include "monotonic_clock.h"
#include "winapi/kernel.h"

namespace {
// Reports time in ticks of 100 nanoseconds, with a fixed frequency and a counter derived from the
// monotonic clock by division.
constexpr LONGLONG kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kNanosecondsPerTick = 1'000'000'000 / kTicksPerSecond;
}  // namespace

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    frequency->QuadPart = kTicksPerSecond;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* performanceCount) {
    if (performanceCount == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The division drops the remainder: 1299 nanoseconds make 12 ticks. A 64-bit count divided by
    // 100 fits a LONGLONG.
    performanceCount->QuadPart = static_cast<LONGLONG>(winapi_detail::monotonicNanoseconds() / kNanosecondsPerTick);
    return TRUE;
}
