/*
 * Supplies wall-clock time through a replaceable function pointer, atomic so that threads can read
 * it during a swap.
 */
#include "device/link/device_clock.h"

#include <atomic>
#include <ctime>

namespace device {
namespace {

std::int64_t SystemWallClockMs() { return static_cast<std::int64_t>(std::time(nullptr)) * 1000; }

std::atomic<WallClock> g_clock{SystemWallClockMs};

}  // namespace

std::int64_t DeviceWallClockMs() { return g_clock.load()(); }

// Null is replaced here, so the pointer can be called unchecked.
WallClock SetDeviceWallClock(WallClock clock) { return g_clock.exchange(clock != nullptr ? clock : SystemWallClockMs); }

}  // namespace device
