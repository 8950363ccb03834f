/*
 * Checks the text a record is written as: one "name=value" line per field, in field order, each
 * closed by a line feed. Whole texts are checked for shape and length by ExpectWellFormed, and
 * single lines are compared with values worked out by hand. Values go out as stored, without
 * validation, so out-of-range numbers and bytes after a text's terminator show up in the output.
 * The exceptions are the three access codes, whose lines stay empty.
 */
#include "settings/text_form/text_form_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/settings/record/record_test_support.h"

namespace settings {
namespace {

using testing::FieldNamed;
using testing::LineOf;
using testing::SetBits;
using testing::SetBytes;
using testing::SplitLines;

// With no value names to choose from, these fields are written in the index form even for 0: the
// prefix .#*_"// and then the number in decimal.
const char* const kFieldsWithoutValues[] = {
    "FrontCoverMediaType",
    "FrontCoverMediaWeight",
    "FrontCoverMediaColor",
    "FrontCoverMediaPrepunched",
    "BackCoverMediaType",
    "BackCoverMediaWeight",
    "BackCoverMediaColor",
    "BackCoverMediaPrepunched",
    "JobForm",
    "JobFormResolution",
    "Prepend",
    "PrependResolution",
    "Append",
    "AppendResolution",
};

// One line per field, in field order, named as the field table names them.
void ExpectWellFormed(const std::string& text) {
    // back() on an empty string is undefined, so the helper has to return here. ASSERT leaves only
    // the helper; the calling test goes on.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 235);
    // As many "=" as lines means that no value contains one, so a line can be split at its first
    // "=".
    EXPECT_EQ(std::count(text.begin(), text.end(), '='), 235);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), kCoreDataFieldCount);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), kCoreDataFields[i].name) << "line " << i + 1;
}

TEST(CoreDataToText, ZeroRecordGivesEveryLineInFieldOrder) {
    const CoreData zero;
    const std::string text = CoreDataToText(zero);
    ExpectWellFormed(text);
    EXPECT_EQ(text.size(), 55088u);
    // PageSizeName has 128 bytes, and the 256 zeros show that a text field is written in full as
    // hex instead of ending at its terminator.
    const std::string head =
        "PageSize=A3\nCustomPageSizeWidth=0\nCustomPageSizeHeight=0\nPageSizeType=NotFromEngine\n"
        "PageSizeName=" +
        std::string(256, '0') + "\nOrientation=Port\n";
    EXPECT_EQ(text.compare(0, head.size(), head), 0);
    for (const char* name : kFieldsWithoutValues) EXPECT_EQ(LineOf(text, name), std::string(name) + "=.#*_\"//0");
}

TEST(CoreDataToText, WorkedExampleLinesAppearInOrder) {
    CoreData record;
    SetBits(record, "PageSize", 1);
    SetBits(record, "CustomPageSizeWidth", 2100000);
    SetBits(record, "Orientation", 1);
    Set<field::Gutter>(record, -25000);
    SetBits(record, "NUpCount", 2);
    SetBits(record, "Zoom", 100);
    SetBits(record, "JobForm", 3);
    SetBytes(record, "WaitModePassword", {'s', 'e', 'c', 'r', 'e', 't'});
    SetBytes(record, "OutputMethodUserboxNumber", {'1', '2'});
    const std::vector<std::string> expected = {
        "PageSize=A4",       "CustomPageSizeWidth=2100000", "Orientation=Land",
        "Gutter=-25000",     "NUpCount=2Reverse",           "Zoom=100",
        "JobForm=.#*_\"//3", "WaitModePassword=",           "OutputMethodUserboxNumber=31320000000000000000",
    };
    const std::vector<std::string> lines = SplitLines(CoreDataToText(record));
    // Each search starts at the previous match, so a line that exists but comes too early is not
    // found. ASSERT keeps the next search from starting at the end.
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << line;
    }
}

TEST(CoreDataToText, WritesStoredValuesUnclampedAndUnvalidated) {
    struct Case {
        std::function<void(CoreData&)> store;
        const char* field;
        std::string line;
    };
    // The field has 51 bytes, hence 102 digits: 12 for "Arial" and its terminator, 4 for "zz", and
    // 86 zeros as filler.
    std::string arialWithTail = "417269616C00";  // "Arial", its NUL, then bytes that are not zero
    arialWithTail += "7A7A";
    arialWithTail += std::string(2 * 51 - arialWithTail.size(), '0');
    const Case cases[] = {
        {[](CoreData& r) { SetBits(r, "PageSize", 36); }, "PageSize", "PageSize=.#*_\"//36"},
        {[](CoreData& r) { SetBits(r, "PageSize", 200); }, "PageSize", "PageSize=.#*_\"//200"},
        {[](CoreData& r) { SetBits(r, "JobForm", 0xFFFFFFFF); }, "JobForm", "JobForm=.#*_\"//4294967295"},
        {[](CoreData& r) {
             // Numbers are stored most significant byte first: FF FF 3C B0 is 0xFFFF3CB0, which is
             // -50000 as a signed 32-bit number.
             SetBytes(r, "Gutter", {0xFF, 0xFF, 0x3C, 0xB0});
         },
         "Gutter", "Gutter=-50000"},
        {[](CoreData& r) { SetBits(r, "CustomPageSizeWidth", 0xFFFFFFFF); }, "CustomPageSizeWidth",
         "CustomPageSizeWidth=4294967295"},
        {[](CoreData& r) { SetBits(r, "Zoom", 0xFFFF); }, "Zoom", "Zoom=65535"},
        {[](CoreData& r) { SetBits(r, "NUpCount", 1); }, "NUpCount", "NUpCount=2"},
        {[](CoreData& r) {
             SetBytes(r, "Tab1FontName", {'A', 'r', 'i', 'a', 'l', 0, 'z', 'z'});
         },
         "Tab1FontName", "Tab1FontName=" + arialWithTail},
        {[](CoreData& r) { SetBytes(r, "RelayServerScreenId", std::vector<std::uint8_t>(17, 0xAB)); },
         "RelayServerScreenId",
         "RelayServerScreenId=" +
             [] {
                 std::string hex;
                 for (int i = 0; i < 17; ++i) hex += "AB";
                 return hex;
             }()},
    };
    for (const Case& c : cases) {
        CoreData record;
        c.store(record);
        EXPECT_EQ(LineOf(CoreDataToText(record), c.field), c.line);
    }
}

TEST(CoreDataToText, AccessCodesAreNeverWritten) {
    CoreData record;
    for (const char* name : {"WaitModePassword", "UserAuthenticationPassword", "AccountTrackPassword"}) {
        const FieldInfo& f = FieldNamed(name);
        // Fills the fields to the last byte, with no terminator. 'p' is 70 in hex, and all other
        // bytes of the record are zero, so "707070" anywhere in the text could only come from an
        // access code.
        std::fill_n(record.Bytes() + f.offset, f.size, 'p');
    }
    const std::string text = CoreDataToText(record);
    EXPECT_NE(text.find("\nWaitModePassword=\n"), std::string::npos);
    EXPECT_NE(text.find("\nUserAuthenticationPassword=\n"), std::string::npos);
    EXPECT_NE(text.find("\nAccountTrackPassword=\n"), std::string::npos);
    EXPECT_EQ(text.find("707070"), std::string::npos);
    // Formatting the field on its own must hide the code as well, not just the conversion of the
    // whole record.
    EXPECT_EQ(Format<field::WaitModePassword>("WaitModePassword", record), "WaitModePassword=\n");
}

TEST(CoreDataToText, IgnoresTheHeader) {
    CoreData a;
    CoreData b;
    b.SetSchemaSignature(0x12345678);
    b.SetFavoriteIndex(3);
    b.SetFavoriteCheck(0xCAFEF00D);
    EXPECT_EQ(CoreDataToText(a), CoreDataToText(b));
}

TEST(CoreDataToText, AnyRecordGivesAWellFormedTextWithinTheLengthBounds) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        CoreData record;
        const int fill = round % 3;  // random bytes, all 0xFF, or all zero but random enumerations
        for (std::size_t i = 0; i < kCoreDataSize; ++i)
            record.Bytes()[i] = fill == 0 ? static_cast<std::uint8_t>(random()) : fill == 1 ? 0xFF : 0;
        const std::string text = CoreDataToText(record);
        ExpectWellFormed(text);
        // Text and byte fields have a fixed number of hex digits, so the length varies with the
        // numbers and value names only. The zero record, with 55088 characters, lies 121 above
        // this bound.
        EXPECT_GE(text.size(), 54967u);
        EXPECT_LE(text.size(), kTextFormMaxSize);
    }
}

}  // namespace
}  // namespace settings
