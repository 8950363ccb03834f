/*
 * Checks reading decimal text into a FixedPointNumber, scaling that number to a 32-bit integer,
 * and writing a scaled integer back as text. The parser keeps the digits as whole numbers with
 * their counts, so no binary fraction is involved, and rounding happens when ToScaledInt
 * multiplies. Values out of range end at the nearest 32-bit limit.
 */
#include "ui/controls/model/fixed_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using kestrum::FixedPointNumber;
using kestrum::FixedPointStatus;
using kestrum::FormatScaledNumber;
using kestrum::kAutomaticDecimals;
using kestrum::ParseFixedPoint;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

TEST(ParseFixedPoint, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        std::string text;
        FixedPointStatus status;
        std::int32_t timesHundred;
    };
    const Case cases[] = {
        {"  -12,50 mm", FixedPointStatus::Read, -1250},
        {"12.5", FixedPointStatus::Read, 1250},
        {".5", FixedPointStatus::Read, 50},
        {"--5", FixedPointStatus::Read, 500},
        {"5-3", FixedPointStatus::Read, 500},
        {"1.2.3", FixedPointStatus::Read, 120},
        {"0.125", FixedPointStatus::Read, 13},
        {"-0.125", FixedPointStatus::Read, -13},
        {"mm", FixedPointStatus::NoDigit, 0},
        {"-.", FixedPointStatus::NoDigit, 0},
        {"99999999999999999999", FixedPointStatus::TooLarge, kInt32Max},
        {"-99999999999999999999", FixedPointStatus::TooLargeNegative, kInt32Min},
        {"1.12345678901234567890", FixedPointStatus::TooManyDecimals, 112},
        {"21474836.48", FixedPointStatus::Read, kInt32Max},
        {"-21474836.48", FixedPointStatus::Read, kInt32Min},
    };
    for (const Case& c : cases) {
        FixedPointNumber number;
        EXPECT_EQ(ParseFixedPoint(number, c.text), c.status) << c.text;
        // Checked for failed reads as well: the number must be usable whatever the status, 0
        // without a digit and the limit when too large.
        EXPECT_EQ(number.ToScaledInt(100), c.timesHundred) << c.text;
    }
}

TEST(ParseFixedPoint, KeepsTheDigitsItRead) {
    FixedPointNumber number;
    ASSERT_EQ(ParseFixedPoint(number, "-012.0340x"), FixedPointStatus::Read);
    EXPECT_EQ(number.integerPart, 12u);
    // Leading zeros count as digits, so 012 has three although its value is 12.
    EXPECT_EQ(number.integerDigits, 3u);
    EXPECT_EQ(number.fraction, 340u);
    // The count gives the fraction its size: 340 with 4 digits is 340 / 10000, or 0.034. Without
    // it, .0340 and .340 would look alike.
    EXPECT_EQ(number.fractionDigits, 4u);
    EXPECT_TRUE(number.negative);
    EXPECT_EQ(number.ToScaledInt(0), 0);
    EXPECT_EQ(number.ToScaledInt(1000), -12034);
}

// A large scale times many fraction digits overflows 64 bits before the
// division brings it back into range.
TEST(FixedPointNumber, ScalesAFractionWhoseProductExceeds64Bits) {
    // 0.5 with 19 decimals is held as 5 * 10^18. Times 2147483647 that is about 10^28, while 64
    // bits end near 1.8 * 10^19. The quotient 1073741823.5 then rounds up to 1073741824. The last
    // case is too large even after the division and is held at the maximum.
    const struct {
        const char* text;
        std::uint64_t multiplier;
        std::int32_t scaled;
    } cases[] = {
        {"0.5000000000000000000", 2147483647u, 1073741824},
        {"-0.3333333333333333333", 3000000000u, -1000000000},
        {"0.9999999999999999999", 18446744073709551615u, kInt32Max},
    };
    for (const auto& c : cases) {
        FixedPointNumber number;
        ASSERT_EQ(ParseFixedPoint(number, c.text), FixedPointStatus::Read) << c.text;
        EXPECT_EQ(number.ToScaledInt(c.multiplier), c.scaled) << c.text;
    }
}

// The value shown is value * factor / divisor, with at least minimum and at most maximum decimals.
// Trailing zeros go down to the minimum: 123450 / 10000 shows as 12.345, while 20 / 10 with a
// minimum of 1 shows as 2.0. A factor and divisor of 0 leave the value as it is, and 2.5 without
// decimals rounds to 3.
TEST(FormatScaledNumber, ShowsTheFewestDecimalsThatShowTheValue) {
    struct Case {
        std::int32_t value;
        std::int32_t factor;
        std::uint64_t divisor;
        std::uint64_t minimum;
        std::uint64_t maximum;
        std::string text;
    };
    const Case cases[] = {
        {150, 1, 100, 0, 2, "1.5"},
        {100, 1, 100, 0, 2, "1"},
        {105, 1, 100, 0, 2, "1.05"},
        {-150, 1, 100, 0, 2, "-1.5"},
        {150, -1, 100, 0, 2, "-1.5"},
        {123456, 1, 10000, 0, kAutomaticDecimals, "12.3456"},
        {123450, 1, 10000, 0, kAutomaticDecimals, "12.345"},
        {120000, 1, 10000, 0, kAutomaticDecimals, "12"},
        {1234567, 1, 100000, 0, kAutomaticDecimals, "12.34567"},
        {10, 1, 1, 1, 1, "10.0"},
        {15, 1, 10, 1, 1, "1.5"},
        {20, 1, 10, 1, 1, "2.0"},
        {7, 0, 0, 0, kAutomaticDecimals, "7"},
        {25, 1, 10, 0, 0, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatScaledNumber(c.value, c.factor, c.divisor, c.minimum, c.maximum), c.text) << c.value;
    }
}

TEST(FormatScaledNumber, CapsTheDecimalsAtWhatSixtyFourBitsHold) {
    // 10^19 still fits in an unsigned 64-bit integer and 10^20 does not. The 40 decimals asked for
    // below are therefore cut to 19.
    EXPECT_EQ(kestrum::MaxDecimalDigits(), 19u);
    EXPECT_EQ(FormatScaledNumber(1, 1, 1, 40, 40), "1.0000000000000000000");
}

}  // namespace
