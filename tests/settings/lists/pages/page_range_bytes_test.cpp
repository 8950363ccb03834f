/*
 * Checks how a page-range list is written to and read from big-endian 16-bit words. A list with
 * one range has a compact form, others a count followed by their ranges. Both directions advance a
 * caller's offset, and the encoder measures when the buffer is null. The tests cover round trips,
 * buffers that are too small, the largest count, and which damaged input is skipped or reported as
 * failure.
 */
#include "settings/lists/pages/page_range_bytes.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/settings/lists/page_range_test_util.h"

namespace settings {
namespace {

using test::Ranges;
using test::Show;

std::vector<std::uint8_t> Words(std::initializer_list<std::uint16_t> words) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint16_t w : words) {
        // High byte first, so 0xC005 becomes 0xC0, 0x05.
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
        bytes.push_back(static_cast<std::uint8_t>(w));
    }
    return bytes;
}

TEST(PageRangeListEncode, CompactAndCountedFormsRoundTrip) {
    struct Case {
        PageRangeList list;
        std::vector<std::uint8_t> bytes;
        std::string decoded;
    };
    // 0x8000 marks the compact form and 0x4000 a single page: page 5 alone is 0xC005, and 5-9 is
    // 0x8005, 0x0009. In the counted form the first word is the number of ranges, and 0x670F is
    // 0x4000 plus 9999.
    const Case cases[] = {
        {Ranges({{5, 5}}), Words({0xC005}), "5..5"},
        {Ranges({{5, 9}}), Words({0x8005, 0x0009}), "5..9"},
        {Ranges({{1, 1}, {3, 6}}), Words({0x0002, 0x4001, 0x0003, 0x0006}), "1..1 3..6"},
        {Ranges({}), Words({0x0000}), ""},
        // Ranges are written as stored; a swapped one does not survive decoding.
        {Ranges({{9, 3}, {7, 7}, {9999, 9999}}), Words({0x0003, 0x0009, 0x0003, 0x4007, 0x670F}), "7..7 9999..9999"},
    };
    for (const Case& c : cases) {
        // Starting at 3 shows that the encoder adds to the offset and does not reset it, and that
        // it writes from there on.
        std::uint64_t measured = 3;
        EXPECT_TRUE(c.list.Encode(nullptr, 100, measured));
        EXPECT_EQ(measured, 3 + c.bytes.size());

        std::vector<std::uint8_t> buffer(c.bytes.size() + 3, 0xEE);
        std::uint64_t offset = 3;
        EXPECT_TRUE(c.list.Encode(buffer.data(), buffer.size(), offset)) << Show(c.list);
        EXPECT_EQ(offset, buffer.size());
        EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin() + 3, buffer.end()), c.bytes) << Show(c.list);

        PageRangeList decoded;
        std::uint64_t readAt = 3;
        EXPECT_TRUE(DecodePageRangeList(buffer.data(), buffer.size(), readAt, decoded));
        // Even where the swapped range 9..3 is skipped, its words are consumed, so whatever
        // follows the list can still be read.
        EXPECT_EQ(readAt, buffer.size());
        EXPECT_EQ(Show(decoded), c.decoded);
    }
}

TEST(PageRangeListEncode, TooSmallBufferStoresWhatFitsAndKeepsCounting) {
    const PageRangeList list = Ranges({{1, 1}, {3, 6}});
    std::vector<std::uint8_t> buffer(5, 0xEE);
    std::uint64_t offset = 0;
    EXPECT_FALSE(list.Encode(buffer.data(), buffer.size(), offset));
    // The full size is 2 for the count, 2 for page 1 and 4 for 3-6. The offset reports those 8
    // bytes although the buffer has 5, so a caller learns how much is needed.
    EXPECT_EQ(offset, 8u);
    // Words are stored whole or not at all: the fifth byte could take half of 0x0003 and stays
    // untouched.
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{0x00, 0x02, 0x40, 0x01, 0xEE}));
}

TEST(PageRangeListEncode, MoreRangesThanTheCountHoldsFails) {
    PageRangeList list;
    // One range more than 15 bits can count, as the top bit of the first word marks the compact
    // form.
    for (std::uint32_t i = 0; i < 0x8000; ++i) list.ranges.push_back({1, 1});
    std::uint64_t offset = 0;
    EXPECT_FALSE(list.Encode(nullptr, ~std::uint64_t{0}, offset));
    // The length covers the 0x7FFF single pages that can be counted, at two bytes each, and leaves
    // out the last one. The size given is unlimited, so the count is the cause of the failure.
    EXPECT_EQ(offset, 2u + 2u * 0x7FFF);
}

TEST(DecodePageRangeList, ReadsMissingWordsAsZeroAndSkipsInvalidRanges) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool result;
        std::string ranges;
    };
    // The result tells whether words were complete, not whether pages were valid: swapped ranges,
    // page 0 and page 10000 (0x2710) are dropped with a true result. In the counted form just
    // 0x4000 is taken off, so 0xC005 leaves 0x8005, far above 9999, and is dropped.
    const Case cases[] = {
        {Words({0x0002, 0x4001}), true, "1..1"},  // a count beyond the data ending after a range
        {{0x00, 0x02, 0x40}, false, ""},          // a count followed by a lone byte
        {Words({0x0003, 0x0005, 0x0002, 0x4000, 0x0001, 0x2710}), true, ""},
        {Words({0xC000}), true, ""},
        {Words({0xE710}), true, ""},          // page 10000
        {Words({0x8005}), false, ""},         // compact range cut after its first word
        {Words({0x8005, 0x0003}), true, ""},  // compact ranges must be ordered
        {Words({0x0001, 0xC005}), true, ""},  // a counted single page keeps the compact bit
        {{}, false, ""},
        {{0x80}, false, ""},
    };
    for (const Case& c : cases) {
        PageRangeList list;
        std::uint64_t offset = 0;
        EXPECT_EQ(DecodePageRangeList(c.bytes.data(), c.bytes.size(), offset, list), c.result);
        EXPECT_EQ(Show(list), c.ranges);
    }
}

TEST(DecodePageRangeList, AppendsToTheList) {
    const std::vector<std::uint8_t> bytes = Words({0xC007});
    PageRangeList list = Ranges({{1, 2}});
    std::uint64_t offset = 0;
    EXPECT_TRUE(DecodePageRangeList(bytes.data(), bytes.size(), offset, list));
    // The earlier range 1..2 stays in front, so a caller that wants the decoded ranges alone must
    // pass an empty list.
    EXPECT_EQ(Show(list), "1..2 7..7");
}

}  // namespace
}  // namespace settings
