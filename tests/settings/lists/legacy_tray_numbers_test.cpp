/*
 * Checks the renumbering of paper trays in page-exception lists from older settings, where trays 9
 * to 13 become 12 to 16. The tests encode a list, renumber its bytes directly or by loading it
 * through the text form, and then compare the trays or the raw bytes. Old and new numbers overlap,
 * so a list must be renumbered exactly once. The text reader goes by the BookletBlankInsertion
 * line: only a text without it is renumbered.
 */
#include "settings/lists/legacy_tray_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/text_form/text_form_reader.h"
#include "settings/text_form/text_form_writer.h"
#include "settings/util/hex.h"
#include "tests/settings/record/record_test_support.h"

namespace settings {
namespace {

using testing::FieldNamed;

constexpr std::size_t kTraysSize = 21202;

// Puts one entry per tray on pages 1, 2, 3 and so on, so that the entries differ in their pages
// and follow the order of the argument.
std::vector<std::uint8_t> EncodedEntriesOnTrays(std::initializer_list<std::uint8_t> trays) {
    PageExceptionList list;
    std::uint16_t page = 1;
    for (std::uint8_t tray : trays) {
        PageException entry;
        entry.kind = 3;
        entry.tray = tray;
        entry.pages.ranges.push_back({page, page});
        ++page;
        list.entries.push_back(entry);
    }
    std::vector<std::uint8_t> bytes(kTraysSize);
    EXPECT_TRUE(list.Encode(bytes.data(), bytes.size()));
    return bytes;
}

std::vector<std::uint8_t> TraysOf(const std::uint8_t* bytes, std::size_t length) {
    PageExceptionList list;
    // The result is ignored, so a failed decode shows only as trays that differ from the expected
    // ones.
    DecodePageExceptions(bytes, length, list, false, false);
    std::vector<std::uint8_t> trays;
    for (const PageException& entry : list.entries) trays.push_back(entry.tray);
    return trays;
}

TEST(RemapLegacyTrayNumbers, MapsEachOldTrayOnce) {
    // 9 becomes 12 and 12 becomes 15, so replacing one number after another across the list could
    // carry 9 on to 15. Trays 0, 8, 14 and 19 stay, which leaves old 11 and old 14 both on 14.
    std::vector<std::uint8_t> bytes = EncodedEntriesOnTrays({0, 8, 9, 10, 11, 12, 13, 14, 19});
    RemapLegacyTrayNumbers(bytes.data(), bytes.size());
    EXPECT_EQ(TraysOf(bytes.data(), bytes.size()), (std::vector<std::uint8_t>{0, 8, 12, 13, 14, 15, 16, 14, 19}));
}

TEST(RemapLegacyTrayNumbers, RewritesFurtherTabSheetsInTheCurrentForm) {
    // One tab entry on old tray 9 with one further sheet that carries only
    // its tab, as older drivers wrote it, on page 4.
    std::vector<std::uint8_t> bytes = {
        0x00, 0x01,                          // one entry
        0x05, 0x00, 0x00, 0x00, 0x00,        // kind, punch, staple, setEnd, empty paper name
        0x00, 0x00, 0x00, 0x00, 0x09,        // media, tray
        0x00, 0x00,                          // insert count
        0x00, 0x00, 0x01, 0x00, 'T',  0x00,  // tab placed before the page, "T"
        0x01,                                // one further sheet:
        0x00, 0x00, 0x00, 0x00, 'U',  0x00,  //   its tab only, "U"
        0xC0, 0x04,                          // page 4
    };
    // The list takes 29 bytes before and 34 afterwards, as the further sheet gains five. The
    // rewriting happens in place and needs that room behind the list.
    bytes.resize(64);
    RemapLegacyTrayNumbers(bytes.data(), bytes.size());
    std::vector<std::uint8_t> expected = {
        0x00, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x00,
        0x00, 0x00, 0x00, 0x01, 0x00, 'T',  0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,  // punch, staple, setEnd, extra
        0x00, 0x00, 0x00, 0x00, 'U',  0x00, 0xC0, 0x04,
    };
    expected.resize(64);
    EXPECT_EQ(bytes, expected);
}

TEST(RemapLegacyTrayNumbers, ClearsAListTooLongForItsFormAndIgnoresNull) {
    std::vector<std::uint8_t> bytes = EncodedEntriesOnTrays({9, 10});
    // 0x10000 is one byte above 0xFFFF, the longest length still renumbered. The whole buffer is
    // cleared, the valid entries at the front as well as the 0xAB filler behind them.
    bytes.resize(0x10000, 0xAB);
    RemapLegacyTrayNumbers(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(0x10000, 0));
    RemapLegacyTrayNumbers(nullptr, 100);
}

// The default text with its page-exception line replaced, and optionally
// without its BookletBlankInsertion line.
std::string TextWithTrays(const std::string& traysHex, bool withBookletLine) {
    std::string text;
    for (const std::string& line : testing::SplitLines(CoreDataToText(DefaultCoreData()))) {
        // The equals sign in the prefix keeps a longer field name with the same beginning from
        // matching.
        if (line.starts_with("BookletBlankInsertion=") && !withBookletLine) continue;
        text += line.starts_with("PageSpecificTrays=") ? "PageSpecificTrays=" + traysHex : line;
        text += '\n';
    }
    return text;
}

TEST(CoreDataFromText, RenumbersTraysOnlyInATextWithoutBookletBlankInsertion) {
    const std::vector<std::uint8_t> list = EncodedEntriesOnTrays({9, 12, 14});
    const std::string hex = BytesToHex(list.data(), list.size());
    const FieldInfo& trays = FieldNamed("PageSpecificTrays");
    struct Case {
        bool withBookletLine;
        std::vector<std::uint8_t> expected;
    };
    // Without the line, 9 and 12 move to 12 and 15 while 14 stays; with it, the same list is kept
    // as it is.
    for (const Case& c : {Case{false, {12, 15, 14}}, Case{true, {9, 12, 14}}}) {
        CoreData record;
        CoreDataFromText(TextWithTrays(hex, c.withBookletLine), record);
        EXPECT_EQ(TraysOf(record.Bytes() + trays.offset, trays.size), c.expected) << c.withBookletLine;
    }
}

TEST(CoreDataFromText, LegacyTraysLongerThanTheirFormReadAsAnEmptyList) {
    const std::vector<std::uint8_t> list = EncodedEntriesOnTrays({9});
    std::string hex = BytesToHex(list.data(), list.size());
    // 131072 digits are 65536 bytes, one too many. Only zeros are added at the end, yet the list
    // is given up as a whole and its field reads as zeros.
    hex.resize(131072, '0');
    const FieldInfo& trays = FieldNamed("PageSpecificTrays");
    CoreData record;
    CoreDataFromText(TextWithTrays(hex, false), record);
    EXPECT_EQ(std::vector<std::uint8_t>(record.Bytes() + trays.offset, record.Bytes() + trays.offset + trays.size),
              std::vector<std::uint8_t>(trays.size, 0));
    // 131070 digits are 65535 bytes, which is still accepted. The two digits cut off are padding,
    // so the entry survives and its tray 9 becomes 12.
    hex.resize(131070);
    CoreDataFromText(TextWithTrays(hex, false), record);
    EXPECT_EQ(TraysOf(record.Bytes() + trays.offset, trays.size), std::vector<std::uint8_t>{12});
}

}  // namespace
}  // namespace settings
