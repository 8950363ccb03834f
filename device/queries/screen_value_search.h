// The settings' screen values nearest to what the device reports.
#pragma once

#include <cstdint>
#include <optional>

namespace device {

// The ScreenFreq index whose lines per inch lie nearest to the answer (in
// thousandths, cut to whole lines); the first of two equally near.
std::int32_t NearestScreenFrequency(std::int32_t thousandthsLpi);

// The ScreenAngle index nearest to the answer in thousandths of a degree;
// the first of two equally near.
std::int32_t NearestScreenAngle(std::int32_t thousandthsDegree);

// The Screening index of a screening method (2 dot; 3 by its detail:
// 2 text, 3 photo, 4 text and photo); nothing for anything else.
std::optional<std::int32_t> ScreeningFromDevice(std::int32_t method, std::optional<std::int32_t> detail);

}  // namespace device
