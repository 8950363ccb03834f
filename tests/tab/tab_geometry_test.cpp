// Where the tabs of a set lie, in micrometres and in pixels.
#include "tab/tab_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Points = std::array<std::array<std::uint32_t, 2>, tab::kTabPointCount>;

// Copies the outline into plain arrays, which compare as a whole and which the test framework can
// print when they differ.
Points PointsOf(const tab::TabGeometry& geometry) {
    Points points{};
    for (std::size_t i = 0; i < tab::kTabPointCount; ++i) points[i] = {geometry.points[i].x, geometry.points[i].y};
    return points;
}

// A4 tab 1 on its A4 base: spaces of 10 mm, tabs of 40.3 mm.
struct TabCase {
    const char* name;
    // Units per millimetre: 10 means tenths of a millimetre.
    std::uint32_t unit;
    std::uint32_t count;
    // Counts from 0, so "tab 3 of 5" has index 2.
    std::uint32_t index;
    std::int32_t shift;
    // Expected edges in micrometres: body0 and body1 are the left and right of the sheet body,
    // outer is the far edge of the tab, and top and bottom are measured down from the top of the
    // sheet.
    std::uint32_t body0, body1, outer, top, bottom;
};

// Takes its lengths in tenths of a millimetre and multiplies them by k to reach the asked unit, so
// unit must be a multiple of 10.
tab::TabGeometry A4Tab(std::uint32_t unit, std::uint32_t count, std::uint32_t index, std::int32_t shift,
                       std::uint32_t spaceAbove = 100, std::uint32_t spaceBelow = 100, std::uint32_t height = 403) {
    const std::uint32_t k = unit / 10;
    return tab::ComputeTabGeometry(unit, 2227 * k, 2970 * k, 2100 * k, 2970 * k, spaceAbove * k, spaceBelow * k,
                                   height * k, count, index, shift);
}

TEST(TabGeometry, PlacesTheTabsOfASetAsATable) {
    // The first tab starts below the upper space, the last ends above the lower one, and the rest
    // are spread evenly. For 5 tabs the step is (297 - 20 - 40.3) / 4 = 59.175 mm, so tab 3 starts
    // at 10 + 2 * 59.175 = 128.35 mm. With 8 tabs the step is about 33.8 mm, less than the height,
    // so they overlap. Both shifts add 6.35 mm, half the 12.7 mm extension: one moves the whole
    // sheet, the other only the outer edge.
    const TabCase cases[] = {
        {"tab 3 of 5", 10, 5, 2, tab::kNoShift, 0, 210000, 222700, 128350, 168650},
        {"tab 3 of 5 in 1/10000 mm", 10000, 5, 2, tab::kNoShift, 0, 210000, 222700, 128350, 168650},
        {"tab 1 of 5", 10, 5, 0, tab::kNoShift, 0, 210000, 222700, 10000, 50300},
        {"tab 5 of 5", 10, 5, 4, tab::kNoShift, 0, 210000, 222700, 246700, 287000},
        {"tab 8 of 8 (overlapping)", 10, 8, 7, tab::kNoShift, 0, 210000, 222700, 246700, 287000},
        {"tab 8 of 8 pulled out", 10, 8, 7, tab::kShiftSheet, 6350, 216350, 229050, 246700, 287000},
        {"tab 8 of 8 widened", 10, 8, 7, tab::kWidenTab, 0, 210000, 229050, 246700, 287000},
        {"one tab fills the room", 10, 1, 0, tab::kNoShift, 0, 210000, 222700, 10000, 287000},
        {"no tab count fills the room", 10, 0, 0, tab::kNoShift, 0, 210000, 222700, 10000, 287000},
        {"a tab beyond the set continues the spacing", 10, 5, 5, tab::kNoShift, 0, 210000, 222700, 305875, 346175},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        const tab::TabGeometry geometry = A4Tab(c.unit, c.count, c.index, c.shift);
        ASSERT_TRUE(geometry.valid);
        // The outline runs from the lower left corner along the bottom, up the right side around
        // the tab, and back along the top.
        const Points expected{{{c.body0, 297000},
                               {c.body1, 297000},
                               {c.body1, c.bottom},
                               {c.outer, c.bottom},
                               {c.outer, c.top},
                               {c.body1, c.top},
                               {c.body1, 0},
                               {c.body0, 0}}};
        EXPECT_EQ(PointsOf(geometry), expected);
    }
}

// 150 mm and 147 mm add up to exactly 297 mm. Both spaces are then dropped, and the single tab
// covers the whole edge.
TEST(TabGeometry, SpacesThatReachThePaperLengthCountAsNone) {
    const tab::TabGeometry geometry = A4Tab(10, 1, 0, tab::kNoShift, 1500, 1470);
    EXPECT_EQ(geometry.points[tab::kTabUpperOuter].y, 0u);
    EXPECT_EQ(geometry.points[tab::kTabLowerOuter].y, 297000u);
}

TEST(TabGeometry, APaperWithoutLengthGivesNoOutline) {
    const tab::TabGeometry geometry = tab::ComputeTabGeometry(10, 2227, 0, 2100, 0, 100, 100, 403, 5, 2, 0);
    EXPECT_FALSE(geometry.valid);
    EXPECT_EQ(PointsOf(geometry), Points{});
}

TEST(TabGeometry, ATabCountOfAForeignRecordDoesNotOverflow) {
    // 65535 tabs of 40.3 mm: h * n alone passes 32 bits.
    const tab::TabGeometry geometry = A4Tab(10, 65535, 65534, tab::kNoShift);
    // The last tab ends at the lower space whatever the count, so it lies where tab 5 of 5 does.
    EXPECT_EQ(geometry.points[tab::kTabUpperOuter].y, 246700u);
    EXPECT_EQ(geometry.points[tab::kTabLowerOuter].y, 287000u);
}

TEST(TabGeometry, ConvertsLengthsToMicrometres) {
    struct Case {
        std::uint32_t value, unit, micrometres;
    };
    // The result is value * 1000 / unit, rounded to nearest: 2227005 in 1/10000 mm is 222700.5 and
    // becomes 222701, while 2227004 becomes 222700. A unit of 0 counts as 1, so 5 gives 5000.
    const Case cases[] = {
        {2227, 10, 222700}, {2227005, 10000, 222701}, {2227004, 10000, 222700}, {17, 1000, 17}, {5, 0, 5000},
        {3, 3, 1000}};
    for (const Case& c : cases) {
        EXPECT_EQ(tab::ToMicrometres(c.value, c.unit), c.micrometres) << c.value << " in 1/" << c.unit << " mm";
    }
}

TEST(TabGeometry, ScalesPointsRoundingHalvesAwayFromZero) {
    tab::TabGeometry geometry = A4Tab(10, 5, 2, tab::kNoShift);
    const tab::DeviceTabGeometry device = tab::ScaleTabGeometry(geometry, 0.01, 0.002, -10, 3);
    // 222700 * 0.01 = 2227, and the offset of -10 is added in pixels.
    EXPECT_EQ(device.points[tab::kTabUpperOuter].x, 2227 - 10);
    // 128350 * 0.002 = 256.7 rounds to 257.
    EXPECT_EQ(device.points[tab::kTabUpperOuter].y, 257 + 3);
    // 168650 * 0.002 = 337.3.
    EXPECT_EQ(device.points[tab::kTabLowerOuter].y, 337 + 3);
    EXPECT_EQ(device.offsetX, -10);
    EXPECT_EQ(device.offsetY, 3);
    EXPECT_DOUBLE_EQ(device.scaleY, 0.002);
    // Adding 0.5 and rounding down would give -2 here, so negative halves need their own
    // treatment.
    EXPECT_EQ(tab::RoundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(tab::RoundHalfAwayFromZero(2.5), 3);
}

}  // namespace
