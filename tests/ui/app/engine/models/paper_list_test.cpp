/*
 * Checks the list of papers and what a paper from it becomes in a record: the built-in papers, the
 * sort order, the custom page size entry, the size limits and the page size values. Ids 0 to 35
 * are the standard papers. Id 36 is a custom one, and its kind tells a device paper (1), another
 * custom paper (0) and a custom page size (2) apart. Sizes are in thousandths of a millimetre here
 * and ten times as fine in the record values.
 */
#include "ui/app/engine/models/paper_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/paper/paper_size_table.h"
#include "ui/app/engine/models/text_collation.h"

namespace {

using settings::PaperEntry;

// Takes width before height although PaperEntry holds height first. The swap is made here, so the
// calls below read as width by height.
PaperEntry Paper(std::uint32_t kind, std::uint32_t id, std::string name, std::uint32_t width = 100000,
                 std::uint32_t height = 150000, std::uint32_t code = 0) {
    return PaperEntry{kind, id, height, width, std::move(name), code};
}

std::vector<std::string> Names(const kestrum::PaperList& papers) {
    std::vector<std::string> names;
    for (const PaperEntry& paper : papers) names.push_back(paper.name);
    return names;
}

TEST(BuiltinPapers, TheStandardPapersComeInTableOrderNamedInTheLanguage) {
    kestrum::PaperList papers;
    kestrum::AppendBuiltinPapers(papers, 0);
    // Stops the test here if the count is wrong, because the loop below indexes up to 35 and would
    // read past the end of a shorter list. The position of a paper is its id, which is why
    // papers[1] is A4.
    ASSERT_EQ(papers.size(), 36u);
    for (std::uint32_t id = 0; id < 36; ++id) {
        EXPECT_EQ(papers[id].paperId, id);
        EXPECT_EQ(papers[id].kind, 0u);
        EXPECT_EQ(papers[id].paperCode, 0u);
        EXPECT_FALSE(papers[id].name.empty()) << id;
    }
    EXPECT_EQ(papers[1].name, "A4");
    EXPECT_EQ(papers[1].width, 210000u);
    EXPECT_EQ(papers[1].height, 297000u);
    kestrum::PaperList german;
    // Language 4 is German. A4 has the same name in both languages, so only the comparison of the
    // whole name lists shows a difference.
    kestrum::AppendBuiltinPapers(german, 4);
    EXPECT_EQ(german[1].name, "A4");
    EXPECT_NE(Names(german), Names(papers)) << "some papers have names of their own in German";
}

// The group comes before the name: standard papers, then id 36 of kind 1, of kind 0 and of kind 2.
// That is why "Another size" comes after "user form". Within a group the names are compared
// without regard to case, which puts "a5" before "Legal" and "banner" before "Poster".
TEST(SortPaperList, StandardPapersByNameThenDeviceCustomPapersThenOtherCustomPapersThenCustomSizes) {
    kestrum::PaperList papers = {
        Paper(2, 36, "PostScript Custom Page Size", 0, 0, 0x7FFF),
        Paper(0, 36, "user form"),
        Paper(1, 36, "Poster"),
        Paper(0, 17, "letter"),
        Paper(0, 1, "A4"),
        Paper(1, 36, "banner"),
        Paper(0, 12, "Legal"),
        Paper(2, 36, "Another size"),
        Paper(0, 2, "a5"),
    };
    kestrum::SortPaperList(papers);
    EXPECT_EQ(Names(papers), (std::vector<std::string>{"A4", "a5", "Legal", "letter", "banner", "Poster", "user form",
                                                       "Another size", "PostScript Custom Page Size"}));
}

// The sort has to be stable. Widths 1, 2 and 3 mark the three entries named "A4"; "A3" moves to
// the front, so they are expected at positions 1 to 3 in the order given.
TEST(SortPaperList, PapersOfEqualNamesKeepTheirOrder) {
    kestrum::PaperList papers = {Paper(0, 1, "A4", 1), Paper(0, 1, "A4", 2), Paper(0, 0, "A3"), Paper(0, 1, "A4", 3)};
    kestrum::SortPaperList(papers);
    EXPECT_EQ(papers[1].width, 1u);
    EXPECT_EQ(papers[2].width, 2u);
    EXPECT_EQ(papers[3].width, 3u);
}

// The folded texts decide first, and code units only break a tie. "A" and "a" fold to the same
// text, so "A" comes first by its smaller code. The full-width "A4" comes before "a5" because 4 is
// less than 5 after folding; by code units alone, 0xFF21 would put it behind.
TEST(TextLessIgnoringCase, FoldsCaseWidthAndKanaAndThenOrdersByCodeUnits) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool less;
    };
    const Case cases[] = {
        {u"apple", u"Banana", true},   {u"Banana", u"apple", false},   {u"A", u"a", true},
        {u"a", u"A", false},           {u"\uFF21\uFF14", u"a5", true}, {u"\u00C9ta", u"\u00E9tb", true},
        {u"\u30AB", u"\u304C", true},  {u"\u0436", u"\u0417", true},   {u"same", u"same", false},
        {u"\u0141", u"\u0142x", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kestrum::TextLessIgnoringCase(c.a, c.b), c.less) << std::u16string(c.a).size();
    }
}

// The summary counts tenths of a millimetre, so 2100 becomes 210000 in the entry. The result tells
// whether an entry was changed: the same block a second time gives false, and so does a list
// without a custom page size entry.
TEST(UpdateSummaryPaperEntry, TheCustomPageSizeEntryFollowsTheSummary) {
    kestrum::PaperList papers = {Paper(0, 1, "A4", 210000, 297000, 9), Paper(2, 36, "Custom", 0, 0, 0x7FFF)};
    summary::DevModeSummary block;
    block.SetCustomWidth(2100);
    block.SetCustomHeight(2970);
    EXPECT_TRUE(kestrum::UpdateSummaryPaperEntry(block, papers));
    EXPECT_EQ(papers[1].width, 210000u);
    EXPECT_EQ(papers[1].height, 297000u);
    EXPECT_FALSE(kestrum::UpdateSummaryPaperEntry(block, papers)) << "the same size again";
    EXPECT_EQ(papers[0].width, 210000u);
    papers.pop_back();
    EXPECT_FALSE(kestrum::UpdateSummaryPaperEntry(block, papers)) << "no custom page size entry";
}

// The limits themselves still fit: 95000 by 133000 and 324000 by 483300 pass, and one thousandth
// of a millimetre beyond, on one side alone, is enough to fail.
TEST(CustomPaperFits, From95By133UpTo324By483Point3Millimetres) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        bool fits;
    };
    for (const Case& c : {Case{95000, 133000, true}, Case{94999, 133000, false}, Case{95000, 132999, false},
                          Case{324000, 483300, true}, Case{324001, 483300, false}, Case{324000, 483301, false}}) {
        EXPECT_EQ(kestrum::CustomPaperFits(Paper(1, 36, "x", c.width, c.height)), c.fits)
            << c.width << " x " << c.height;
    }
}

// The factor between the two scales is ten: a width of 100000 becomes 1000000. For a standard
// paper the id says enough, so the custom width and height stay 0 although the A4 entry has a
// size.
TEST(PageSizeOfPaper, ACustomPaperCarriesItsSizeInTheRecordsUnitsAndItsKindAsSizeType) {
    const PaperEntry custom = Paper(1, 36, "Card", 100000, 150000);
    const rules::PageSizeValue value = kestrum::PageSizeOfPaper(custom);
    EXPECT_STREQ(value.name.value, "Card");
    EXPECT_EQ(value.sizeType.value, 1);
    EXPECT_EQ(value.customWidth.value, 1000000u);
    EXPECT_EQ(value.customHeight.value, 1500000u);
    EXPECT_EQ(value.paperSize.value, 36);
    for (bool unset : {value.name.unset, value.sizeType.unset, value.customWidth.unset, value.customHeight.unset,
                       value.paperSize.unset}) {
        EXPECT_FALSE(unset);
    }
    const rules::PageSizeValue a4 = kestrum::PageSizeOfPaper(Paper(0, 1, "A4", 210000, 297000, 9));
    EXPECT_EQ(a4.customWidth.value, 0u);
    EXPECT_EQ(a4.customHeight.value, 0u);
    EXPECT_EQ(a4.paperSize.value, 1);
}

// A target index is one more than the paper id, since 0 means Auto: A4 with id 1 has index 2, and
// custom papers with id 36 have 37. Auto goes with no paper, and the other indexes need the paper
// that fits them; otherwise there is no value. A value carries the index and not the id as its
// paper size.
TEST(TargetPaperOf, TheTargetIndexAndThePaperMustFitTogether) {
    const PaperEntry deviceCustom = Paper(1, 36, "Poster", 330000, 480000);
    const PaperEntry otherCustom = Paper(0, 36, "Form", 200000, 250000);
    const PaperEntry a4 = Paper(0, 1, "A4", 210000, 297000, 9);
    struct Case {
        const char* what;
        std::int32_t index;
        const PaperEntry* paper;
        bool fits;
        std::uint8_t sizeType;
        std::uint32_t width;
        const char* name;
    };
    const Case cases[] = {
        {"Auto", 0, nullptr, true, 0, 0, ""},
        {"Auto with a paper", 0, &a4, false, 0, 0, ""},
        {"custom, device paper", 37, &deviceCustom, true, 1, 3300000, "Poster"},
        {"custom, other paper", 37, &otherCustom, true, 0, 2000000, "Form"},
        {"custom, standard paper", 37, &a4, false, 0, 0, ""},
        {"A4", 2, &a4, true, 0, 0, "A4"},
        {"A4 index, custom paper", 2, &deviceCustom, false, 0, 0, ""},
        {"a size without a paper", 2, nullptr, false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<rules::PageSizeValue> value = kestrum::TargetPaperOf(c.index, c.paper);
        ASSERT_EQ(value.has_value(), c.fits) << c.what;
        // The line above has already compared the outcome with `fits`, so a case without a value
        // is complete here, and reading through the empty optional must be avoided.
        if (!value) continue;
        EXPECT_EQ(value->sizeType.value, c.sizeType) << c.what;
        EXPECT_EQ(value->customWidth.value, c.width) << c.what;
        EXPECT_STREQ(value->name.value, c.name) << c.what;
        EXPECT_EQ(value->paperSize.value, c.index) << c.what;
    }
}

}  // namespace
