// The screening defaults of the device's two screen sets, for the Screen
// page: entry 0 is the set of kind 6, entry 1 the set of kind 8. Values the
// device did not give keep what the caller put there.
#pragma once

#include <array>
#include <cstdint>

namespace device {

struct DeviceScreenEntry {
    std::int32_t screening = 0;  // Screening index: 0 Photo, 1 Text, 2 TextPhoto, 3 Dot
    std::int32_t frequency = 0;  // ScreenFreq index
    std::int32_t angle = 0;      // ScreenAngle index
    std::int32_t dot = 0;        // ScreenDot index
    char toneCurve[512] = {};    // terminated
    std::uint8_t valid = 0;      // 1 when the device reported the set
};

struct DeviceScreenDefaults {
    std::array<DeviceScreenEntry, 2> entries;
};

}  // namespace device
