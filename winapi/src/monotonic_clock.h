// The one clock behind the performance counter and the tick counts.
#pragma once

#include <cstdint>

namespace winapi_detail {

// Nanoseconds of CLOCK_MONOTONIC.
std::uint64_t monotonicNanoseconds();

}  // namespace winapi_detail
