// The byte form of a page entry's tab at a running offset: what is written
// reads back the same, and a short buffer keeps only the bytes that fit
// while the offset still counts them all.
#include "settings/lists/tabs/tab_descriptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace settings {
namespace {

using Bytes = std::vector<std::uint8_t>;

TabDescriptor NumberedTab() { return TabDescriptor{1, 1, 2, 7, "Ch"}; }

TEST(EncodeTabDescriptor, WritesTheFourBytesThenTheTextAndItsNulAtTheOffset) {
    Bytes buffer(10, 0xEE);
    std::uint64_t offset = 2;
    EXPECT_TRUE(EncodeTabDescriptor(NumberedTab(), buffer.data(), buffer.size(), offset));
    EXPECT_EQ(offset, 9u);
    EXPECT_EQ(buffer, (Bytes{0xEE, 0xEE, 1, 1, 2, 7, 'C', 'h', 0, 0xEE}));

    TabDescriptor decoded;
    std::uint64_t readOffset = 2;
    EXPECT_TRUE(DecodeTabDescriptor(decoded, buffer.data(), buffer.size(), readOffset));
    EXPECT_EQ(readOffset, offset);
    EXPECT_EQ(decoded, NumberedTab());
}

TEST(EncodeTabDescriptor, StoresOnlyWhatFitsAndCountsEveryByte) {
    struct Case {
        std::uint64_t length;
        Bytes stored;
        bool within;
    };
    const Case cases[] = {
        {7, {1, 1, 2, 7, 'C', 'h', 0}, true},
        {5, {1, 1, 2, 7, 'C', 0xEE, 0xEE}, false},
        {0, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}, false},
    };
    for (const Case& c : cases) {
        Bytes buffer(7, 0xEE);
        std::uint64_t offset = 0;
        EXPECT_EQ(EncodeTabDescriptor(NumberedTab(), buffer.data(), c.length, offset), c.within) << c.length;
        EXPECT_EQ(offset, 7u) << c.length;
        EXPECT_EQ(buffer, c.stored) << c.length;
    }
}

TEST(EncodeTabDescriptor, ANullBufferMeasures) {
    std::uint64_t offset = 3;
    EXPECT_TRUE(EncodeTabDescriptor(TabDescriptor{}, nullptr, 8, offset));
    EXPECT_EQ(offset, 8u) << "four bytes and the NUL of an empty text";
    EXPECT_FALSE(EncodeTabDescriptor(NumberedTab(), nullptr, 8, offset));
    EXPECT_EQ(offset, 15u);
}

}  // namespace
}  // namespace settings
