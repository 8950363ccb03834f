#include "ui/pages/framework/strip_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace kestrum;

TEST(StripGeometry, ScreensUpTo600PixelsHighAreSmall) {
    EXPECT_TRUE(IsSmallScreen(480));
    EXPECT_TRUE(IsSmallScreen(600));
    EXPECT_FALSE(IsSmallScreen(601));
}

// Ten 62-pixel buttons, two 18-pixel arrows and the two frame pixels make
// 658 pixels.
TEST(StripGeometry, TheScaleFitsTenButtonsAndBothArrowsToTheClientWidth) {
    struct Case {
        int clientWidth;
        double scale;
        bool scaled;
    };
    const Case cases[] = {
        {658, 1.0, false},         {664, 664.0 / 658, false},  // under 1 % more
        {665, 665.0 / 658, true},  {691, 691.0 / 658, true},   // 5 % more
        {500, 500.0 / 658, false},
    };
    for (const Case& c : cases) {
        const double scale = StripScale(c.clientWidth, 62, 18, 18);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.clientWidth;
        EXPECT_EQ(ShouldScaleButtons(false, scale), c.scaled) << c.clientWidth;
        EXPECT_FALSE(ShouldScaleButtons(true, scale)) << c.clientWidth;
    }
    EXPECT_NEAR(StripScale(691, 62, 18, 18), 1.05, 0.001);
}

TEST(StripGeometry, ArrowsShrinkOnlyWhenTheirPictureIsMuchTallerThanTheButtons) {
    EXPECT_DOUBLE_EQ(ArrowFactor(72, 17), 0.4);
    EXPECT_DOUBLE_EQ(ArrowFactor(30, 20), 1.0);
    EXPECT_DOUBLE_EQ(ArrowFactor(31, 20), 0.4);
}

TEST(StripGeometry, AnArrowScrollsByOneLessThanTheWholeButtonsInView) {
    const int steps[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {10, 9}, {25, 19}};
    for (const auto& [fitting, step] : steps) EXPECT_EQ(ArrowScrollStep(fitting), step) << fitting;
}

TEST(StripGeometry, TheViewStartStaysBetweenTheFirstAndTheLastButton) {
    EXPECT_EQ(ClampViewStart(-3), 0);
    EXPECT_EQ(ClampViewStart(7), 7);
    EXPECT_EQ(ClampViewStart(18), 18);
    EXPECT_EQ(ClampViewStart(30), 18);
}

TEST(StripGeometry, TheArrowsShowAndWorkOnlyWhileTheStripIsWiderThanTheDialog) {
    EXPECT_FALSE(ArrowsShown(1200, 1178));
    EXPECT_TRUE(ArrowsShown(658, 1178));

    EXPECT_FALSE(PreviousArrowEnabled(658, 1178, 0));
    EXPECT_TRUE(PreviousArrowEnabled(658, 1178, 1));
    EXPECT_FALSE(PreviousArrowEnabled(1200, 1178, 1));

    // At the start the next arrow works while the strip does not fit.
    EXPECT_TRUE(NextArrowEnabled(658, 1178, 18, 0, 62, 18));
    EXPECT_FALSE(NextArrowEnabled(1300, 1178, 18, 0, 62, 18));
    // Nine buttons in: 1178 + 18 - (558 - 18) = 656 pixels are left.
    EXPECT_TRUE(NextArrowEnabled(655, 1178, 18, 9, 62, 18));
    EXPECT_FALSE(NextArrowEnabled(656, 1178, 18, 9, 62, 18));
    // A rate of 0 counts as 1.
    EXPECT_EQ(NextArrowEnabled(700, 1178, 18, 9, 0, 18), NextArrowEnabled(700, 1178, 18, 9, 1, 18));
}

// Buttons of 62 pixels, eight of them in a client of 496 pixels.
TEST(StripGeometry, TheViewMovesByTheLeastWholeStepsThatShowTheButtonWhole) {
    struct Case {
        int viewStart;
        int left;
        int right;
        int shown;
    };
    const Case cases[] = {
        {0, 0, 62, 0},                          // the first button in view stays
        {0, 434, 496, 0},                       // the eighth one just fits
        {0, 496, 558, 1},                       // the ninth one comes in from the right
        {0, 1116, 1178, 11},                    // the nineteenth as the last in view
        {3, 186, 248, 3},                       // in view, the view stays
        {5, 124, 186, 2},                       // left of the view: it becomes the first in view
        {11, 0, 62, 0},      {2, 100, 700, 1},  // wider than the client: its left end shows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewStartShowing(c.viewStart, 62, 496, c.left, c.right), c.shown)
            << c.viewStart << ": " << c.left << " to " << c.right;
    }
    // A client that is no whole number of steps wide.
    EXPECT_EQ(ViewStartShowing(0, 62, 520, 496, 558), 1);
    EXPECT_EQ(ViewStartShowing(0, 62, 520, 434, 496), 0);
    // A rate of 0 counts as 1.
    EXPECT_EQ(ViewStartShowing(0, 0, 496, 496, 558), 62);
}

TEST(StripGeometry, TheArrowsTakeWhatWholeButtonsLeaveOfTheWidth) {
    EXPECT_EQ(ArrowWidths(658, 62), std::make_pair(19, 19));
    EXPECT_EQ(ArrowWidths(659, 62), std::make_pair(19, 20));
    EXPECT_EQ(ArrowWidths(620, 62), std::make_pair(31, 31)) << "nine whole buttons leave room for both arrows";
    EXPECT_EQ(ArrowWidths(644, 62), std::make_pair(12, 12));
    EXPECT_EQ(ArrowWidths(643, 62), std::make_pair(42, 43));
    EXPECT_EQ(ArrowWidths(620, 0), std::make_pair(0, 0));
}

}  // namespace
