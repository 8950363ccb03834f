/*
 * Checks 128-bit arithmetic on a value made of two 64-bit halves, written high half first. Sums
 * and products that pass 128 bits stop at all ones instead of wrapping, and so does narrowing to
 * 64 bits.
 */
#include "settings/util/wide_integer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using settings::UInt128;

constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

TEST(WideInteger, MultipliesIntoBothHalves) {
    // (2^64 - 1)^2 is (2^64 - 2) * 2^64 + 1, hence the halves kAll - 1 and 1.
    EXPECT_EQ(settings::MultiplyWide(kAll, kAll), (UInt128{kAll - 1, 1}));
    EXPECT_EQ(settings::MultiplyWide(1ull << 32, 1ull << 32), (UInt128{1, 0}));
    EXPECT_EQ(settings::MultiplyWide(0xFFFFFFFFull, 0xFFFFFFFFull), (UInt128{0, 0xFFFFFFFE00000001ull}));
    EXPECT_EQ(settings::MultiplyWideSaturated(UInt128{1, 2}, 3), (UInt128{3, 6}));
    EXPECT_EQ(settings::MultiplyWideSaturated(UInt128{1ull << 63, 0}, 2), (UInt128{kAll, kAll}));
    // Each half's product fits its place here; only adding the carry from the low half overflows.
    EXPECT_EQ(settings::MultiplyWideSaturated(UInt128{1, kAll}, kAll), (UInt128{kAll, kAll}));
}

TEST(WideInteger, AddsWithCarryAndSaturates) {
    EXPECT_EQ(settings::AddWideSaturated(UInt128{0, kAll}, 1), (UInt128{1, 0}));
    EXPECT_EQ(settings::AddWideSaturated(UInt128{kAll, kAll}, 1), (UInt128{kAll, kAll}));
}

TEST(WideInteger, DividesTheWholeValue) {
    // 10^29 / 10^19 and back: the product leaves 64 bits, the quotient does not.
    const UInt128 product = settings::MultiplyWide(10'000'000'000ull, 10'000'000'000'000'000'000ull);
    EXPECT_EQ(settings::DivideWide(product, 10'000'000'000'000'000'000ull), (UInt128{0, 10'000'000'000ull}));
    // The high half's remainder of 1 moves down into the low half, which therefore stays all ones.
    EXPECT_EQ(settings::DivideWide(UInt128{kAll, kAll}, 2), (UInt128{kAll >> 1, kAll}));
    // Dividing by zero returns the dividend unchanged.
    EXPECT_EQ(settings::DivideWide(UInt128{0, 7}, 0), (UInt128{0, 7}));
    EXPECT_EQ(settings::DivideWide(settings::MultiplyWide(kAll, kAll), kAll), (UInt128{0, kAll}));
    EXPECT_EQ(settings::NarrowSaturated(UInt128{1, 0}), kAll);
    EXPECT_EQ(settings::NarrowSaturated(UInt128{0, 5}), 5u);
}

}  // namespace
