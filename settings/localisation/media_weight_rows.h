// The rows of the media-weight texts: 11 weight classes (NOSET, THIN2,
// THIN, NORMAL, THICK, THICK2 to THICK7) in 11 weight units (GM2, KG1 to
// KG4, LB1 to LB6), each row keyed "L10N_OPT_MEDIAWEIGHT_<class>_<unit>".
#pragma once

#include <cstdint>

namespace settings {

inline constexpr std::int32_t kWeightClassCount = 11;
inline constexpr std::int32_t kWeightUnitCount = 11;

// The row of a class in a unit, both from 0; -1 outside the table.
std::int64_t WeightTextRow(std::int32_t weightClass, std::int32_t unit);

// The row of the same weight class as `row` in `unit`; a unit outside 0 to
// 10 counts as 0. -1 for a row that is no media-weight text.
std::int64_t MediaWeightRowForUnit(std::int64_t row, std::int32_t unit);

}  // namespace settings
