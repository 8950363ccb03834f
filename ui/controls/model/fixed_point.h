// Fixed-point numbers as the number entries show and read them: a decimal
// text with "." or "," as separator, read into its integer and fraction
// digits and scaled to an integer; and the shortest text that shows a
// scaled value exactly within a range of decimals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrum {

// The most fraction digits a number may have: one less than the digits of
// the largest unsigned 64-bit number.
inline constexpr std::uint64_t kMaxDecimalDigits = 19;
std::uint64_t MaxDecimalDigits();

// All bits set: as many decimals as the divisor needs.
inline constexpr std::uint64_t kAutomaticDecimals = ~std::uint64_t{0};

enum class FixedPointStatus {
    Read = 0,
    NoDigit = 1,
    TooLarge = 2,
    TooLargeNegative = 3,
    TooManyDecimals = 4,
};

struct FixedPointNumber {
    std::uint64_t integerPart = 0;
    std::uint64_t fraction = 0;
    std::uint64_t fractionDigits = 0;
    std::uint64_t integerDigits = 0;
    bool negative = false;

    // The number times the multiplier, the fraction rounded half up on the
    // magnitude, saturated and clamped to the 32-bit signed range.
    std::int32_t ToScaledInt(std::uint64_t multiplier) const;
};

// Reads the number at the start of the trimmed UTF-8 text; what follows it
// is ignored. Minus signs before the first digit and the separator toggle
// the sign.
FixedPointStatus ParseFixedPoint(FixedPointNumber& number, std::string_view text);

// magnitude / divisor with `decimals` decimals (rounded).
std::string FormatFixedPoint(std::uint64_t magnitude, std::uint64_t divisor, std::uint64_t decimals, bool negative);

// value x factor / divisor with the fewest decimals from `minimumDecimals`
// up to `maximumDecimals` that show it without a trailing zero.
std::string FormatScaledNumber(std::int32_t value, std::int32_t factor, std::uint64_t divisor,
                               std::uint64_t minimumDecimals, std::uint64_t maximumDecimals);

}  // namespace kestrum
