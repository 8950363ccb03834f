/*
 * Reads decimal text into separate integer and fraction digits, scales such a number to a 32-bit
 * integer, and writes a scaled value back as text. Keeping the digits as integers lets scaling
 * round without floating point, and results that are too large saturate instead of wrapping.
 * Formatting tries one decimal count after another and keeps the last text that does not end in
 * zero.
 */
#include "ui/controls/model/fixed_point.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "settings/util/arithmetic.h"
#include "settings/util/text.h"
#include "settings/util/wide_integer.h"

namespace kestrum {

namespace {

constexpr std::uint64_t kUInt64Max = std::numeric_limits<std::uint64_t>::max();
// Digits of the largest unsigned 64-bit number.
constexpr std::uint64_t kMaxIntegerDigits = 20;

// A 20-digit number may exceed 64 bits but one of 19 digits cannot, hence the one digit less.
static_assert(kMaxDecimalDigits == std::min<std::uint64_t>(kMaxIntegerDigits - 1, 30));

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? kUInt64Max : product;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kUInt64Max : sum;
}

bool AddDigit(std::uint64_t& value, int digit) {
    return !__builtin_mul_overflow(value, 10, &value) && !__builtin_add_overflow(value, digit, &value);
}

// For 100 the largest remainder is 99, whose logarithm truncates to 1, giving 2 decimals; a
// divisor of 1 still gives 1.
std::uint64_t AutomaticDecimals(std::uint64_t divisor) {
    const double largest = static_cast<double>(std::max<std::uint64_t>(divisor - 1, 1));
    return static_cast<std::uint64_t>(std::trunc(std::log10(largest))) + 1;
}

}  // namespace

std::uint64_t MaxDecimalDigits() { return kMaxDecimalDigits; }

std::int32_t FixedPointNumber::ToScaledInt(std::uint64_t multiplier) const {
    if (multiplier == 0) return 0;
    std::uint64_t magnitude = SaturatingMultiply(multiplier, integerPart);
    // The scaled fraction is formed in 128 bits: saturating it at 64 bits
    // would turn many fraction digits into a wrong number.
    if (fraction != 0 && fractionDigits <= kMaxDecimalDigits) {
        // 1.25 times 10 gives 10 from the integer part and (10 x 25 + 50) / 100 = 3 from the
        // fraction, so 13. The digit limit keeps the power within 64 bits.
        const std::uint64_t power = settings::IntegerPower(10, fractionDigits);
        const settings::UInt128 rounded =
            settings::AddWideSaturated(settings::MultiplyWide(multiplier, fraction), power / 2);
        magnitude = SaturatingAdd(magnitude, settings::NarrowSaturated(settings::DivideWide(rounded, power)));
    }
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The negative limit is one larger in magnitude; it is returned directly because that
    // magnitude does not fit the signed type to be negated.
    if (negative)
        return magnitude >= static_cast<std::uint64_t>(-kMin) ? static_cast<std::int32_t>(kMin)
                                                              : -static_cast<std::int32_t>(magnitude);
    return magnitude >= static_cast<std::uint64_t>(kMax) ? static_cast<std::int32_t>(kMax)
                                                         : static_cast<std::int32_t>(magnitude);
}

FixedPointStatus ParseFixedPoint(FixedPointNumber& number, std::string_view text) {
    number = FixedPointNumber{};
    std::string trimmed(text);
    settings::TrimWhitespace(trimmed);
    bool separatorSeen = false;
    for (char c : trimmed) {
        if (c == ',' || c == '.') {
            if (separatorSeen) break;
            separatorSeen = true;
        } else if (c == '-') {
            // --5 reads as 5, and 5-3 stops after the 5.
            if (separatorSeen || number.integerDigits != 0) break;
            number.negative = !number.negative;
        } else if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (!separatorSeen) {
                // Refuses the twentieth digit, leading zeros included. The saturated integer part
                // makes ToScaledInt return the range limit for a nonzero multiplier.
                if (number.integerDigits + 1 >= kMaxIntegerDigits || !AddDigit(number.integerPart, digit)) {
                    number.integerPart = kUInt64Max;
                    return number.negative ? FixedPointStatus::TooLargeNegative : FixedPointStatus::TooLarge;
                }
                ++number.integerDigits;
            } else {
                // Tested before the digit is added, so the fraction cannot overflow and AddDigit's
                // result needs no check; the 19 digits read so far stay in the number.
                if (number.fractionDigits == kMaxDecimalDigits) return FixedPointStatus::TooManyDecimals;
                AddDigit(number.fraction, digit);
                ++number.fractionDigits;
            }
        } else {
            break;
        }
    }
    return number.integerDigits + number.fractionDigits != 0 ? FixedPointStatus::Read : FixedPointStatus::NoDigit;
}

std::string FormatFixedPoint(std::uint64_t magnitude, std::uint64_t divisor, std::uint64_t decimals, bool negative) {
    char buffer[64];
    const char* sign = negative ? "-" : "";
    if (decimals > 0) {
        const double quotient = static_cast<double>(magnitude) / static_cast<double>(divisor);
        std::snprintf(buffer, sizeof buffer, "%s%.*f", sign, static_cast<int>(decimals), quotient);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s%llu", sign,
                      static_cast<unsigned long long>((magnitude + divisor / 2) / divisor));
    }
    return buffer;
}

std::string FormatScaledNumber(std::int32_t value, std::int32_t factor, std::uint64_t divisor,
                               std::uint64_t minimumDecimals, std::uint64_t maximumDecimals) {
    const std::uint64_t d = divisor == 0 ? 1 : divisor;
    std::uint64_t hi = maximumDecimals == kAutomaticDecimals ? AutomaticDecimals(d) : maximumDecimals;
    std::uint64_t start = std::min(minimumDecimals, hi);
    hi = std::min(hi, kMaxDecimalDigits);
    start = std::min(start, kMaxDecimalDigits);
    const bool negative = (value < 0) != (factor < 0);
    // The product of two 32-bit values fits 64 bits, and so does its negation; a factor of 0
    // counts as 1.
    const std::int64_t product = std::int64_t{value} * std::int64_t{factor == 0 ? 1 : factor};
    const std::uint64_t magnitude = product < 0 ? static_cast<std::uint64_t>(-product) : product;
    std::string text = FormatFixedPoint(magnitude, d, start, negative);
    // Runs to the end, since a trailing zero does not mean the value is complete: 2001 / 1000
    // gives 2, 2.0, 2.00 and 2.001, and the last is kept. For 1500 / 1000, 1.5 stays because 1.50
    // and 1.500 end in zero.
    for (std::uint64_t n = start + 1; n <= hi; ++n) {
        std::string candidate = FormatFixedPoint(magnitude, d, n, negative);
        if (!candidate.empty() && candidate.back() != '0') text = std::move(candidate);
    }
    return text;
}

}  // namespace kestrum
