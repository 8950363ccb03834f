// The wall clock of the contact records: milliseconds since the epoch with
// a resolution of one second. Tests put a clock of their own in its place.
#pragma once

#include <cstdint>

namespace device {

using WallClock = std::int64_t (*)();

std::int64_t DeviceWallClockMs();

// Replaces the clock for the whole process (null restores the system's)
// and returns the one it replaced.
WallClock SetDeviceWallClock(WallClock clock);

}  // namespace device
