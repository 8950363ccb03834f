// The tab settings rules without a window: preset heights, the height range
// on each tab paper, the height that follows the paper, the font size steps
// and the sets of tab entries of the page-specific list.
#include "tab/tab_settings_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tab/tab_geometry.h"

namespace {

using tab::kA4Tab1PageSize;
using tab::kA4Tab2PageSize;
using tab::kLetterTabPageSize;

// The preset is 40.3 mm for both A4 tab papers and 34.3 mm for the Letter one, multiplied by the
// units per millimetre: 34.3 * 1000 = 34300. The two other page sizes have no preset and give 0.
TEST(DefaultTabHeight, IsThePresetOfEachTabPaperInTheAskedUnit) {
    const struct {
        std::int32_t pageSizeId;
        std::uint32_t unit;
        std::int32_t height;
    } cases[] = {
        {kA4Tab1PageSize, 10, 403},
        {kA4Tab2PageSize, 10000, 403000},
        {kLetterTabPageSize, 10, 343},
        {kLetterTabPageSize, 1000, 34300},
        {36, 10000, 0},
        {1, 10, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(tab::DefaultTabHeight(c.pageSizeId, c.unit), c.height) << c.pageSizeId;
}

// Spaces and heights are in 1/10000 mm. Where minimum is empty, the test does not look at maximum.
struct RangeCase {
    std::int32_t pageSizeId;
    std::uint32_t above;
    std::uint32_t below;
    std::uint16_t tabs;
    std::optional<std::uint32_t> minimum;  // none: no range
    std::uint32_t maximum;
};

// The maximum is the paper length less both spaces: 279.4 - 20 - 20 = 239.4 mm on the Letter tab.
// It is not divided by the number of tabs, so 2 and 5 tabs have the same range. Spaces that add up
// to exactly the paper length, such as 2 * 148.5 = 297 mm, leave no range, while 2 * 148 mm leave
// 1 mm, which is raised to 2.5 mm.
TEST(ComputeTabHeightRange, LeavesTheFreeLengthOfTheTabEdge) {
    const RangeCase cases[] = {
        // 20 mm above and below on the Letter tab: 2.5 mm to 239.4 mm.
        {kLetterTabPageSize, 200000, 200000, 5, 25000, 2394000},
        {kLetterTabPageSize, 200000, 200000, 2, 25000, 2394000},
        // One tab, or none, fills the whole free length.
        {kLetterTabPageSize, 200000, 200000, 1, 2394000, 2394000},
        {kA4Tab1PageSize, 340000, 340000, 0, 2290000, 2290000},
        {kA4Tab2PageSize, 0, 0, 5, 25000, 2970000},
        // Spaces using up the length, and papers that are no tab paper.
        {kA4Tab1PageSize, 1485000, 1485000, 5, std::nullopt, 0},
        {kLetterTabPageSize, 2794000, 1, 5, std::nullopt, 0},
        {36, 0, 0, 5, std::nullopt, 0},
        // A free length below 2.5 mm still ranges from 2.5 mm.
        {kA4Tab1PageSize, 1480000, 1480000, 3, 25000, 25000},
    };
    for (const RangeCase& c : cases) {
        const auto range = tab::ComputeTabHeightRange(c.pageSizeId, c.above, c.below, c.tabs);
        // Must end the test on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(range.has_value(), c.minimum.has_value()) << c.pageSizeId << " " << c.above << " " << c.tabs;
        if (!range) continue;
        EXPECT_EQ(range->minimum, *c.minimum) << c.pageSizeId << " " << c.above << " " << c.tabs;
        EXPECT_EQ(range->maximum, c.maximum) << c.pageSizeId << " " << c.above << " " << c.tabs;
    }
}

// A new height is returned only if the current one is the preset of the other paper kind. A height
// such as 40 mm gives no value, so it can be kept when the paper changes. The two A4 tab papers
// share a preset, so 403000 on A4 gives none either.
TEST(HeightForNewTabPaper, FollowsOnlyTheOtherPapersPreset) {
    const struct {
        std::int32_t newPaper;
        std::uint32_t height;
        std::optional<std::uint32_t> result;
    } cases[] = {
        {kLetterTabPageSize, 403000, 343000},
        {kLetterTabPageSize, 402960, 343000},  // 40.296 mm is 40.3 mm in tenths
        {kLetterTabPageSize, 400000, std::nullopt},
        {kA4Tab2PageSize, 343000, 403000},
        {kA4Tab1PageSize, 343000, 403000},
        {kA4Tab1PageSize, 403000, std::nullopt},
        {kLetterTabPageSize, 343000, std::nullopt},
        // A page size that is no tab paper has no preset to follow.
        {36, 403000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tab::HeightForNewTabPaper(c.newPaper, c.height), c.result) << c.height;
}

// Sizes are in tenths of a point, and a step is one point divided by the divisor. Size 8 is the
// boundary where the directions differ: up goes by a whole point to 9, down by half a point to
// 7.5. Below 8 one decimal is always shown; from 8 on it may be left out.
TEST(FontSizeStepsFor, HalfPointsBelowEightWholePointsAbove) {
    const struct {
        std::int32_t tenths;
        std::uint64_t up, down, fewest, most;
    } cases[] = {
        {40, 2, 2, 1, 1}, {75, 2, 2, 1, 1}, {80, 1, 2, 0, 1}, {85, 1, 1, 0, 1}, {120, 1, 1, 0, 1}, {720, 1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        const tab::FontSizeSteps steps = tab::FontSizeStepsFor(c.tenths);
        EXPECT_EQ(steps.upDivisor, c.up) << c.tenths;
        EXPECT_EQ(steps.downDivisor, c.down) << c.tenths;
        EXPECT_EQ(steps.minimumDecimals, c.fewest) << c.tenths;
        EXPECT_EQ(steps.maximumDecimals, c.most) << c.tenths;
    }
}

// Of the kinds used in these tests, 5, 6 and 7 count as tab entries, and 3 and 4 do not.
struct Tab {
    std::uint8_t kind;
    std::uint8_t tabSet;
    std::uint8_t number;
    const char* text;
};

// Keeps the order of the tabs, on which the tests rely: sets are not marked in the list but follow
// from the sequence of numbers.
settings::PageExceptionList ListOf(const std::vector<Tab>& tabs) {
    settings::PageExceptionList list;
    for (const Tab& tab : tabs) {
        settings::PageException entry;
        entry.kind = tab.kind;
        entry.tab.tabSet = tab.tabSet;
        entry.tab.number = tab.number;
        entry.tab.text = tab.text;
        list.entries.push_back(entry);
    }
    return list;
}

// In 1, 2, 3, 1, 2 the second 1 is not above the 3 before it and opens a second set. An equal
// number opens one too, so 2, 2 makes two sets. The comparison is with the previous entry of the
// same tab set, whatever stands between them.
TEST(CountTabEntrySets, StartsASetWhereTheNumberDoesNotRise) {
    const struct {
        std::vector<Tab> tabs;
        std::uint32_t setsOfTabSet0;
        std::uint32_t setsOfTabSet1;
    } cases[] = {
        {{}, 0, 0},
        {{{5, 0, 1, ""}, {5, 0, 2, ""}, {5, 0, 3, ""}, {5, 0, 1, ""}, {5, 0, 2, ""}}, 2, 0},
        {{{5, 0, 2, ""}, {6, 0, 2, ""}}, 2, 0},
        {{{5, 0, 0, ""}, {7, 0, 1, ""}, {5, 0, 2, ""}}, 1, 0},
        // Other tab sets and entries of other kinds are passed over.
        {{{5, 1, 1, ""}, {3, 0, 1, ""}, {5, 0, 1, ""}, {5, 1, 1, ""}, {4, 0, 1, ""}}, 1, 2},
    };
    for (const auto& c : cases) {
        const settings::PageExceptionList list = ListOf(c.tabs);
        EXPECT_EQ(tab::CountTabEntrySets(list, 0), c.setsOfTabSet0);
        EXPECT_EQ(tab::CountTabEntrySets(list, 1), c.setsOfTabSet1);
    }
}

// For tab set 0 the numbers run 1, 2, 3, then 1, 2, then 2, which makes sets 0, 1 and 2. "C2" is
// alone in set 2 because its number repeats that of "B2". A number missing from the chosen set
// gives an empty text and is not looked up in another set: set 1 has no tab 3, although set 0
// does.
TEST(TabEntryText, IsTheTextOfTheTabNumberInTheChosenSet) {
    const settings::PageExceptionList list = ListOf({{5, 0, 1, "A1"},
                                                     {5, 0, 2, "A2"},
                                                     {5, 1, 2, "other set"},
                                                     {5, 0, 3, "A3"},
                                                     {5, 0, 1, "B1"},
                                                     {5, 0, 2, "B2"},
                                                     {5, 0, 2, "C2"}});
    const struct {
        std::uint32_t set;
        std::uint32_t number;
        const char* text;
    } cases[] = {
        {0, 1, "A1"}, {0, 3, "A3"}, {1, 2, "B2"}, {1, 3, ""}, {2, 2, "C2"}, {2, 1, ""}, {3, 1, ""}, {0, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(tab::TabEntryText(list, 0, c.set, c.number), c.text) << c.set << c.number;
    // The second argument selects the tab set, whose sets are counted on their own, so its single
    // entry is in set 0.
    EXPECT_EQ(tab::TabEntryText(list, 1, 0, 2), "other set");
}

// The blank is part of the returned text, and the numbers are not padded to a common width.
TEST(NumberOfCountText, ShowsNumberAndCountWithALeadingBlank) {
    EXPECT_EQ(tab::NumberOfCountText(3, 5), " 3 / 5");
    EXPECT_EQ(tab::NumberOfCountText(12, 15), " 12 / 15");
}

}  // namespace
