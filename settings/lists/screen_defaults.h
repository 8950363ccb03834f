// The device's screening defaults for its two resolutions: what the device
// query fills and what the Screen page compares with the record's sets.
// Values the device did not give keep what the caller put there.
#pragma once

#include <cstddef>
#include <cstdint>

namespace settings {

inline constexpr std::size_t kScreenDefaultToneCurveSize = 512;

// One resolution's defaults: value indices of Screening, ScreenFreq,
// ScreenAngle and ScreenDot, and a terminated tone-curve name ("OFF" for
// none). `valid`: the device reported the set in the last query.
struct ScreenDefaultSet {
    std::int32_t method = 0;
    std::int32_t frequency = 0;
    std::int32_t angle = 0;
    std::int32_t dot = 0;
    char toneCurve[kScreenDefaultToneCurveSize] = {};
    bool valid = false;
};

// The device reports the 600 dpi set as its screen set of kind 6 and the
// 1200 dpi set as kind 8.
struct ScreenDefaults {
    ScreenDefaultSet dpi600;
    ScreenDefaultSet dpi1200;
    bool gathered = false;  // the last query succeeded
};

}  // namespace settings
