/*
 * Checks the model behind the page-size controls: paper sizes as text, the lookup of a paper for a
 * print summary, the list item for a record's target paper, and the state of the custom size
 * fields. The larger tests run a table of cases through one function and compare plain return
 * values, so no window is needed. Three length scales meet here: paper entries count 1/1000 mm,
 * the summary 1/10 mm, records and custom size states 1/10000 mm. A4's width is thus 210000, 2100
 * or 2100000, depending on where it stands.
 */
#include "ui/controls/bound/page_size_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"

namespace {

namespace field = settings::field;
using kestrum::PaperTextContext;
using settings::PaperEntry;
using summary::DevModeSummary;

constexpr std::int32_t kEnglish = 0;

// PaperEntry stores the height before the width. Callers pass the width first, and the initializer
// swaps the two.
PaperEntry Paper(std::uint32_t kind, std::uint32_t id, std::uint32_t width, std::uint32_t height, const char* name,
                 std::uint32_t code) {
    return PaperEntry{kind, id, height, width, name, code};
}

const PaperEntry kA4 = Paper(0, 1, 210000, 297000, "A4", 9);
const PaperEntry kLetter = Paper(0, 17, 215900, 279400, "Letter", 1);
// Its own 100 x 150 mm differs from the custom size in the summary, so the resulting text shows
// which of the two was used.
const PaperEntry kPostScriptCustom = Paper(2, 36, 100000, 150000, "", summary::kPostScriptCustomPaperCode);
const PaperEntry kDeviceCustom = Paper(1, 36, 200000, 300000, "Poster", 256);

TEST(PaperTexts, ShowTheSizeInTheUsersUnit) {
    DevModeSummary custom;
    // With 1 as the context's first member, the PostScript custom paper takes this size: 1234
    // becomes 123.4 mm. With 2 there, the entry's own size is shown.
    custom.SetCustomWidth(1234);
    custom.SetCustomHeight(2345);
    const struct {
        const PaperEntry* paper;
        PaperTextContext context;
        const char16_t* text;
    } cases[] = {
        {&kA4, {1, &custom, 0, kEnglish}, u"210.0x297.0 mm"},
        {&kLetter, {1, &custom, 1, kEnglish}, u"8.50x11.00 inch"},
        {&kPostScriptCustom, {1, &custom, 0, kEnglish}, u"123.4x234.5 mm"},
        {&kPostScriptCustom, {2, &custom, 0, kEnglish}, u"100.0x150.0 mm"},
        {nullptr, {1, &custom, 0, kEnglish}, u""},
    };
    // Letter in inches is 215900 / 25400 = 8.50 by 279400 / 25400 = 11.00. The message must test
    // for the null paper, which is one of the cases.
    for (const auto& c : cases)
        EXPECT_EQ(kestrum::FormatPaperDimensions(c.paper, &c.context), c.text) << (c.paper ? c.paper->name : "none");
    EXPECT_EQ(kestrum::FormatPaperDimensions(&kA4, nullptr), u"");
    // The 10000 is the number of units in a millimetre, and the argument after it picks the unit
    // of the text. With 2, 2970000 / 254000 gives 11.69 inches; with 1, the same length gives 29.7
    // centimetres, and a whole number such as 21 has no decimal.
    EXPECT_EQ(kestrum::FormatPaperSizeText(2540000, 297 * 10000, 10000, 2, u"/", u"!"), u"10.00/11.69!");
    EXPECT_EQ(kestrum::FormatPaperSizeText(2970000, 2100000, 10000, 1, u" by ", u""), u"29.7 by 21");
}

TEST(PaperTexts, ACustomSizesTooltipNamesWhereItWasDefined) {
    // No summary is given, so the sizes expected below come from the entries themselves.
    const PaperTextContext context{1, nullptr, 0, kEnglish};
    EXPECT_EQ(kestrum::FormatPaperToolTip(&kA4, &context), u"210.0x297.0 mm");
    // The origin line depends on the entry's kind: 1 gives Main Body, 2 gives PC, and a standard
    // paper of kind 0 has no such line.
    EXPECT_EQ(kestrum::FormatPaperToolTip(&kDeviceCustom, &context), u"200.0x300.0 mm\nOrigin: Main Body");
    const PaperEntry form = Paper(2, 36, 90000, 140000, "Card", 300);
    EXPECT_EQ(kestrum::FormatPaperToolTip(&form, &context), u"90.0x140.0 mm\nOrigin: PC");
    EXPECT_EQ(kestrum::FormatPaperToolTip(nullptr, &context), u"");
}

TEST(PaperKeys, AStandardPaperIsKeyedByItsTargetCodeAndACustomOneAsTheCustomTarget) {
    // The expected keys are the entries' ids plus one (1 to 2, 17 to 18, 36 to 37), not their
    // paper codes.
    EXPECT_EQ(kestrum::TargetIndexOfPaper(kA4), 2);
    EXPECT_EQ(kestrum::TargetIndexOfPaper(kLetter), 18);
    EXPECT_EQ(kestrum::TargetIndexOfPaper(kDeviceCustom), 37);
}

TEST(SummaryPaper, TheFormNameComesBeforeTheCodeAndTheCodeBeforeTheSize) {
    const PaperEntry a4Form = Paper(2, 36, 210000, 297000, "Office A4", 300);
    // This is 0.9 mm wider than A4 and the next entry 1.05 mm. Three points are 3 * 25.4 / 72 =
    // 1.058 mm, so the second falls between the two tolerances.
    const PaperEntry near = Paper(2, 36, 210900, 297000, "Near", 301);
    const PaperEntry threePoints = Paper(2, 36, 211050, 297000, "Three points", 302);
    struct Case {
        const char* what;
        std::vector<const PaperEntry*> papers;
        std::u16string form;
        std::uint32_t code;
        std::uint32_t width;  // 1/10 mm
        int found;
    };
    // The papers are arranged so that a weaker match comes earlier in the list. In the second case
    // the form at index 1 has the exact size, yet the code match at index 2 wins. Code 77 belongs
    // to no entry and leaves only the size to decide.
    const Case cases[] = {
        {"form name, any case", {&kA4, &a4Form}, u"office a4", 9, 2100, 1},
        {"code without a form", {nullptr, &a4Form, &kA4}, u"", 9, 2100, 2},
        {"unknown form, then code", {&a4Form, &kA4}, u"Elsewhere", 9, 2100, 1},
        {"exact size", {&kLetter, &near, &a4Form}, u"", 77, 2100, 2},
        {"within 1 mm", {&kLetter, &threePoints, &near}, u"", 77, 2100, 2},
        {"within three points", {&kLetter, &threePoints}, u"", 77, 2100, 1},
        {"nothing", {&kLetter}, u"", 77, 2100, -1},
    };
    for (const Case& c : cases) {
        DevModeSummary summary;
        // The form name bit is set only when there is a name, so the cases without one begin with
        // the code.
        summary.SetFields(summary::kSummaryPaperCodeField | summary::kSummaryPaperLengthField |
                          summary::kSummaryPaperWidthField | (c.form.empty() ? 0 : summary::kSummaryFormNameField));
        summary.SetFormName(c.form);
        summary.SetPaperCode(c.code);
        summary.SetPaperWidth(c.width);
        summary.SetPaperLength(2970);
        EXPECT_EQ(kestrum::FindPaperForSummary(c.papers, summary), c.found) << c.what;
    }
}

// A record whose target paper is `target`, with a custom target size and
// name.
settings::CoreData TargetRecord(std::uint8_t target, std::uint32_t width, std::uint32_t height, const char* name) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::TargetPaperSize>(record, target);
    settings::Set<field::CustomTargetPaperSizeWidth>(record, width);
    settings::Set<field::CustomTargetPaperSizeHeight>(record, height);
    const auto bytes = settings::FieldBytes<field::TargetPaperSizeName>(record);
    // The default name is cleared first, so that a shorter one leaves no old characters behind it.
    // The new name has to fit the field.
    std::fill(bytes.begin(), bytes.end(), 0);
    std::copy(name, name + std::strlen(name), bytes.begin());
    return record;
}

TEST(TargetPaper, TheRecordsTargetPicksTheItem) {
    // Same size as the Poster entry but without a name, so the cases can tell a match by name from
    // a match by size.
    const PaperEntry unnamed = Paper(2, 36, 200000, 300000, "", 0x7FFF);
    const std::vector<kestrum::TargetPaperItem> items = {
        {0, nullptr}, {18, &kLetter}, {2, &kA4}, {37, &unnamed}, {37, &kDeviceCustom}};
    const struct {
        const char* what;
        settings::CoreData record;
        int selected;
        int found;
        int initial;
    } cases[] = {
        {"Default already selected", TargetRecord(0, 0, 0, ""), 0, -1, 0},
        {"Default", TargetRecord(0, 0, 0, ""), 2, 0, 0},
        {"A4", TargetRecord(2, 0, 0, ""), 0, 2, 2},
        {"A4 already selected", TargetRecord(2, 0, 0, ""), 2, -1, 2},
        {"custom by name and size", TargetRecord(37, 2000000, 3000000, "Poster"), 0, 4, 4},
        {"selected custom of no name", TargetRecord(37, 2000000, 3000000, "Poster"), 3, -1, 4},
        {"custom by size alone", TargetRecord(37, 2000000, 3000000, "Gone"), 0, 3, 4},
        {"custom of no size", TargetRecord(37, 1000000, 1000000, "Gone"), 2, 0, 0},
    };
    for (const auto& c : cases) {
        // A result of -1 means that the selected item already fits and need not change. For the
        // name Gone this search stops at the first custom item of the right size, index 3.
        EXPECT_EQ(kestrum::FindTargetPaperItem(items, c.selected, c.record), c.found) << c.what;
        // The initial lookup ignores what is selected, and for the name Gone it arrives at the
        // last custom item of that size, index 4.
        EXPECT_EQ(kestrum::InitialTargetPaperItem(items, 0, c.record), c.initial) << c.what;
    }
}

TEST(CustomSizeFields, ShowThePublicCustomSizeOrTheListedPaperRoundedToATenth) {
    // B5 tests rounding to 0.1 mm in both directions: 182049 is 182.049 mm and goes down to
    // 1820000, while 257051 is 257.051 mm and goes up to 2571000.
    const kestrum::PaperList papers = {kA4, Paper(0, 4, 182049, 257051, "B5 (JIS)", 13)};
    DevModeSummary summary;
    summary.SetCustomWidth(1000);
    summary.SetCustomHeight(1500);
    const struct {
        const char* what;
        std::int32_t driverKind;
        std::uint32_t code;
        kestrum::CustomSizeState width;
        kestrum::CustomSizeState height;
    } cases[] = {
        {"custom size", 1, 0x7FFF, {true, 1000000}, {true, 1500000}},
        {"custom code of another driver", 2, 0x7FFF, {false, 0}, {false, 0}},
        {"A4", 1, 9, {false, 2100000}, {false, 2970000}},
        {"B5 rounded", 1, 13, {false, 1820000}, {false, 2571000}},
        {"unlisted", 1, 70, {false, 0}, {false, 0}},
    };
    for (const auto& c : cases) {
        summary.SetPaperCode(c.code);
        for (const auto& [dimension, expected] :
             {std::pair{kestrum::kCustomSizeWidth, c.width}, std::pair{kestrum::kCustomSizeHeight, c.height}}) {
            // Only the custom code under driver kind 1 enables the fields. A listed paper shows
            // its size in disabled fields, and anything else gives 0.
            const kestrum::CustomSizeState state =
                kestrum::CustomPaperSizeState(dimension, c.driverKind, summary, papers);
            EXPECT_EQ(state.enabled, expected.enabled) << c.what << " " << dimension;
            EXPECT_EQ(state.value, expected.value) << c.what << " " << dimension;
        }
    }
}

}  // namespace
