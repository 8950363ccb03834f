/*
 * Pins the enum tables behind the record's fields: value counts, defaults, value names, text rows,
 * PPD options and the mapping between a value name and its index in both directions. Several tests
 * walk kCoreDataFields and follow each field's values pointer to its EnumTable, while others
 * address a table or an index constant directly. The expected figures are literals, so a
 * deliberate change to a table has to be repeated here. The tests share nothing but constant data
 * and can run in any order.
 */
#include "settings/record/enum_tables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings/localisation/builtin_text_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {
namespace {

// Rows are matched to fields by name, not by position, so their order need not follow
// kCoreDataFields.
struct ExpectedTable {
    std::string_view field;
    // Zero stands for a table that exists but has no entries, as for JobForm.
    std::uint32_t count;
    // The index an unrecognised name falls back to. PageSize has 1 here, which is why looking up
    // "a3" gives 1 although "A3" is index 0.
    std::uint32_t defaultIndex;
};

// Holds one row per field of kind S, 164 in total. A new field of that kind needs a row, otherwise
// the size comparison in the first test fails.
constexpr ExpectedTable kExpectedTables[] = {
    {"PageSize", 36, 1},
    {"PageSizeType", 3, 0},
    {"Orientation", 2, 0},
    {"InputSlot", 13, 0},
    {"Layout", 10, 0},
    {"Duplex", 2, 1},
    {"Binding", 3, 0},
    {"NUpCount", 13, 0},
    {"TargetPaperSize", 37, 0},
    {"TargetPaperSizeType", 2, 0},
    {"ScaleToFit", 2, 0},
    {"FullBleed", 2, 0},
    {"Rotate180", 2, 0},
    {"BookletBlankInsertion", 2, 0},
    {"OutputBin", 15, 0},
    {"Staple", 7, 0},
    {"Punch", 5, 0},
    {"RingBinding", 2, 0},
    {"PrintedSideFirst", 2, 1},
    {"PrintedSideLast", 2, 0},
    {"FeedDir", 3, 0},
    {"FaceUp", 2, 0},
    {"NTo1", 2, 0},
    {"Collate", 2, 0},
    {"DivideOutput", 2, 0},
    {"OffsetCopies", 2, 0},
    {"OffsetPages", 2, 0},
    {"Pile", 2, 0},
    {"ThirdPartyFinisherMode", 2, 0},
    {"Fold", 10, 0},
    {"FoldDirection", 2, 0},
    {"Stitch", 3, 0},
    {"Trim", 2, 0},
    {"SquareFold", 2, 0},
    {"SquareFoldStrength", 5, 2},
    {"Slit", 3, 0},
    {"Crease", 5, 0},
    {"CreaseSide", 2, 1},
    {"MediaTypeAuto", 10, 0},
    {"MediaWeightAuto", 11, 0},
    {"MediaColorAuto", 7, 0},
    {"MediaPrepunchedAuto", 2, 0},
    {"MediaTypeTray1", 10, 0},
    {"MediaWeightTray1", 11, 0},
    {"MediaColorTray1", 7, 0},
    {"MediaPrepunchedTray1", 2, 0},
    {"MediaTypeTray2", 10, 0},
    {"MediaWeightTray2", 11, 0},
    {"MediaColorTray2", 7, 0},
    {"MediaPrepunchedTray2", 2, 0},
    {"MediaTypeTray3", 10, 0},
    {"MediaWeightTray3", 11, 0},
    {"MediaColorTray3", 7, 0},
    {"MediaPrepunchedTray3", 2, 0},
    {"MediaTypeTray4", 10, 0},
    {"MediaWeightTray4", 11, 0},
    {"MediaColorTray4", 7, 0},
    {"MediaPrepunchedTray4", 2, 0},
    {"MediaTypeTray5", 10, 0},
    {"MediaWeightTray5", 11, 0},
    {"MediaColorTray5", 7, 0},
    {"MediaPrepunchedTray5", 2, 0},
    {"MediaTypeTray6", 10, 0},
    {"MediaWeightTray6", 11, 0},
    {"MediaColorTray6", 7, 0},
    {"MediaPrepunchedTray6", 2, 0},
    {"MediaTypeTray7", 10, 0},
    {"MediaWeightTray7", 11, 0},
    {"MediaColorTray7", 7, 0},
    {"MediaPrepunchedTray7", 2, 0},
    {"MediaTypeTray8", 10, 0},
    {"MediaWeightTray8", 11, 0},
    {"MediaColorTray8", 7, 0},
    {"MediaPrepunchedTray8", 2, 0},
    {"MediaTypeTray9", 10, 0},
    {"MediaWeightTray9", 11, 0},
    {"MediaColorTray9", 7, 0},
    {"MediaPrepunchedTray9", 2, 0},
    {"MediaTypeTray10", 10, 0},
    {"MediaWeightTray10", 11, 0},
    {"MediaColorTray10", 7, 0},
    {"MediaPrepunchedTray10", 2, 0},
    {"MediaTypeTray11", 10, 0},
    {"MediaWeightTray11", 11, 0},
    {"MediaColorTray11", 7, 0},
    {"MediaPrepunchedTray11", 2, 0},
    {"MediaTypeRollFeeder", 10, 0},
    {"MediaWeightRollFeeder", 11, 0},
    {"MediaColorRollFeeder", 7, 0},
    {"MediaPrepunchedRollFeeder", 2, 0},
    {"HeaderPage", 14, 0},
    {"PIFrontCoverTray", 6, 0},
    {"FrontCoverTray", 13, 0},
    {"FrontCoverPrinted", 2, 0},
    {"FrontCoverMediaType", 0, 0},
    {"FrontCoverMediaWeight", 0, 0},
    {"FrontCoverMediaColor", 0, 0},
    {"FrontCoverMediaPrepunched", 0, 0},
    {"BackCoverTray", 13, 0},
    {"BackCoverPrinted", 2, 0},
    {"BackCoverMediaType", 0, 0},
    {"BackCoverMediaWeight", 0, 0},
    {"BackCoverMediaColor", 0, 0},
    {"BackCoverMediaPrepunched", 0, 0},
    {"PIBackCoverTray", 6, 0},
    {"PerfectBindMode", 6, 0},
    {"PerfectBindTrim", 2, 0},
    {"PerfectBindDuplex", 2, 0},
    {"PerfectBindTray", 18, 0},
    {"PerfectBindSlit", 2, 0},
    {"PerfectBindCrease", 4, 0},
    {"ChapterMode", 2, 0},
    {"TabImageShift", 2, 0},
    {"Tab1Tray", 11, 0},
    {"Tab2Tray", 11, 0},
    {"Tab1PageSize", 3, 0},
    {"Tab2PageSize", 3, 0},
    {"Tab1FontBold", 2, 0},
    {"Tab2FontBold", 2, 0},
    {"Tab1FontItalic", 2, 0},
    {"Tab2FontItalic", 2, 0},
    {"Tab1Orientation", 4, 0},
    {"Tab2Orientation", 4, 0},
    {"Tab1Position", 3, 1},
    {"Tab2Position", 3, 1},
    {"Resolution", 2, 1},
    {"Screening", 4, 0},
    {"ScreenDot", 21, 10},
    {"ScreenFreq", 27, 20},
    {"ScreenAngle", 24, 6},
    {"OtherScreening", 4, 0},
    {"OtherScreenDot", 21, 10},
    {"OtherScreenFreq", 27, 18},
    {"OtherScreenAngle", 24, 6},
    {"PrintQuality", 3, 0},
    {"ImageDensity", 7, 5},
    {"Smoothing", 4, 0},
    {"Thinning", 5, 0},
    {"ThinObject", 2, 0},
    {"UseCieColor", 2, 0},
    {"JobForm", 0, 0},
    {"JobFormResolution", 0, 0},
    {"FormPrintPattern", 2, 0},
    {"Prepend", 0, 0},
    {"PrependResolution", 0, 0},
    {"Append", 0, 0},
    {"AppendResolution", 0, 0},
    {"ImageShiftType", 3, 0},
    {"ShiftFrontBack", 2, 0},
    {"PrintPosition", 3, 1},
    {"DateStamp", 3, 0},
    {"PageNumberingMode", 4, 0},
    {"SetNumberingMode", 4, 0},
    {"CopyProtection", 2, 0},
    {"BackPattern", 3, 0},
    {"PatternIndex", 4, 0},
    {"Tandem", 2, 0},
    {"SendEMail", 3, 0},
    {"WaitMode", 6, 0},
    {"OutputMethod", 4, 0},
    {"UserAuthentication", 4, 0},
    {"UserAuthenticationPublic", 2, 0},
    {"UserAuthenticationServer", 20, 0},
    {"AccountTrack", 2, 0},
};

// Builds the upper-case part of an expected label key, so PageSize becomes PAGESIZE and is
// compared as L10N_LBL_PAGESIZE.
std::string Upper(std::string_view text) {
    std::string upper(text);
    // std::toupper is undefined for negative values other than EOF, and plain char may be signed,
    // hence the cast before the call.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Searches the fields in order and returns a reference to the table the field points to, without
// copying it. A field that has no value list counts as not found.
const EnumTable& ValuesOf(std::string_view fieldName) {
    for (const FieldInfo& f : kCoreDataFields) {
        if (f.name == fieldName && f.values != nullptr) return *f.values;
    }
    // There is no table to return a reference to, so the name itself becomes the exception text
    // and the calling test ends there.
    throw std::invalid_argument(std::string(fieldName));
}

TEST(EnumTables, CountsAndDefaultsMatchPublishedTables) {
    std::size_t enumerated = 0;
    // The comparison yields a bool, which adds 1 for a field of kind S and 0 for others.
    for (const FieldInfo& f : kCoreDataFields) enumerated += f.kind == FieldKind::S;
    // Looking up the listed names cannot reveal a field that has no row, so the totals are
    // compared first.
    ASSERT_EQ(enumerated, std::size(kExpectedTables));
    for (const ExpectedTable& expected : kExpectedTables) {
        SCOPED_TRACE(expected.field);
        const EnumTable& table = ValuesOf(expected.field);
        EXPECT_EQ(table.valueCount, expected.count);
        EXPECT_EQ(table.defaultIndex, expected.defaultIndex);
        // An empty table keeps default index 0, which is not below its count of 0, so the range
        // check applies only to tables with values.
        if (table.valueCount > 0) {
            EXPECT_LT(table.defaultIndex, table.valueCount);
        }
    }
}

TEST(EnumTables, NamesAreUniqueAlphanumericAndNeverLookLikeTheIndexForm) {
    for (const FieldInfo& f : kCoreDataFields) {
        // The filter is the pointer and not the kind, so a text field with a value list, such as
        // ToneCurve, is checked too.
        if (f.values == nullptr) continue;
        SCOPED_TRACE(f.name);
        // Starts afresh for each field: two tables may share a name, but within one table a
        // repeated name would make the way back from name to index ambiguous. The comparison is
        // case-sensitive.
        std::set<std::string_view> names;
        for (std::uint32_t i = 0; i < f.values->valueCount; ++i) {
            const std::string_view name = f.values->entries[i].valueName;
            EXPECT_FALSE(name.empty());
            for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

// Turns a missing key into an empty string, because constructing std::string from a null pointer
// is undefined. A row without a key then shows up as an ordinary mismatch.
std::string KeyOf(std::int64_t row) {
    const char* key = BuiltinTextKey(row);
    return key ? key : "";
}

TEST(EnumTables, TextRowsFollowTheKeyRules) {
    EXPECT_EQ(KeyOf(kPageSizeValues.labelTextId), "L10N_LBL_PAGESIZE");
    EXPECT_EQ(kPageSizeValues.labelTextId, 115);
    // The label key is not always derived from the field's own name: MediaWeightAuto uses the key
    // for MEDIAWEIGHT.
    EXPECT_EQ(KeyOf(kMediaWeightAutoValues.labelTextId), "L10N_LBL_MEDIAWEIGHT");
    // A table can lack a label and still have texts for its values, as the next check on the same
    // table shows.
    EXPECT_EQ(kMediaWeightTray4Values.labelTextId, kNoText);
    EXPECT_EQ(KeyOf(kMediaWeightTray4Values.entries[1].textId), "L10N_OPT_MEDIAWEIGHT_THIN2_GM2");
    EXPECT_EQ(KeyOf(kOrientationValues.entries[0].textId), "L10N_OPT_ORIENTATION_PORT");
    EXPECT_EQ(KeyOf(kBindingValues.entries[0].textId), "L10N_OPT_BINDING_LEFTBINDING");
    EXPECT_EQ(KeyOf(kTargetPaperSizeValues.entries[0].textId), "L10N_OPT_TARGETPAPERSIZE_NONE");
    EXPECT_EQ(KeyOf(kWaitModeValues.entries[2].textId), "L10N_OPT_WAITMODE_PROOF1STSHEET");
    EXPECT_EQ(kDuplexValues.entries[1].textId, kNoText);

    // The first two counters need not add up to the number of fields. A label that belongs to
    // another name, like that of MediaWeightAuto, raises neither of them.
    int ownLabels = 0, noLabel = 0, valuesWithoutText = 0;
    for (const FieldInfo& f : kCoreDataFields) {
        if (f.kind != FieldKind::S) continue;
        const EnumTable& t = *f.values;
        if (t.labelTextId == kNoText) ++noLabel;
        else if (KeyOf(t.labelTextId) == "L10N_LBL_" + Upper(f.name)) ++ownLabels;
        for (std::uint32_t i = 0; i < t.valueCount; ++i) {
            if (t.entries[i].textId == kNoText) {
                ++valuesWithoutText;
                continue;
            }
            // A row number without a key gives an empty string here, which also fails the prefix
            // check.
            const std::string key = KeyOf(t.entries[i].textId);
            EXPECT_TRUE(key.starts_with("L10N_OPT_")) << f.name << " " << i << " " << key;
        }
    }
    // Of the 164 fields of kind S, 92 have a label of their own and 66 have none, which leaves 6
    // with a label under a different name.
    EXPECT_EQ(ownLabels, 92);
    EXPECT_EQ(noLabel, 66);
    EXPECT_EQ(valuesWithoutText, 174);
}

TEST(EnumTables, TextFieldsWithOneValueListHoldTheirDefaultText) {
    EXPECT_EQ(kCoreDataFields[field::ToneCurve::kIndex].values, &kToneCurveValues);
    EXPECT_STREQ(kToneCurveValues.entries[0].valueName, "Off");
    EXPECT_STREQ(kToneCurveValues.entries[0].ppdOption, "OFF");
    // An empty PPD option and a null one are different states. EXPECT_STREQ tells them apart, so
    // this entry must point to an empty string, while the next one must be null.
    EXPECT_STREQ(kInputSlotPaperNameValues.entries[0].ppdOption, "");
    EXPECT_EQ(kOtherToneCurveValues.entries[0].ppdOption, nullptr);
    EXPECT_EQ(kCoreDataFields[field::PageSizeName::kIndex].values, nullptr);
}

struct NameCase {
    const EnumTable* table;
    // Owns its text because some cases are joined at run time from the index prefix and a number.
    std::string text;
    std::uint32_t index;
};

TEST(EnumTables, IndexFromValueName) {
    const std::string indexForm(kIndexFormPrefix);
    // A name must match exactly, otherwise the result is the default, so "A3 " with its trailing
    // space gives 1. Digits alone are still a name: "2" is entry 1 of NUpCount. After the prefix
    // the number is taken as it stands, even 36 in a table whose last index is 35, and one too
    // large for 32 bits stops at 4294967295. A prefix without a number gives the default.
    const NameCase cases[] = {
        {&kPageSizeValues, "A3", 0},
        {&kPageSizeValues, "a3", 1},  // letter case counts: the default
        {&kPageSizeValues, "", 1},
        {&kPageSizeValues, "A3 ", 1},
        {&kNUpCountValues, "2", 1},
        {&kNUpCountValues, "16Reverse", 12},
        {&kPageSizeValues, indexForm + "36", 36},
        {&kPageSizeValues, indexForm + "300", 300},  // not compared with the count
        {&kPageSizeValues, indexForm, 1},
        {&kPageSizeValues, indexForm + "x", 1},
        {&kPageSizeValues, indexForm + "99999999999", 4294967295u},
        {&kJobFormValues, "Anything", 0},
        {&kJobFormValues, indexForm + "4294967295", 4294967295u},
        {&kScreenFreqValues, "133", 21},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(c.table->IndexFromValueName(c.text), c.index) << c.text;
    }
}

TEST(EnumTables, ValueNameFromIndexRoundTripsEveryIndex) {
    // PageSize has 36 names at indices 0 to 35, so 36 is the first index that has to be written
    // with the prefix.
    EXPECT_EQ(kPageSizeValues.ValueNameFromIndex(36), std::string(kIndexFormPrefix) + "36");
    EXPECT_EQ(kJobFormValues.ValueNameFromIndex(7), std::string(kIndexFormPrefix) + "7");
    // The index is accepted in 64 bits here, although IndexFromValueName yields at most
    // 4294967295, so a value this large is written in full but cannot be read back.
    EXPECT_EQ(kJobFormValues.ValueNameFromIndex(18446744073709551615ull),
              std::string(kIndexFormPrefix) + "18446744073709551615");
    for (const FieldInfo& f : kCoreDataFields) {
        if (f.kind != FieldKind::S) continue;
        // Runs two steps past the last name to cover both forms. PageSize is tried from 0 to 37,
        // and an empty table with 0 and 1.
        for (std::uint32_t i = 0; i <= f.values->valueCount + 1; ++i) {
            ASSERT_EQ(f.values->IndexFromValueName(f.values->ValueNameFromIndex(i)), i) << f.name << " " << i;
        }
    }
}

TEST(EnumTables, NamedIndicesMatchTheTables) {
    // These are checked at compile time, so a shifted constant breaks the build before a test
    // runs.
    static_assert(values::Fold::kCenterFold == 1 && values::Fold::kCount == 10);
    static_assert(values::NUpCount::k16Reverse == 12);
    static_assert(values::MediaWeightTray7::kThin2 == 1 && values::MediaWeightTray7::kCount == 11);
    // Indexes the table with the constant, which ties the number in the header to the name at that
    // position.
    EXPECT_STREQ(kLayoutValues.entries[values::Layout::k2RepeatReverseTop].valueName, "2RepeatReverseTop");
    EXPECT_EQ(kScreenFreqValues.valueCount, values::ScreenFreq::kCount);
    EXPECT_EQ(kPerfectBindTrayValues.IndexFromValueName("PBTray"), values::PerfectBindTray::kPBTray);
}

TEST(EnumTables, TextFormSeparatorRules) {
    EXPECT_TRUE(TextFormNameIsValid("PageSize"));
    // A line of the text form is name, equals sign, value, so an equals sign inside a name would
    // move the point where the value starts.
    EXPECT_FALSE(TextFormNameIsValid("Page=Size"));
    // Only the line feed ends a line; a carriage return may stay inside a value.
    EXPECT_TRUE(TextFormValueIsValid("a\rb"));
    EXPECT_FALSE(TextFormValueIsValid("a\nb"));
    EXPECT_FALSE(TextFormValueIsValid("\n"));
    EXPECT_TRUE(TextFormValueIsValid(""));
}

}  // namespace
}  // namespace settings
