// GetTickCount and GetTickCount64 of kernel.h over the monotonic clock.
#include "monotonic_clock.h"
#include "winapi/kernel.h"

ULONGLONG GetTickCount64() { return winapi_detail::monotonicNanoseconds() / 1'000'000; }

// Wraps around after 49.7 days, as callers of the 32-bit count expect.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }
