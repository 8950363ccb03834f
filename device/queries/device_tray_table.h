// What the device reported of its twelve paper sources (trays 1 to 11 and
// the roll feeder), for the Paper page. Each value comes with a known flag;
// an unknown one keeps its initial value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "device/queries/device_value_maps.h"

namespace device {

inline constexpr int kDeviceTrayCount = 12;

struct DeviceTrayInfo {
    std::int32_t sizeKnown = 0;
    std::int32_t size = 0;  // paper code 1 to 36, 37 custom or unanswered, 0 unknown to the table
    std::int32_t customNameKnown = 0;
    std::string customName;
    std::int32_t trayNameKnown = 0;
    std::string trayName;
    std::int32_t typeKnown = 0;
    std::int32_t type = kMediaTypeNone;
    std::int32_t weightKnown = 0;
    std::int32_t weight = kMediaWeightNone;
    std::int32_t colorKnown = 0;
    std::int32_t color = kMediaColorNone;
    std::int32_t prepunchedKnown = 0;
    std::int32_t prepunched = kPrepunchedNone;
};

// Entry n - 1 is tray n; entry 11 is the roll feeder.
using DeviceTrayTable = std::array<DeviceTrayInfo, kDeviceTrayCount>;

}  // namespace device
