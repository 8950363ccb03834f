/*
 * Checks that the two array makers return owned blocks with an element count, that impossible
 * sizes yield a null pointer with count 0, and that a move hands the block over and leaves the
 * source null.
 */
#include "settings/util/heap_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace settings {
namespace {

TEST(HeapArray, ZeroedBytesAndWideCharacters) {
    const HeapArray<std::uint8_t> bytes = MakeZeroedByteArray(1000);
    ASSERT_NE(bytes.data, nullptr);
    EXPECT_EQ(bytes.count, 1000u);
    EXPECT_TRUE(std::all_of(bytes.data, bytes.data + bytes.count, [](std::uint8_t b) { return b == 0; }));

    HeapArray<char16_t> wide = MakeWideCharArray(64);
    ASSERT_NE(wide.data, nullptr);
    EXPECT_EQ(wide.count, 64u);
    // Writes all 64 elements, 128 bytes, so the count has to mean characters and not bytes.
    std::fill_n(wide.data, wide.count, u'x');
}

TEST(HeapArray, OversizedRequestFailsWithoutBlock) {
    // Two bytes per character make 2^63 wrap to 0 in 64 bits, so an unchecked product would
    // request an empty block and appear to succeed.
    for (std::uint64_t n : {std::numeric_limits<std::uint64_t>::max(), std::uint64_t{1} << 63}) {
        const HeapArray<char16_t> wide = MakeWideCharArray(n);
        EXPECT_EQ(wide.data, nullptr) << n;
        EXPECT_EQ(wide.count, 0u) << n;
    }
    const HeapArray<std::uint8_t> bytes = MakeZeroedByteArray(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(bytes.data, nullptr);
    EXPECT_EQ(bytes.count, 0u);
}

TEST(HeapArray, MoveTransfersOwnership) {
    HeapArray<std::uint8_t> first = MakeZeroedByteArray(8);
    std::uint8_t* const block = first.data;
    HeapArray<std::uint8_t> second(std::move(first));
    EXPECT_EQ(first.data, nullptr);
    EXPECT_EQ(second.data, block);
    EXPECT_EQ(second.count, 8u);

    HeapArray<std::uint8_t> third = MakeZeroedByteArray(4);
    // The target already owns a block here, unlike in the construction above.
    third = std::move(second);
    EXPECT_EQ(third.data, block);
    EXPECT_EQ(third.count, 8u);
    EXPECT_EQ(second.data, nullptr);
}

}  // namespace
}  // namespace settings
