// Test support: puts a settable clock in place of the device's wall clock
// for the object's lifetime.
#pragma once

#include <atomic>
#include <cstdint>

#include "device/link/device_clock.h"

namespace device_test {

class FakeWallClock {
public:
    explicit FakeWallClock(std::int64_t nowMs) {
        Now() = nowMs;
        previous_ = device::SetDeviceWallClock([] { return Now().load(); });
    }
    ~FakeWallClock() { device::SetDeviceWallClock(previous_); }
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    void Set(std::int64_t nowMs) { Now() = nowMs; }
    void Advance(std::int64_t ms) { Now() += ms; }

private:
    static std::atomic<std::int64_t>& Now() {
        static std::atomic<std::int64_t> now{0};
        return now;
    }

    device::WallClock previous_;
};

}  // namespace device_test
