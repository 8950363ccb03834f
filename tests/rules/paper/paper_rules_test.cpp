/*
 * Checks which output sheets a feature accepts and whether a custom sheet's dimensions lie within
 * given bounds. The sheets are built directly in memory, so no settings record or rule cascade
 * takes part. A verdict depends on the sheet's paper id, its feed direction, the feature code and
 * the installed units, which are passed as a pointer that is null when a case has none. Most tests
 * pair an accepted case with a refused one that differs in a single input, so a failure points to
 * that input.
 */
#include "rules/paper/paper_rules.h"

#include <gtest/gtest.h>

#include "settings/paper/paper_size_table.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::AllowedForFeature;
using rules::CustomSizeInRange;

namespace settings {
namespace {

using namespace paper_feature;

namespace page = values::PageSize;
// Feed values the checks compare against. Cases also pass 0, which names neither edge: A3 with two
// staples is refused for 1 but accepted for 0.
constexpr std::int32_t kLongEdge = 1, kShortEdge = 2;

// Listed papers leave width and height at 0, so their verdicts have to come from the id and feed
// alone; only the custom sheet below gives a size.
OutputPaper Sheet(std::int32_t paperId, std::int32_t feed, std::uint32_t width = 0, std::uint32_t height = 0) {
    OutputPaper paper;
    paper.paperId = paperId;
    paper.feedDirection = feed;
    paper.width = width;
    paper.height = height;
    return paper;
}

TEST(AllowedForFeature, ListedPapersAreRefusedAlwaysOrInOneFeedDirection) {
    struct Case {
        std::int32_t paper;
        PaperFeature code;
        std::int32_t feed;
        bool allowed;
    };
    // A3 and A5 mirror each other for two staples: A3 is refused long edge first, A5 short edge
    // first, and the postcard both ways. The last two rows expect codes 33 and -1 to accept, -1
    // even for the postcard.
    const Case cases[] = {
        {page::kA4, kTwoStaples, kLongEdge, true},
        {page::kA4, kTwoStaples, kShortEdge, true},
        {page::kA3, kTwoStaples, kLongEdge, false},
        {page::kA3, kTwoStaples, kShortEdge, true},
        {page::kA5, kTwoStaples, kLongEdge, true},
        {page::kA5, kTwoStaples, kShortEdge, false},
        {page::kPostcard, kTwoStaples, kLongEdge, false},
        {page::kPostcard, kTwoStaples, kShortEdge, false},
        {page::kA3, kTwoStaples, 0, true},
        {page::kA4, kOffCenterPrintPosition, kLongEdge, false},
        {page::kTNA4W, kOffCenterPrintPosition, kLongEdge, true},
        {page::kA4, 33, kLongEdge, true},
        {page::kPostcard, -1, kLongEdge, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllowedForFeature(Sheet(c.paper, c.feed), c.code, nullptr), c.allowed)
            << "paper " << c.paper << " feature " << c.code << " feed " << c.feed;
}

TEST(AllowedForFeature, ACustomSheetIsRefusedWhereTheTableListsCustomPaper) {
    const InstallableOptions punch = testing::UnitsWith({{InstalledUnit::PunchUnit, 1}});
    const OutputPaper custom = Sheet(kCustomPaperId, kLongEdge, 200000, 300000);
    for (PaperFeature code : {kMultiLetterFolding, kStreamPunch, kRingBindingFirstInside, kAutoTrayFeed})
        EXPECT_FALSE(AllowedForFeature(custom, code, nullptr)) << code;
    // This is the one feature here asked with a punch unit; the others in this test get null
    // units.
    EXPECT_FALSE(AllowedForFeature(custom, kTwoHolePunch, &punch));
    // The counterpart: a check that refused custom paper for every feature would pass the lines
    // above and fail here.
    for (PaperFeature code : {kOffsetOutput, kZFolding, kOneStaple, kTwoStaples, kOffCenterPrintPosition, kGateFolding})
        EXPECT_TRUE(AllowedForFeature(custom, code, nullptr)) << code;
}

TEST(AllowedForFeature, TheInstalledUnitsChooseTheTable) {
    const InstallableOptions stapler = testing::UnitsWith({{InstalledUnit::Stapler, 1}});
    const InstallableOptions stacker = testing::UnitsWith({{InstalledUnit::Stacker, 1}});
    // The unit's value matters, not just its presence: the tab paper below is accepted for stacker
    // output with value 5 and refused with value 1.
    const InstallableOptions stacker2 = testing::UnitsWith({{InstalledUnit::Stacker, 5}});
    const InstallableOptions saddle2 = testing::UnitsWith({{InstalledUnit::SaddleStitcher, 2}});
    EXPECT_TRUE(AllowedForFeature(Sheet(page::kPostcard, kLongEdge), kOffsetOutput, nullptr));
    EXPECT_FALSE(AllowedForFeature(Sheet(page::kPostcard, kLongEdge), kOffsetOutput, &stapler));
    // Shows that the stapler does not simply refuse every sheet for offset output; the postcard's
    // refusal comes from its paper.
    EXPECT_TRUE(AllowedForFeature(Sheet(page::kStatement, kLongEdge), kOffsetOutput, &stapler));
    EXPECT_FALSE(AllowedForFeature(Sheet(page::kTNStatementW, kLongEdge), kOffsetOutput, &stacker));
    EXPECT_TRUE(AllowedForFeature(Sheet(page::kTNA4Tab2, kLongEdge), kStackerOutput, &stacker2));
    EXPECT_FALSE(AllowedForFeature(Sheet(page::kTNA4Tab2, kLongEdge), kStackerOutput, &stacker));
    EXPECT_FALSE(AllowedForFeature(Sheet(page::kISOB5, kLongEdge), kStitching, nullptr));
    EXPECT_TRUE(AllowedForFeature(Sheet(page::kISOB5, kLongEdge), kStitching, &saddle2));
}

TEST(CustomSizeInRange, TheLeadingEdgeIsTheFirstDimensionAndBoundsAreInside) {
    // 100 to 200 leading, 300 to 400 across: a 150 x 350 sheet fits fed
    // short edge first, a 350 x 150 one only when turned.
    EXPECT_TRUE(CustomSizeInRange(100, 300, 200, 400, 150, 350, kShortEdge));
    // Fed long edge first the dimensions swap: 350 becomes the leading one and exceeds its maximum
    // of 200.
    EXPECT_FALSE(CustomSizeInRange(100, 300, 200, 400, 150, 350, kLongEdge));
    EXPECT_TRUE(CustomSizeInRange(100, 300, 200, 400, 350, 150, kLongEdge));
    // Feed 0 also accepts this sheet, although 350 by 150 taken unturned would break both ranges.
    EXPECT_TRUE(CustomSizeInRange(100, 300, 200, 400, 350, 150, 0));
    // Leading 200 equals its maximum and 300 across equals its minimum, and both still count as
    // inside; 201 on the next line is one too many.
    EXPECT_TRUE(CustomSizeInRange(100, 300, 200, 400, 200, 300, kShortEdge));
    EXPECT_FALSE(CustomSizeInRange(100, 300, 200, 400, 201, 300, kShortEdge));
    // A zero dimension is refused even where the minimum is 0, so an unset size never fits by
    // lying on the lower bound.
    EXPECT_FALSE(CustomSizeInRange(0, 0, 200, 400, 0, 300, 0));
    EXPECT_FALSE(CustomSizeInRange(0, 0, 200, 400, 100, 0, kShortEdge));
}

}  // namespace
}  // namespace settings
