/*
 * Checks the byte form of page exceptions in both directions. Entries are built with the shared
 * helpers, encoded into a buffer prefilled with 0xEE or zero, or just measured with a null buffer,
 * and then decoded and compared. The tests also pin down when encoding reports failure, and which
 * tab entries the decoder drops or strips. The last two arguments of DecodePageExceptions choose
 * tab image shift and the older layout of further sheets.
 */
#include "settings/lists/pages/page_exception_bytes.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/settings/lists/page_exception_test_util.h"

namespace settings {
namespace {

using test::Entry;
using test::Sheet;
using test::Tab;
using test::TabEntry;

// Gives the fields distinct values where possible, so that two swapped fields would show up in the
// byte comparison.
PageException FullEntry() {
    PageException entry = Entry(3, {{2, 4}});
    entry.punch = 1;
    entry.staple = 2;
    entry.setEnd = 1;
    entry.paperName = "Bond";
    entry.mediaType = 4;
    entry.mediaWeight = 5;
    entry.mediaColor = 6;
    entry.mediaPrepunched = 1;
    entry.tray = 9;
    // Two different bytes show the byte order: 0x0203 must be stored as 0x02, 0x03.
    entry.insertCount = 0x0203;
    entry.tab = Tab(0, 1, 2, 3, "T");
    PageSetting sheet = Sheet(Tab(0, 1, 0, 4, "S"));
    sheet.punch = 7;
    sheet.staple = 8;
    sheet.setEnd = 1;
    sheet.extra = 0x0A0B;
    entry.tabs = {sheet};
    return entry;
}

// The sheet's own kind is not in these bytes: its part starts with punch 7. The decoder has to set
// kind 5 itself for the round trip to compare equal. The pages come last, after the further
// sheets.
const std::vector<std::uint8_t> kFullEntryBytes = {
    0x00, 0x01,                                     // count
    3,    1,    2, 1,    'B',  'o',  'n',  'd', 0,  // kind, punch, staple, setEnd, paper name
    4,    5,    6, 1,    9,    0x02, 0x03,          // media, tray, insert count
    0,    1,    2, 3,    'T',  0,                   // tab
    1,                                              // further sheets
    7,    8,    1, 0x0A, 0x0B, 0,    1,    0,   4, 'S', 0, 0x80, 0x02, 0x00, 0x04,  // pages 2-4
};

TEST(PageExceptionList, EntryByteFormRoundTrips) {
    PageExceptionList list;
    list.entries.push_back(FullEntry());
    // The four spare bytes start as 0xEE and are expected as zero, so Encode must clear the rest
    // of the buffer and not just write its entries.
    std::vector<std::uint8_t> buffer(kFullEntryBytes.size() + 4, 0xEE);
    EXPECT_TRUE(list.Encode(buffer.data(), buffer.size()));
    std::vector<std::uint8_t> expected = kFullEntryBytes;
    expected.resize(buffer.size(), 0);
    EXPECT_EQ(buffer, expected);

    PageExceptionList decoded;
    EXPECT_TRUE(DecodePageExceptions(buffer.data(), buffer.size(), decoded, false, false));
    ASSERT_EQ(decoded.entries.size(), 1u);
    EXPECT_EQ(decoded.entries.front(), FullEntry());
}

TEST(PageExceptionList, EmptyListAndAllZeroField) {
    std::vector<std::uint8_t> buffer(21202, 0xEE);
    EXPECT_TRUE(PageExceptionList{}.Encode(buffer.data(), buffer.size()));
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(21202, 0));
    PageExceptionList decoded;
    // A field of zeros has a count of zero, so it decodes successfully to no entries.
    EXPECT_TRUE(DecodePageExceptions(buffer.data(), buffer.size(), decoded, false, false));
    EXPECT_TRUE(decoded.entries.empty());

    std::uint8_t one = 0xEE;
    // One byte cannot hold the two-byte count. Encode fails, yet still clears the byte it was
    // given.
    EXPECT_FALSE(PageExceptionList{}.Encode(&one, 1));
    EXPECT_EQ(one, 0);
}

TEST(PageExceptionList, EncodeFailsWheneverAnEntryIsLeftOut) {
    // Kind to setEnd, NUL, media, tray, count (2), tab (4), NUL, sub-count, pages (4).
    constexpr std::uint64_t kEntrySize = 22;
    PageExceptionList list;
    for (std::uint16_t first = 1; first <= 3; ++first) list.entries.push_back(Entry(3, {{first, 20}}));
    // A null buffer measures only. Three entries need 2 + 3 * 22 = 68 bytes, so 68 succeeds and 67
    // fails.
    EXPECT_TRUE(list.Encode(nullptr, 2 + 3 * kEntrySize));
    EXPECT_FALSE(list.Encode(nullptr, 2 + 3 * kEntrySize - 1));
    // Two entries end exactly at the end of the buffer; the third cannot start.
    std::vector<std::uint8_t> buffer(2 + 2 * kEntrySize, 0xEE);
    EXPECT_FALSE(list.Encode(buffer.data(), buffer.size()));
    // A reader of this buffer finds a count of three but data for two, so the return value is what
    // tells that an entry is missing.
    EXPECT_EQ(buffer[1], 3) << "the count still tells all entries";
    EXPECT_FALSE(list.Encode(nullptr, 0x10000)) << "longer than the count's reach";
}

TEST(PageExceptionList, EncodeFailsWhenFurtherSheetsAreLeftOut) {
    PageExceptionList list;
    // The number of further sheets is stored in one byte, so 255 is the most it can tell. At 10
    // bytes a sheet, 256 sheets would easily fit the buffer; the count alone makes this fail.
    list.entries.push_back(TabEntry({{1, 1}}, Tab(0, 0, 1, 0), std::vector<PageSetting>(256, Sheet(Tab(0, 0, 0, 0)))));
    std::vector<std::uint8_t> buffer(0xFFFF);
    EXPECT_FALSE(list.Encode(buffer.data(), buffer.size()));
    list.entries.front().tabs.resize(255);
    EXPECT_TRUE(list.Encode(buffer.data(), buffer.size()));
}

TEST(DecodePageExceptions, TabEntriesWithoutPagesOrCarriersUnderTabImageShift) {
    PageExceptionList list;
    list.entries.push_back(TabEntry({}, Tab(0, 0, 0, 1)));                                  // no pages: dropped
    list.entries.push_back(TabEntry({{3, 3}}, Tab(1, 0, 1, 0), {Sheet(Tab(0, 0, 0, 0))}));  // carrier
    list.entries.push_back(TabEntry({{5, 5}}, Tab(0, 1, 2, 4, "x"), {Sheet(Tab(0, 1, 0, 0))}));
    list.entries.push_back(Entry(2, {}));  // kept without pages
    std::vector<std::uint8_t> buffer(300);
    ASSERT_TRUE(list.Encode(buffer.data(), buffer.size()));

    PageExceptionList plain;
    EXPECT_TRUE(DecodePageExceptions(buffer.data(), buffer.size(), plain, false, false));
    ASSERT_EQ(plain.entries.size(), 3u);
    // The first stored entry has no pages and is dropped, so the carrier, stored second, comes out
    // in front and unchanged.
    EXPECT_EQ(plain.entries.front(), *std::next(list.entries.begin()));

    PageExceptionList shifted;
    EXPECT_TRUE(DecodePageExceptions(buffer.data(), buffer.size(), shifted, true, false));
    // With tab image shift on, the carrier (tab kind 1) goes too, which leaves the tab entry on
    // page 5 and the entry of kind 2.
    ASSERT_EQ(shifted.entries.size(), 2u);
    const PageException& kept = shifted.entries.front();
    // Just the tab set survives: flag 2, number 4 and the text "x" are reset, and the further
    // sheets are removed.
    EXPECT_EQ(kept.tab, Tab(0, 1, 0, 0, ""));
    EXPECT_TRUE(kept.tabs.empty());
    EXPECT_EQ(kept.pages, test::Ranges({{5, 5}}));
    EXPECT_EQ(shifted.entries.back().kind, 2);
}

TEST(DecodePageExceptions, LegacyFurtherSheetsHoldOnlyTheirTab) {
    // In this layout a sheet starts directly with its four tab bytes and text, without punch,
    // staple, setEnd and extra before them. Reading it with the last argument false would take tab
    // bytes for those fields and lose the position of the pages that follow.
    const std::vector<std::uint8_t> bytes = {
        0x00, 0x01, 5, 0, 0, 0,   0, 0, 0, 0, 0, 11, 0x00, 0x00,  // kind 5, tray 11
        0,    0,    1, 0, 0,                                      // tab with flag 1
        2,    0,    0, 0, 7, 'a', 0, 0, 1, 0, 8, 0,               // two sheets, tab only
        0xC0, 0x06,                                               // page 6
    };
    PageExceptionList list;
    EXPECT_TRUE(DecodePageExceptions(bytes.data(), bytes.size(), list, false, true));
    ASSERT_EQ(list.entries.size(), 1u);
    const PageException& entry = list.entries.front();
    EXPECT_EQ(entry.tray, 11);
    ASSERT_EQ(entry.tabs.size(), 2u);
    EXPECT_EQ(entry.tabs[0].kind, 5);
    EXPECT_EQ(entry.tabs[0].tab, Tab(0, 0, 0, 7, "a"));
    EXPECT_EQ(entry.tabs[1].tab, Tab(0, 1, 0, 8, ""));
    // 0xC006 is the compact single-page form of page 6. Reading it correctly shows that both
    // sheets were consumed to their exact length.
    EXPECT_EQ(entry.pages, test::Ranges({{6, 6}}));
}

}  // namespace
}  // namespace settings
