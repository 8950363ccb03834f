// Lengths as the user reads them: millimetres, inches, points or
// centimetres, with the decimals of each unit.
#pragma once

#include <cstdint>
#include <string>

namespace kestrum {

enum LengthUnit : std::int32_t {
    kLengthMillimetres = 0,
    kLengthInches = 2,
    kLengthPoints = 3,
};

// A length of `value` units of 1/units mm (0 taken as 1): millimetres with
// one decimal, inches with two, points with none, and any other unit
// centimetres with up to two (trailing zeros dropped). Rounded half up;
// the decimal separator is that of the run-time library's locale.
std::u16string FormatLength(std::uint32_t value, std::uint32_t unitsPerMillimetre, std::int32_t unit);

}  // namespace kestrum
