/*
 * Exported settings are base64 text around a body of key=value lines, with the record and the
 * platform summary stored as hex digits. The tests send a sample record and summary through export
 * and import, then build bodies by hand to reach what an export would not produce: another schema,
 * damaged data and a summary of the wrong length. Reading reports an error code and fills a
 * content object whose summary is optional. Two smaller tests cover the line lookup and the file
 * dialog's wildcard text.
 */
#include "ui/app/engine/models/saved_settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "settings/text_form/text_form_writer.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"
#include "tests/settings/record/record_test_support.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::SettingsFileContent;
using kestrum::SettingsFileError;
using settings::CoreData;
using summary::DevModeSummary;

std::string Encode(const std::string& body) { return settings::Base64Encode(body.data(), body.size()); }

// A failed decode is recorded but does not stop the caller, which then goes on with whatever body
// holds.
std::string Decode(const std::string& text) {
    std::string body;
    EXPECT_TRUE(settings::Base64DecodeAll(text, body));
    return body;
}

// Gives the form in which CoreData travels: two digits for each byte, so the record's own line
// ends cannot break up the lines of the body.
std::string Hex(const std::string& text) { return settings::BytesToHex(text.data(), text.size()); }

// Sets two fields by hand on top of the defaults, so the round trip carries chosen values of an
// enumeration and a number.
CoreData SampleRecord() {
    CoreData record = settings::DefaultCoreData();
    settings::Set<field::Orientation>(record, values::Orientation::kLand);
    settings::Set<field::Zoom>(record, 250);
    return record;
}

DevModeSummary SampleSummary() {
    DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    summary.SetPaperCode(9);
    summary.SetFormName(u"A4");
    return summary;
}

// A body of the lines given, each "key=value\n".
std::string Body(const std::vector<std::pair<std::string, std::string>>& lines) {
    // The lines come from the exporter's own helper, so each one ends in a line end. A case that
    // needs an unfinished line has to spell out its body as text.
    std::string body;
    for (const auto& [key, value] : lines) kestrum::AppendSettingsFileLine(body, key, value);
    return body;
}

TEST(SettingsFile, ExportDecodesToTheSixLinesInOrder) {
    const CoreData record = SampleRecord();
    const DevModeSummary summary = SampleSummary();
    const std::vector<std::string> lines =
        settings::testing::SplitLines(Decode(kestrum::EncodeSettingsFile(record, summary)));
    // The order is part of the format checked here, since the vectors are compared element by
    // element. Version and description are computed from the current schema, so a schema change
    // needs no edit in this list.
    const std::vector<std::string> expected = {
        "SavedSettingsVersionNumber=2",
        "CoreDataVersion=" + settings::CoreDataVersionText(),
        "CoreDataDescription=" + settings::SchemaDescription(),
        "CoreData=" + Hex(settings::CoreDataToText(record)),
        "Platform=Windows",
        "PlatformData=" + settings::BytesToHex(summary.Bytes(), summary::kDevModeSummarySize),
    };
    EXPECT_EQ(lines, expected);
    // Checks the last line end on its own, because a value without one is not found when the file
    // is read back.
    EXPECT_EQ(kestrum::SettingsFileBody(record, summary).back(), '\n');
}

TEST(SettingsFile, ImportGivesBackWhatWasExported) {
    SettingsFileContent content;
    ASSERT_EQ(kestrum::ReadSettingsFile(kestrum::EncodeSettingsFile(SampleRecord(), SampleSummary()), content),
              SettingsFileError::kNone);
    // The secret texts never travel in a file: they come back empty.
    CoreData expected = SampleRecord();
    for (const char* secret : {"WaitModePassword", "UserAuthenticationPassword", "AccountTrackPassword"})
        settings::testing::StoreText(expected, secret, "");
    // An empty string means that no field differs; otherwise the text helps to find the one that
    // does.
    EXPECT_EQ(settings::testing::FirstDifference(content.record, expected), "");
    // Must stop the test when there is no summary, since the next line dereferences the optional.
    ASSERT_TRUE(content.summary.has_value());
    EXPECT_EQ(*content.summary, SampleSummary());
}

// A file of another schema names fields this one does not know and lacks
// some it knows: the known ones are read by name, the rest keep their
// defaults, and what is out of range is repaired.
TEST(SettingsFile, ImportOfAnotherSchemaReadsTheFieldsByName) {
    // RetiredOption is the unknown field and Duplex is left out. Zoom=5000 is out of range and
    // comes back as the default zoom, not as the nearest limit.
    const std::string text = "Orientation=Land\nRetiredOption=7\nZoom=5000\nCollate=\n";
    // Version 1 is accepted as well as the 2 that an export writes. Without Platform lines the
    // read still succeeds, and the summary stays empty.
    const std::string body = Body({{"SavedSettingsVersionNumber", "1"},
                                   {"CoreDataVersion", "4.0.1:0x12345678"},
                                   {"CoreDataDescription", settings::Base64EncodeString("1 12345678 20 ")},
                                   {"CoreData", Hex(text)}});
    SettingsFileContent content;
    ASSERT_EQ(kestrum::ReadSettingsFile(Encode(body), content), SettingsFileError::kNone);
    EXPECT_EQ(settings::Get<field::Orientation>(content.record), values::Orientation::kLand);
    EXPECT_EQ(settings::Get<field::Zoom>(content.record), settings::Get<field::Zoom>(settings::DefaultCoreData()));
    EXPECT_EQ(settings::Get<field::Duplex>(content.record), settings::Get<field::Duplex>(settings::DefaultCoreData()));
    EXPECT_FALSE(content.summary.has_value());
}

TEST(SettingsFile, ADamagedFileIsRefusedWithItsReasonAndChangesNothing) {
    // An intact record for the cases whose fault lies elsewhere, so that the expected error can
    // come only from the fault named in the row.
    const std::string good = Hex("Zoom=300\n");
    // Each row reaches a different stage of reading. Five base64 characters leave one over after a
    // group of four, which is kNotBase64, whereas four asterisks count as an empty body. An empty
    // version is treated like a missing one. One digit added to the good record makes the count
    // odd, and 5A6G has an even count but contains a G.
    const struct {
        const char* what;
        std::string file;
        SettingsFileError error;
    } cases[] = {
        {"empty file", "", SettingsFileError::kEmptyFile},
        {"ends inside a group",
         "QUJD"
         "R",
         SettingsFileError::kNotBase64},
        {"decodes to nothing", "****", SettingsFileError::kEmptyBody},
        {"no version", Encode(Body({{"CoreData", good}})), SettingsFileError::kNoVersion},
        {"empty version", Encode(Body({{"SavedSettingsVersionNumber", ""}, {"CoreData", good}})),
         SettingsFileError::kNoVersion},
        {"no record", Encode(Body({{"SavedSettingsVersionNumber", "2"}})), SettingsFileError::kNoRecord},
        {"record without line end", Encode("SavedSettingsVersionNumber=2\nCoreData=" + good),
         SettingsFileError::kNoRecord},
        {"odd digit count", Encode(Body({{"SavedSettingsVersionNumber", "2"}, {"CoreData", good + "A"}})),
         SettingsFileError::kRecordNotHex},
        {"not hexadecimal", Encode(Body({{"SavedSettingsVersionNumber", "2"}, {"CoreData", "5A6G"}})),
         SettingsFileError::kRecordNotHex},
    };
    for (const auto& c : cases) {
        // Content starts out filled with samples, so a reader that stored anything before it
        // noticed the error would be caught by the two comparisons below.
        SettingsFileContent content{SampleRecord(), SampleSummary()};
        EXPECT_EQ(kestrum::ReadSettingsFile(c.file, content), c.error) << c.what;
        EXPECT_EQ(content.record, SampleRecord()) << c.what;
        EXPECT_EQ(content.summary, SampleSummary()) << c.what;
    }
}

TEST(SettingsFile, TheSummaryIsReadOnlyForThisPlatformAndItsLength) {
    // Two digits for each byte make 316 digits, so the summary is 158 bytes long. One surplus
    // digit is tolerated because it does not complete another byte; two more digits make 159 bytes
    // and are refused, as are 315 digits.
    const std::string digits = settings::BytesToHex(SampleSummary().Bytes(), summary::kDevModeSummarySize);
    const struct {
        const char* what;
        std::string platform;
        std::string data;
        bool read;
    } cases[] = {
        {"316 digits", "Windows", digits, true},
        {"317 digits", "Windows", digits + "F", true},
        {"315 digits", "Windows", digits.substr(1), false},
        {"318 digits", "Windows", digits + "FF", false},
        {"other platform", "Mac", digits, false},
    };
    for (const auto& c : cases) {
        const std::string body = Body({{"SavedSettingsVersionNumber", "2"},
                                       {"CoreData", Hex("Zoom=300\n")},
                                       {"Platform", c.platform},
                                       {"PlatformData", c.data}});
        // A new object for each case keeps a summary read in an earlier row from showing up in a
        // later one.
        SettingsFileContent content;
        ASSERT_EQ(kestrum::ReadSettingsFile(Encode(body), content), SettingsFileError::kNone) << c.what;
        // The record must be read in every row: an unusable summary is left out without making the
        // whole file fail.
        EXPECT_EQ(settings::Get<field::Zoom>(content.record), 300) << c.what;
        EXPECT_EQ(content.summary.has_value(), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(*content.summary, SampleSummary()) << c.what;
        }
    }
}

// The key is matched as text, so looking for A in XA=1 finds the value 1 before the line A=2. Of
// two equal keys the first counts. A missing key and a value without a line end both give an empty
// string, and a second equals sign belongs to the value.
TEST(SettingsFile, AValueRunsFromTheFirstKeyToTheNextLineEnd) {
    const struct {
        const char* body;
        const char* key;
        const char* value;
    } cases[] = {
        {"A=1\nB=2\n", "B", "2"}, {"A=1\nA=2\n", "A", "1"}, {"XA=1\nA=2\n", "A", "1"},
        {"A=1", "A", ""},         {"B=2\n", "A", ""},       {"A==\n", "A", "="},
    };
    for (const auto& c : cases) EXPECT_EQ(kestrum::GetSettingsFileValue(c.body, c.key), c.value) << c.body;
}

// Inner means that text follows the bar. A bar at the very end does not count, and neither do
// three bars, which would describe two filters; such texts give way to the built-in one.
TEST(SettingsFile, TheWildcardFallsBackUnlessItHasOneInnerBar) {
    const struct {
        std::u16string localised;
        bool kept;
    } cases[] = {
        {u"Einstellungen (*.pdcfg)|*.pdcfg", true},
        {u"", false},
        {u"Settings files", false},
        {u"Settings|*.pdcfg|All|*.*", false},
        {u"Settings files|", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrum::SettingsFileWildcard(c.localised),
                  c.kept ? c.localised : std::u16string(kestrum::kBuiltInSettingsFileWildcard));
}

}  // namespace
