// Which tab of the set picture a click hits.
#include "tab/tab_sheet_preview_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kWidth = 300;
constexpr std::int32_t kHeight = 310;
constexpr tab::TabHitTolerance kTolerance{2, 2};

// A4 tab 1 in tenths of a millimetre: 8 tabs of 40.3 mm overlap.
int Hit(tab::PreviewPoint point, int shownTab, std::uint16_t count = 8, std::int32_t pageSize = 31) {
    return tab::HitTestTabSheetPreview(kWidth, kHeight, pageSize, 10, 100, 100, 403, count, point, shownTab,
                                       kTolerance);
}

TEST(TabSheetPreview, PutsTheTabEdgeAtAThirdOfTheWidth) {
    const auto layout = tab::LayoutTabSheetPreview(kWidth, kHeight, 31, 10, 8);
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->scale, 300.0 / 297000);
    // 222700 um at 300/297000 px is 224.9 px.
    EXPECT_EQ(layout->offsetX, 100 - 224);
    EXPECT_EQ(layout->offsetY, 5);
    EXPECT_EQ(layout->baseWidth, 2100u);
}

TEST(TabSheetPreview, RefusesWhatCannotBeDrawn) {
    EXPECT_FALSE(tab::LayoutTabSheetPreview(kWidth, kHeight, 1, 10, 8));
    EXPECT_FALSE(tab::LayoutTabSheetPreview(kWidth, kHeight, 31, 10, 0));
    EXPECT_FALSE(tab::LayoutTabSheetPreview(kWidth, 14, 33, 10, 8));
    EXPECT_EQ(Hit({100, 100}, 0, 8, 17), 0);
}

TEST(TabSheetPreview, StepsThroughOverlappingTabsClickByClick) {
    // Tabs 1 and 2 of 8 overlap around y = 50 mm: (50 * 300 / 297) + 5 = 55.
    const tab::PreviewPoint overlap{104, 55};
    EXPECT_EQ(Hit(overlap, 0), 1);
    EXPECT_EQ(Hit(overlap, 1), 2);
    EXPECT_EQ(Hit(overlap, 2), 1);
    // A shown tab that is not under the point starts again at the first hit.
    EXPECT_EQ(Hit(overlap, 7), 1);
}

TEST(TabSheetPreview, MissesBesideTheTabs) {
    EXPECT_EQ(Hit({20, 55}, 0), 0);
    EXPECT_EQ(Hit({104, 2}, 0), 0);
    EXPECT_EQ(Hit({104, 300}, 0), 0);
}

}  // namespace
