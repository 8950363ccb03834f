/*
 * Checks where rows and columns of the list lie, which of them a point hits, and how scrolling
 * moves them. The fixture supplies the list and a host whose client size, glyph setting and scroll
 * bars the tests set or read directly. The list works out positions from column widths, row
 * heights and its first visible row, then reports them to the host's bars, where index 0 is
 * horizontal and 1 vertical.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/controls/model/list_test_host.h"
#include "ui/controls/model/list_model.h"

namespace {

using kestrum::DwCcListCellKind;
using kestrum::ListOrientation;
using kestrum::ListScrollKind;
using testing_support::ListFixture;

// A header of 24, two resizable columns of 60 and plain rows of 13 + 6.
class ListGeometry : public ::testing::Test, protected ListFixture {
protected:
    // Later numbers rest on this layout: rows start at y 24 and are 19 high, the columns end at x
    // 120, and the client ends at y 200. Nine rows fit whole, since 24 + 9 * 19 is 195, and a
    // tenth is cut.
    void SetUp() override {
        list.ShowHeader();
        AddColumns(2, 60);
        for (int row = 0; row < 20; ++row) AddRow(L"row");
    }
};

TEST_F(ListGeometry, RowsAreHitBetweenTheirBorders) {
    struct Case {
        int x;
        int y;
        bool anywhere;
        int row;
    };
    // Row 0 covers y 24 to 42. The cut row 9 is still hit at 199, but 200 lies outside the client.
    // Right of the columns, from x 120, a row is hit when anywhere is true.
    const Case cases[] = {
        {10, 23, true, -1},  {10, 24, true, 0},  {10, 42, true, 0},   {10, 43, true, 1},    {10, 199, true, 9},
        {10, 200, true, -1}, {-1, 30, true, -1}, {119, 30, false, 0}, {120, 30, false, -1}, {120, 30, true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(list.RowAtY(c.x, c.y, c.anywhere), c.row) << c.x << "," << c.y;
    list.SetLastColumnStretch(true);
    // The stretched last column now reaches x 250, so the point lies within the columns.
    EXPECT_EQ(list.RowAtY(250, 30, false), 0);
    list.ScrollToRow(3);
    EXPECT_EQ(list.RowAtY(10, 24, true), 3);
}

TEST_F(ListGeometry, ColumnsAreHitWithResizeZonesAtTheirBorders) {
    struct Case {
        int x;
        int column;
        bool inResizeZone;
    };
    // The zone reaches from 4 pixels before a border to 3 behind it, 56 to 63 for the border at
    // 60, and belongs to the column on its left. That is why 63 still answers column 0.
    const Case cases[] = {{0, 0, false},  {55, 0, false}, {56, 0, true},   {59, 0, true},
                          {60, 0, true},  {63, 0, true},  {64, 1, false},  {115, 1, false},
                          {116, 1, true}, {123, 1, true}, {124, -1, false}};
    for (const Case& c : cases) {
        bool inZone = false;
        EXPECT_EQ(list.ColumnAtX(c.x, inZone), c.column) << c.x;
        EXPECT_EQ(inZone, c.inResizeZone) << c.x;
    }
    bool inZone = false;
    list.SetLastColumnStretch(true);
    EXPECT_EQ(list.ColumnAtX(250, inZone), 1);

    // A fixed column's border belongs to it only up to its edge.
    list.SetColumnFixedWidth(0);
    EXPECT_EQ(list.ColumnAtX(60, inZone), 1);
    EXPECT_FALSE(inZone);
    EXPECT_EQ(list.ColumnAtX(58, inZone), 0);
    EXPECT_TRUE(inZone);
}

// Column 1 starts and ends at x 60, so it has no area of its own to hit. The pixels just behind
// the border answer for it, which lets it be dragged open again; column 2 answers from beyond the
// zone.
TEST_F(ListGeometry, AZeroWidthColumnIsGrabbedAtTheBorderBeforeIt) {
    list.SetColumnWidth(1, 0);
    list.AppendColumn(L"C2", kestrum::DwCcListAlignment::Left, false);
    list.SetColumnWidth(2, 50);
    bool inZone = false;
    EXPECT_EQ(list.ColumnAtX(61, inZone), 1);
    EXPECT_TRUE(inZone);
    EXPECT_EQ(list.ColumnAtX(70, inZone), 2);
    EXPECT_FALSE(inZone);
}

TEST_F(ListGeometry, TheHeaderAnswersOnlyInsideItsBand) {
    bool inZone = false;
    EXPECT_EQ(list.HeaderColumnAt(70, 10, inZone), 1);
    EXPECT_EQ(list.HeaderColumnAt(70, 24, inZone), -1);
    // Starting from 0 shows that HitTest really writes -1 to both when the point is in the header.
    int row = 0;
    int column = 0;
    list.HitTest(70, 10, row, column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    list.HitTest(70, 30, row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
}

TEST_F(ListGeometry, RowHeightsFollowTheFirstEditedOrCheckCell) {
    struct Case {
        std::vector<DwCcListCellKind> kinds;
        bool themed;
        int height;
    };
    // The first such cell decides, not the tallest: a choice before a check box gives 23, but a
    // check box before an edited cell keeps the row at 19.
    const Case cases[] = {
        {{DwCcListCellKind::Text}, true, 19},
        {{DwCcListCellKind::Text, DwCcListCellKind::ListEditedText}, true, 23},
        {{DwCcListCellKind::Choice, DwCcListCellKind::CheckBox}, true, 23},
        {{DwCcListCellKind::CheckBox, DwCcListCellKind::OwnerEditedText}, true, 19},
        {{DwCcListCellKind::Expander}, true, 19},
        {{DwCcListCellKind::Expander}, false, 19},
    };
    for (const Case& c : cases) {
        // A separate fixture per case, so neither the glyph setting nor the columns carry over.
        ListFixture fixture;
        fixture.host.themedGlyphs = c.themed;
        fixture.AddColumns(static_cast<int>(c.kinds.size()), 40);
        const int row = fixture.list.AppendRow(nullptr);
        for (std::size_t column = 0; column < c.kinds.size(); ++column) {
            fixture.list.SetCellKind(row, static_cast<int>(column), c.kinds[column]);
        }
        EXPECT_EQ(fixture.list.GetRowHeight(row), c.height) << static_cast<int>(&c - cases);
    }
    EXPECT_EQ(list.GetMetric(14), 18);
    // The setting is read when the metric is asked for: the same list answers 18 and then 9
    // without being told of the change.
    host.themedGlyphs = false;
    EXPECT_EQ(list.GetMetric(14), 9);
    EXPECT_EQ(list.GetMetric(15), 4);
}

TEST_F(ListGeometry, ScrollingToTheEndLeavesTheLastRowAtTheBottom) {
    EXPECT_EQ(list.GetLastVisibleRow(), 8);
    // -1 stands for the last row. Nine whole rows fit, so the first visible one is 20 - 9 = 11.
    EXPECT_EQ(list.ScrollToRow(-1), 11);
    EXPECT_EQ(list.GetLastVisibleRow(), 19);
    kestrum::ListRect rect;
    ASSERT_TRUE(list.GetRowRect(19, rect));
    EXPECT_EQ(rect.Bottom(), 24 + 9 * 19);
    EXPECT_EQ(host.bars[1].position, 11);
    // The bar counts in rows: the thumb is the nine that fit and the range all twenty.
    EXPECT_EQ(host.bars[1].thumb, 9);
    EXPECT_EQ(host.bars[1].range, 20);

    list.ScrollWin(ListOrientation::Vertical, ListScrollKind::Top, 0);
    EXPECT_TRUE(list.ScrollLines(3));
    EXPECT_EQ(list.GetFirstVisibleRow(), 3);
    // The scroll calls answer whether the list moved.
    EXPECT_FALSE(list.ScrollLines(0));
    list.ScrollToRow(0);
    // A page is the nine whole rows, from row 0 to row 9.
    EXPECT_TRUE(list.ScrollPages(1));
    EXPECT_EQ(list.GetFirstVisibleRow(), 9);
    EXPECT_TRUE(list.ScrollPages(-1));
    EXPECT_EQ(list.GetFirstVisibleRow(), 0);
    // Scrolls just far enough to put row 15 at the bottom: 15 - 8 = 7. Row 10 is then in view
    // already, hence false below.
    EXPECT_TRUE(list.EnsureRowVisible(15));
    EXPECT_EQ(list.GetFirstVisibleRow(), 7);
    EXPECT_EQ(list.GetLastVisibleRow(), 15);
    EXPECT_FALSE(list.EnsureRowVisible(10));
    list.ScrollWin(ListOrientation::Vertical, ListScrollKind::Bottom, 0);
    EXPECT_EQ(list.GetFirstVisibleRow(), 11);
}

TEST_F(ListGeometry, DraggingTheThumbCountsOnlyShownRows) {
    for (int row = 1; row <= 5; ++row) list.ShowRow(row, false);
    // The thumb position counts shown rows from 0. With 1 to 5 hidden these are 0, 6, 7, so
    // position 2 is row 7. The range falls to 15 for the same reason, and a line up from row 6
    // goes straight to 0.
    list.ScrollWin(ListOrientation::Vertical, ListScrollKind::ThumbTrack, 2);
    EXPECT_EQ(list.GetFirstVisibleRow(), 7);
    EXPECT_EQ(host.bars[1].position, 2);
    EXPECT_EQ(host.bars[1].range, 15);
    list.ScrollWin(ListOrientation::Vertical, ListScrollKind::LineUp, 0);
    EXPECT_EQ(list.GetFirstVisibleRow(), 6);
    list.ScrollWin(ListOrientation::Vertical, ListScrollKind::LineUp, 0);
    EXPECT_EQ(list.GetFirstVisibleRow(), 0);
}

TEST_F(ListGeometry, HorizontalScrollingStaysWithinTheColumns) {
    host.clientWidth = 100;
    // The width was changed on the host directly, so the list has to be told to work out its range
    // again. Columns of 120 in a client of 100 leave 20 to scroll.
    list.UpdateHorizontalScrollRange();
    struct Case {
        ListScrollKind kind;
        int position;
    };
    // The cases run on from one another: 0, 1, 20, 19, 0, 20, 0. A page down from 1 would go past
    // the end and stops at 20.
    const Case cases[] = {{ListScrollKind::LineDown, 1}, {ListScrollKind::PageDown, 20}, {ListScrollKind::LineUp, 19},
                          {ListScrollKind::PageUp, 0},   {ListScrollKind::Bottom, 20},   {ListScrollKind::Top, 0}};
    for (const Case& c : cases) {
        list.ScrollWin(ListOrientation::Horizontal, c.kind, 0);
        EXPECT_EQ(host.bars[0].position, c.position) << static_cast<int>(c.kind);
    }
    list.ScrollWin(ListOrientation::Horizontal, ListScrollKind::ThumbTrack, 15);
    kestrum::ListRect cell;
    ASSERT_TRUE(list.GetCellRect(0, 1, cell));
    // Column 1 starts at 60 in the content and 15 is scrolled away, leaving 45. Hit testing has to
    // add the 15 back: x 44 is content 59, still column 0.
    EXPECT_EQ(cell.x, 45);
    bool inZone = false;
    EXPECT_EQ(list.ColumnAtX(44, inZone), 0);
}

}  // namespace
