/*
 * Reads the monotonic clock and folds seconds and nanoseconds into one 64-bit count.
 */
#include "monotonic_clock.h"

#include <time.h>

namespace winapi_detail {

std::uint64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace winapi_detail
