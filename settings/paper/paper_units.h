// Units of paper sizes. The settings record holds lengths in 1/10000 mm, the
// paper table and the output sheet in 1/1000 mm (micrometres); points are
// 1/72 inch at 25.4 mm per inch. The conversions from points run in double
// precision left to right and are cut toward zero, so that every caller
// derives the same whole units from a table's point size.
#pragma once

#include <cmath>
#include <cstdint>

namespace settings {

inline constexpr std::uint32_t kRecordUnitsPerMillimetre = 10000;
inline constexpr std::uint32_t kMicrometresPerMillimetre = 1000;

// Not rounded.
inline double MicrometresToPoints(double micrometres) { return micrometres * 72 / 25400; }

// trunc(u × 25.4 × points / 72) in units of 1/u mm, the low 32 bits.
inline std::uint32_t PointsToUnits(double points, std::uint32_t unitsPerMillimetre) {
    const double units = std::trunc(unitsPerMillimetre * 25.4 * points / 72);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(units));
}

// The same for twice the length: the factor 50.8 in place of 25.4.
inline std::uint32_t DoubledPointsToUnits(double points, std::uint32_t unitsPerMillimetre) {
    const double units = std::trunc(unitsPerMillimetre * 50.8 * points / 72);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(units));
}

}  // namespace settings
