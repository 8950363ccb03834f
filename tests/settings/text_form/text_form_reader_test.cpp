/*
 * Checks the conversion from text back to a record in three ways. Records written by the text form
 * writer are read back and compared field by field, short hand-made texts are compared with the
 * default record plus a few changes, and random or damaged texts must still end in a valid record.
 * In the hand-made cases the reader returns true when the text does not end with a complete line
 * or when validation had to change a value, and false otherwise; a value name it does not know is
 * not enough for true.
 */
#include "settings/text_form/text_form_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/schema/schema_signature.h"
#include "settings/text_form/text_form_writer.h"
#include "tests/settings/record/record_test_support.h"

namespace settings {
namespace {

using namespace std::string_literals;
using testing::FieldNamed;
using testing::FieldText;
using testing::FirstDifference;
using testing::SetBits;
using testing::StoreText;

void ClearField(CoreData& record, std::string_view name) {
    const FieldInfo& f = FieldNamed(name);
    std::memset(record.Bytes() + f.offset, 0, f.size);
}

// The writer leaves the access codes empty, so they read back empty.
void ClearAccessCodes(CoreData& record) {
    for (const char* name : {"WaitModePassword", "UserAuthenticationPassword", "AccountTrackPassword"})
        ClearField(record, name);
}

TEST(CoreDataFromText, DefaultRecordReadsBackAsWrittenWithEmptyAccessCodes) {
    const std::string text = CoreDataToText(DefaultCoreData());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 235);
    CoreData record;
    EXPECT_FALSE(CoreDataFromText(text, record));
    CoreData expected = DefaultCoreData();
    ClearAccessCodes(expected);
    EXPECT_EQ(FirstDifference(record, expected), "");
}

// Any valid record whose texts are zero after their terminators converts
// back exactly: enumeration names, index forms, numbers and byte blocks.
TEST(CoreDataFromText, AnyValidRecordReadsBackFieldForField) {
    std::mt19937 random(4242);
    for (int round = 0; round < 30; ++round) {
        CoreData record;
        for (std::size_t i = 0; i < kCoreDataSize; ++i) record.Bytes()[i] = static_cast<std::uint8_t>(random());
        record.SetSchemaSignature(SchemaSignature());
        // Every third round uses page size 36, one past the 36 named values 0 to 35, so the text
        // has to carry the index form. It comes with a fixed width and height, since random ones
        // could be oversized and get repaired.
        if (round % 3 == 0) {
            SetBits(record, "PageSize", 36);
            SetBits(record, "CustomPageSizeWidth", 2100000);
            SetBits(record, "CustomPageSizeHeight", 2970000);
        }
        // The second pass settles a custom page size whose width the first pass repaired. An
        // unsettled record would be changed again while being read, and the comparison would fail.
        ValidateCoreData(record);
        ValidateCoreData(record);
        for (const FieldInfo& f : kCoreDataFields) {
            if (f.storage != FieldStorage::Text) continue;
            char* text = reinterpret_cast<char*>(record.Bytes() + f.offset);
            // The writer puts out all bytes of a text field, but the reader stops at the first
            // zero byte and leaves the rest zero, so random bytes after the terminator could not
            // come back. Without a terminator the length is f.size and nothing is cleared.
            const std::size_t length = strnlen(text, f.size);
            std::memset(text + length, 0, f.size - length);
        }
        ClearAccessCodes(record);
        // The text does not carry the header, so the record read back has the default record's
        // header and the expected one needs the same.
        std::memcpy(record.Bytes(), DefaultCoreData().Bytes(), kCoreDataHeaderSize);

        CoreData read;
        EXPECT_FALSE(CoreDataFromText(CoreDataToText(record), read)) << round;
        EXPECT_EQ(FirstDifference(read, record), "") << round;
    }
}

TEST(CoreDataFromText, TextFieldWithoutTerminatorReadsBackCut) {
    CoreData record = DefaultCoreData();
    const FieldInfo& font = FieldNamed("Tab1FontName");
    std::memset(record.Bytes() + font.offset, 'x', font.size);
    CoreData read;
    EXPECT_FALSE(CoreDataFromText(CoreDataToText(record), read));
    // The reader keeps the last byte for the terminator: of the 51 bytes written, 50 come back.
    EXPECT_EQ(FieldText(read, "Tab1FontName"), std::string(font.size - 1, 'x'));
}

struct LineCase {
    const char* what;
    std::string text;
    bool result;
    std::function<void(CoreData&)> expected;  // applied to the default record; null: unchanged
};

// Compares the whole record, so a line that disturbs some other field fails too. The record starts
// out zeroed but is compared with the default record, which means the reader itself has to fill in
// fields the text does not name. An empty std::function throws when called, hence the test before
// the call.
void ExpectReads(const LineCase& c) {
    CoreData expected = DefaultCoreData();
    if (c.expected) c.expected(expected);
    CoreData record;
    EXPECT_EQ(CoreDataFromText(c.text, record), c.result) << c.what;
    EXPECT_EQ(FirstDifference(record, expected), "") << c.what;
}

TEST(CoreDataFromText, SplitsLinesAsWrittenAndNothingElse) {
    const auto duplexFalse = [](CoreData& r) { SetBits(r, "Duplex", 0); };
    // A name runs from the end of the previous line to the next "=", line feeds included:
    // "junk\nDuplex=False\n" gives the unknown name "junk\nDuplex". A line counts only once its
    // line feed is there, so "Zoom=150\nDuplex=False" sets Zoom alone.
    const LineCase cases[] = {
        {"an empty text", "", true, nullptr},
        {"one complete line", "Duplex=False\n", false, duplexFalse},
        {"a last line without line feed", "Zoom=150\nDuplex=False", true, [](CoreData& r) { SetBits(r, "Zoom", 150); }},
        {"trailing bytes without separators", "Duplex=False\nZoom", true, duplexFalse},
        {"an empty line at the end", "Duplex=False\n\n", true, duplexFalse},
        {"an empty line before a field", "\nDuplex=False\n", false, nullptr},
        {"a line without = joins the next name", "junk\nDuplex=False\n", false, nullptr},
        {"name in other letter case", "duplex=False\n", false, nullptr},
        {"name with a leading blank", " Duplex=False\n", false, nullptr},
        {"unknown names are ignored", "NoSuchField=1\nZoom=120\n", false, [](CoreData& r) { SetBits(r, "Zoom", 120); }},
        {"the last of duplicate lines wins", "Zoom=120\nZoom=130\n", false,
         [](CoreData& r) { SetBits(r, "Zoom", 130); }},
        {"a value may hold =", "Zoom=1=2\n", false, [](CoreData& r) { SetBits(r, "Zoom", 1); }},
        {"carriage returns stay in values: enumerations fall back, numbers and hex read",
         "Duplex=False\r\nZoom=150\r\nTab1FontName=48656C76\r\n", false,
         [](CoreData& r) {
             // "False\r" matches no value name, so Duplex falls back to 1. The number ends before
             // the carriage return and the hex digits skip it, so the other two fields read
             // normally.
             SetBits(r, "Duplex", 1);
             SetBits(r, "Zoom", 150);
             StoreText(r, "Tab1FontName", "Helv");
         }},
        {"a zero byte inside a value name", "Duplex=Fal\0se\n"s, false, nullptr},
    };
    for (const LineCase& c : cases) ExpectReads(c);
}

TEST(CoreDataFromText, ConvertsValuesByKindAndRepairsWhatEndsOutOfRange) {
    // Some of the numbers, traced: 300 in a one-byte field without values keeps its low byte, 44,
    // while the validated MediaTypeAuto is repaired to 0. Zoom=70000 saturates at 65535, which is
    // out of range, and goes back to the default. Forty hex digits make 20 bytes, of which
    // WaitModeSecurePrintId keeps 8 before its terminator. 2000 digits make 1000 bytes, of which
    // RelayServerSettings takes 884.
    const LineCase cases[] = {
        {"retired value name in any case", "PageSize=tna4tab\n", false,
         [](CoreData& r) { SetBits(r, "PageSize", 31); }},
        {"current value names match with case only: the table's default, not the locale's", "PageSize=tna4tab1\n",
         false, [](CoreData& r) { SetBits(r, "PageSize", 1); }},
        {"index form past the values of a field without values", "FrontCoverMediaType=.#*_\"//300\n", false,
         [](CoreData& r) { SetBits(r, "FrontCoverMediaType", 300 & 0xFF); }},
        {"index form past the values of a validated field", "MediaTypeAuto=.#*_\"//300\n", true,
         [](CoreData& r) { SetBits(r, "MediaTypeAuto", 0); }},
        {"four-byte index form", "JobForm=.#*_\"//7\n", false, [](CoreData& r) { SetBits(r, "JobForm", 7); }},
        {"no name of a table without values", "Prepend=Form7\n", false, [](CoreData& r) { SetBits(r, "Prepend", 0); }},
        {"an empty number is 0, then repaired", "Zoom=\n", true, nullptr},
        {"a number past its type saturates, then is repaired", "Zoom=70000\n", true, nullptr},
        {"an unsigned number saturates in range", "JobFormPageCount=99999999999\n", false,
         [](CoreData& r) { SetBits(r, "JobFormPageCount", 0xFFFFFFFF); }},
        {"a negative number at its bound", "Gutter=-2500000\n", false,
         [](CoreData& r) { Set<field::Gutter>(r, -2500000); }},
        {"a negative number past the signed range", "Gutter=-99999999999\n", true, nullptr},
        {"hex skips other characters and a lone last digit", "Tab1FontName=48 65 6c 76 7\n", false,
         [](CoreData& r) { StoreText(r, "Tab1FontName", "Helv"); }},
        {"a text gets at most size - 1 characters", "WaitModeSecurePrintId=" + std::string(40, 'A') + "\n", false,
         [](CoreData& r) { StoreText(r, "WaitModeSecurePrintId", std::string(8, '\xAA')); }},
        {"a text ends at its first zero byte", "Tab2FontName=4100424300\n", false,
         [](CoreData& r) { StoreText(r, "Tab2FontName", "A"); }},
        {"an empty text value", "ToneCurve=\n", false, [](CoreData& r) { StoreText(r, "ToneCurve", ""); }},
        {"an access code given in hex", "AccountTrackPassword=414243\n", false,
         [](CoreData& r) { StoreText(r, "AccountTrackPassword", "ABC"); }},
        {"a byte block takes its bytes and zeros", "BookletBlankInsertion=False\nChapterPages=0102ff\n", false,
         [](CoreData& r) { std::memcpy(r.Bytes() + FieldNamed("ChapterPages").offset, "\x01\x02\xFF", 3); }},
        {"hex past a byte block is ignored",
         "BookletBlankInsertion=False\nRelayServerSettings=" + std::string(2000, 'F') + "\n", false,
         [](CoreData& r) { std::memset(r.Bytes() + FieldNamed("RelayServerSettings").offset, 0xFF, 884); }},
    };
    for (const LineCase& c : cases) ExpectReads(c);
}

TEST(HasBookletBlankInsertionKey, FindsOnlyACompleteLineOfThatExactName) {
    struct Case {
        std::string text;
        bool found;
    };
    // The line feed is what completes a line: an empty value followed by one counts, while
    // "BookletBlankInsertion=False" at the end of the text does not.
    const Case cases[] = {
        {"BookletBlankInsertion=False\n", true},
        {"Zoom=1\nBookletBlankInsertion=\nDuplex=True", true},
        {"BookletBlankInsertion=False", false},
        {"bookletblankinsertion=False\n", false},
        {"BookletBlankInsertion2=False\n", false},
        {"Zoom=BookletBlankInsertion\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasBookletBlankInsertionKey(c.text), c.found) << c.text;
    EXPECT_TRUE(HasBookletBlankInsertionKey(CoreDataToText(CoreData())));
}

// Texts from outside may hold anything: the reader always ends with a record
// of this schema that one more validation settles (a custom page size whose
// oversized width was just repaired takes a second pass).
TEST(CoreDataFromText, AnyTextGivesAValidRecord) {
    std::mt19937 random(1105);
    const std::string written = CoreDataToText(DefaultCoreData());
    // These are the characters the format gives a meaning to, such as separators, digits and the
    // index form's prefix, mixed with stray ones. The array has no terminator of its own, so
    // sizeof counts just the listed characters.
    const char alphabet[] = {'=', '\n', '\r', '\0', '0', 'F', 'x', '.', '#', '*', '_', '"', '/', '-', '9'};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        if (round % 4 == 0) {
            const std::size_t length = random() % 4096;
            for (std::size_t i = 0; i < length; ++i)
                text.push_back(random() % 2 ? alphabet[random() % sizeof alphabet] : static_cast<char>(random()));
        } else {
            text = written;
            const int edits = 1 + random() % 40;
            for (int e = 0; e < edits; ++e) {
                // The position may equal the length, which insert and erase accept; replacing a
                // character needs an existing one, so case 0 checks first.
                const std::size_t at = random() % (text.size() + 1);
                switch (random() % 4) {
                case 0:
                    if (at < text.size()) text[at] = alphabet[random() % sizeof alphabet];
                    break;
                case 1: text.insert(at, 1, alphabet[random() % sizeof alphabet]); break;
                case 2: text.erase(at, random() % 64); break;
                // The modulo needs a text that is not empty. At most 40 edits remove up to 63
                // characters each, 2520 in all, from a text of about 55000, so it cannot run out.
                // substr returns a copy, so inserting the text into itself is no problem.
                default: text.insert(at, text.substr(random() % text.size(), random() % 256)); break;
                }
            }
        }
        CoreData record;
        CoreDataFromText(text, record);
        ASSERT_EQ(record.SchemaSignature(), SchemaSignature()) << round;
        // This pass may still change the record; the one after it must report true and change
        // nothing.
        ValidateCoreData(record);
        const CoreData settled = record;
        EXPECT_TRUE(ValidateCoreData(record)) << round;
        EXPECT_EQ(FirstDifference(record, settled), "") << round;
    }
}

}  // namespace
}  // namespace settings
