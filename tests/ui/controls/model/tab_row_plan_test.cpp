/*
 * Checks the shapes planned for a table row that shows an entry or one of its sub-tabs: number,
 * icon, and the thick lines joining them. Each row is planned on its own from its layout and its
 * entry's place in the list, so lines of neighbouring rows must meet at the row edges. The trunk
 * runs down at the edge of the number column, x = 40, and the branch to the sub-tabs at x = 80.
 */
#include "ui/controls/model/tab_row_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using kestrum::PlanEntryRow;
using kestrum::PlanSubTabRow;
using kestrum::TabRowLayout;
using kestrum::TabRowShape;
using Kind = TabRowShape::Kind;

// Rows of 33 from y = 66: top 66, middle 82, bottom 99; number column 40,
// tab columns at 100 and 160, so the branch lies at 80.
TabRowLayout Layout() {
    TabRowLayout layout;
    layout.y = 66;
    layout.numberWidth = 40;
    layout.columnA = 100;
    layout.columnB = 160;
    return layout;
}

TabRowShape Line(int x1, int y1, int x2, int y2) { return {Kind::ThickLine, x1, y1, x2, y2, false}; }

// Compares whole shapes, so the order of a line's end points counts: a line drawn upwards does not
// match the same line drawn downwards.
bool Has(const std::vector<TabRowShape>& shapes, const TabRowShape& shape) {
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

// Counts upright thick lines at x whatever their length, so a missing or doubled trunk shows up.
int VerticalsAt(const std::vector<TabRowShape>& shapes, int x) {
    return static_cast<int>(std::count_if(shapes.begin(), shapes.end(), [x](const TabRowShape& s) {
        return s.kind == Kind::ThickLine && s.x1 == x && s.x2 == x;
    }));
}

TEST(TabRowPlan, TheBranchLiesBetweenTheNumbersAndTheFirstTabColumn) {
    EXPECT_EQ(Layout().BranchX(), 80);
    TabRowLayout narrow = Layout();
    narrow.columnA = 20;
    // With the first tab column at 20, inside the number column, the branch moves to 27.
    EXPECT_EQ(narrow.BranchX(), 40 - 33 + 20);
}

TEST(TabRowPlan, ASingleEntryWithoutSubEntriesDrawsNoTrunk) {
    // The 1 after the flag selects the second tab column: the line runs at mid-height to 160, and
    // the icon is centred there, from 150 to 170.
    const auto shapes = PlanEntryRow(Layout(), {true, true}, 0, 1, 0, false);
    EXPECT_EQ(shapes, (std::vector<TabRowShape>{{Kind::Number, 0, 66, 40, 99, false},
                                                Line(40, 82, 160, 82),
                                                {Kind::TabIcon, 150, 68, 170, 97, true}}));
}

TEST(TabRowPlan, TheTrunkRunsThroughTheRowsOfTheEntriesBetweenFirstAndLast) {
    struct Case {
        kestrum::TabEntryPlace place;
        std::vector<TabRowShape> trunk;
    };
    // The first entry's trunk starts at mid-height 82 and leaves at the bottom 99, one in between
    // runs from 66 to 99, and the last ends at 82.
    const Case cases[] = {{{true, false}, {Line(40, 82, 40, 99)}},
                          {{false, false}, {Line(40, 66, 40, 99)}},
                          {{false, true}, {Line(40, 66, 40, 82)}}};
    for (const Case& c : cases) {
        const auto shapes = PlanEntryRow(Layout(), c.place, 0, 0, 0, false);
        EXPECT_EQ(VerticalsAt(shapes, 40), 1);
        EXPECT_TRUE(Has(shapes, c.trunk.front())) << c.place.first << c.place.last;
    }
}

TEST(TabRowPlan, TabsBeforeThePageJoinTheEntryRowAtTheBranchGoingUp) {
    // Rows of the only entry with flag 1: its two sub-tabs above, then the
    // entry itself, a page sheet.
    TabRowLayout above = Layout();
    above.y = 0;
    const auto edgeRow = PlanSubTabRow(above, {true, true}, 1, 0, true);
    TabRowLayout between = Layout();
    between.y = 33;
    const auto innerRow = PlanSubTabRow(between, {true, true}, 1, 1, false);
    const auto entryRow = PlanEntryRow(Layout(), {true, true}, 1, 0, 1, true);

    // The three pieces form one branch: from the middle of the top row, 16, to its bottom 33,
    // through the next row to 66, and from the entry's middle 82 up to 66.
    EXPECT_TRUE(Has(edgeRow, Line(80, 16, 80, 33)));
    EXPECT_TRUE(Has(innerRow, Line(80, 33, 80, 66)));
    EXPECT_TRUE(Has(entryRow, Line(80, 82, 80, 66)));
    EXPECT_TRUE(Has(edgeRow, Line(80, 16, 100, 16)));
    EXPECT_TRUE(Has(innerRow, Line(80, 49, 160, 49)));
    EXPECT_TRUE(Has(innerRow, (TabRowShape{Kind::TabIcon, 150, 35, 170, 64, false})));
    // The entry's sheet sits halfway between trunk and branch, its line
    // reaching the branch.
    EXPECT_TRUE(Has(entryRow, Line(40, 82, 80, 82)));
    EXPECT_TRUE(Has(entryRow, (TabRowShape{Kind::SheetIcon, 50, 68, 70, 97, true})));
    // First entry with flag 1: no trunk above its page.
    EXPECT_EQ(VerticalsAt(edgeRow, 40), 0);
    EXPECT_EQ(VerticalsAt(entryRow, 40), 0);
}

TEST(TabRowPlan, TabsAfterTheLastPageEndTheBranchAtTheLastSubTab) {
    const auto edgeRow = PlanSubTabRow(Layout(), {false, true}, 2, 0, true);
    // With flag 2 the sub-tabs follow the page, so the branch comes from the row above and ends at
    // the middle of the last one.
    EXPECT_TRUE(Has(edgeRow, Line(80, 82, 80, 66)));
    EXPECT_EQ(VerticalsAt(edgeRow, 40), 0);
    const auto notLast = PlanSubTabRow(Layout(), {false, false}, 2, 0, true);
    // More entries follow here, so the trunk passes through the whole height of the sub-tab row.
    EXPECT_TRUE(Has(notLast, Line(40, 66, 40, 99)));
    // With flag 0 there are no sub-tabs, and the plan is empty.
    EXPECT_TRUE(PlanSubTabRow(Layout(), {false, false}, 0, 0, true).empty());
}

TEST(TabRowPlan, LinesToAColumnLeftOfTheListAreLeftOut) {
    TabRowLayout layout = Layout();
    layout.columnA = -30;
    const auto shapes = PlanEntryRow(layout, {true, true}, 0, 0, 0, false);
    // Not even the trunk or branch remains, so no thick line of any direction is counted.
    EXPECT_EQ(
        std::count_if(shapes.begin(), shapes.end(), [](const TabRowShape& s) { return s.kind == Kind::ThickLine; }), 0);
}

}  // namespace
