/*
 * Checks the integer helpers on tables of inputs with results worked out by hand, chosen around
 * zero operands, halves, and products that do not fit in 32 or 64 bits. Rescaling gives value * to
 * / from.
 */
#include "settings/util/arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace settings {
namespace {

constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();

TEST(IntegerPower, WrapsModulo64Bits) {
    struct Case {
        std::uint64_t base, exponent, expected;
    };
    // 10^20 is 5 * 2^64 + 7766279631452241920, so the remainder is left. The largest value acts as
    // -1 modulo 2^64, and its cube is -1 again. The exponent 2^63 can only finish if the work
    // grows with the exponent's bits and not with its value.
    const Case cases[] = {
        {10, 0, 1},
        {0, 0, 1},
        {10, 1, 10},
        {3, 4, 81},
        {10, 19, 10000000000000000000u},
        {10, 20, 7766279631452241920u},
        {2, 64, 0},
        {1, std::uint64_t{1} << 63, 1},
        {std::numeric_limits<std::uint64_t>::max(), 3, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(IntegerPower(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
}

TEST(GreatestCommonDivisor, EuclidWithEdgeValues) {
    struct Case {
        std::uint32_t a, b, expected;
    };
    const Case cases[] = {
        {12, 18, 6}, {18, 12, 6},         {7, 0, 7},
        {0, 5, 5},   {1, 1000, 1},        {1000, 1, 1},
        {17, 5, 1},  {10000, 1000, 1000}, {kU32Max, kU32Max, kU32Max},
    };
    for (const Case& c : cases) EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(RescaleUnsigned, HalvesRoundUpOnlyTowardCoarserUnits) {
    struct Case {
        std::uint32_t value, from, to, expected;
    };
    // 12345 * 1000 / 10000 is 1234.5 and rounds up to 1235, but 7 * 3 / 2 is 10.5 and is cut to 10
    // because the target unit is finer. The product needs more than 32 bits: the largest value
    // times 2 is 0x1FFFFFFFE, of which 0xFFFFFFFE is kept.
    const Case cases[] = {
        {5, 10, 1, 1},
        {4, 10, 1, 0},
        {9, 10, 1, 1},
        {15, 10, 1, 2},
        {12345, 10000, 1000, 1235},
        {7, 3, 6, 14},
        {7, 2, 3, 10},  // finer unit: truncated
        {1, 0, 1, 1},   // from 0 counts as 1
        {123, 5, 0, 0},
        {7, 5, 5, 7},
        {kU32Max, 10000, 1, 429497},
        {kU32Max, 1, 2, kU32Max - 1},  // the low 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RescaleUnsigned(c.value, c.from, c.to), c.expected) << c.value << " " << c.from << "->" << c.to;
    }
}

TEST(RescaleSigned, HalvesRoundAwayFromZeroTowardCoarserUnits) {
    struct Case {
        std::int32_t value;
        std::uint32_t from, to;
        std::int64_t expected;
    };
    // -25500 * 10 / 10000 is -25.5 and becomes -26, while -25499 gives -25.499 and becomes -25.
    // The last row, -2^63 + 2^31, still fits in 64 bits.
    const Case cases[] = {
        {5, 10, 1, 1},
        {-5, 10, 1, -1},
        {4, 10, 1, 0},
        {-4, 10, 1, 0},
        {-15, 10, 1, -2},
        {-25500, 10000, 10, -26},
        {-25499, 10000, 10, -25},
        {-7, 3, 6, -14},
        {-7, 2, 3, -10},  // finer unit: truncated toward zero
        {-3, 1, 10000, -30000},
        {-3, 0, 2, -6},
        {-3, 5, 0, 0},
        {-9, 4, 4, -9},
        {kI32Max, 1, 10000, 21474836470000},
        {kI32Min, 1, kU32Max, std::int64_t{kI32Min} * kU32Max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RescaleSigned64(c.value, c.from, c.to), c.expected) << c.value << " " << c.from << "->" << c.to;
    }
    // The 32-bit form keeps the low 32 bits: 21474836470000 is 0x1387FFFFD8F0.
    EXPECT_EQ(RescaleSigned(kI32Max, 1, 10000), -10000);
    EXPECT_EQ(RescaleSigned(-25500, 10000, 10), -26);
}

}  // namespace
}  // namespace settings
