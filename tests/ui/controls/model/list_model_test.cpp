/*
 * Drives a list model without a window and checks sorting, selection, check toggles, editing
 * rules, column widths and repaints. Each test starts with a fresh list of two columns 60 wide,
 * and where cases of a table need a list of their own, the loop builds a local ListFixture for
 * each. The tests act on list, then read the result back by row index or from what host recorded.
 * The host's counters run on through a test, so several checks compare with a value saved just
 * before the step, or clear the record first.
 */
#include "ui/controls/model/list_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/controls/model/list_test_host.h"

namespace {

using kestrum::DwCcListCellEditable;
using kestrum::DwCcListCellKind;
using kestrum::DwCcListCompareMode;
using kestrum::DwCcListRowSet;
using kestrum::DwCcListSelectionMode;
using kestrum::kDeselectRow;
using kestrum::kSelectAndMakeCurrent;
using kestrum::kSelectRow;
using testing_support::ListFixture;
using Texts = std::vector<std::wstring>;

// Inherits the fixture, so tests use list and host as their own members; gtest builds a new object
// for each test, so no rows or counters carry over. The tested class has the same name in kestrum
// and therefore stays out of the using-declarations above.
class ListModel : public ::testing::Test, protected ListFixture {
protected:
    void SetUp() override { AddColumns(2, 60); }
    void AddRows(const Texts& texts) {
        for (const std::wstring& text : texts) AddRow(text);
    }
};

TEST_F(ListModel, TextSortIgnoresCaseAndKeepsEqualRowsInOrder) {
    AddRows({L"b", L"A", L"a", L"B"});
    list.SortByColumn(0, false, nullptr);
    EXPECT_EQ(Column0(), (Texts{L"A", L"a", L"b", L"B"}));
    // Descending order is not the ascending result reversed: that would give B, b, a, A. Equal
    // rows keep the order they had, so b stays before B and A before a.
    list.SortByColumn(0, true, nullptr);
    EXPECT_EQ(Column0(), (Texts{L"b", L"B", L"A", L"a"}));
    EXPECT_EQ(list.GetSortColumn(), 0);
    EXPECT_TRUE(list.IsSortDescending());
}

TEST_F(ListModel, NumberSortReadsTheLeadingNumber) {
    struct Case {
        DwCcListCompareMode mode;
        Texts sorted;
    };
    // As numbers, 9 comes before 10, "12 mm" counts as 12, and a text without a number comes
    // first. As text, the characters decide, so "10" comes before "9".
    const Case cases[] = {{DwCcListCompareMode::Number, {L"x", L"9", L"10", L"12 mm"}},
                          {DwCcListCompareMode::Text, {L"10", L"12 mm", L"9", L"x"}}};
    for (const Case& c : cases) {
        ListFixture fixture;
        fixture.AddColumns(1, 60);
        for (const wchar_t* text : {L"10", L"9", L"x", L"12 mm"}) fixture.AddRow(text);
        fixture.list.SetColumnCompareMode(0, c.mode);
        fixture.list.SortByColumn(0, false, nullptr);
        EXPECT_EQ(fixture.Column0(), c.sorted) << static_cast<int>(c.mode);
    }
}

TEST_F(ListModel, CheckBoxCellsSortBetweenTextKindsAndExpandersAndByState) {
    const DwCcListCellKind kinds[] = {DwCcListCellKind::Expander, DwCcListCellKind::CheckBox, DwCcListCellKind::Choice,
                                      DwCcListCellKind::CheckBox, DwCcListCellKind::Text};
    for (int row = 0; row < 5; ++row) {
        list.AppendRow(nullptr);
        // The texts run from "e" in row 0 down to "a" in row 4. By text alone the order would be
        // 4, 3, 2, 1, 0; row 2 ends up before row 3 because the kind is compared before the text.
        list.SetCellText(row, 0, std::wstring(1, static_cast<wchar_t>(L'e' - row)));
        list.SetCellKind(row, 0, kinds[row]);
        // The value keeps the row's first index, so the order after the sort can be read from the
        // values.
        list.SetRowValue(row, row);
    }
    list.SetCellChecked(1, 0, true);
    list.SortByColumn(0, false, nullptr);
    std::vector<std::int64_t> order;
    for (int row = 0; row < 5; ++row) order.push_back(list.GetRowValue(row));
    // Text "a" and choice "c" by text, then the unchecked and the checked
    // check box, then the expander.
    EXPECT_EQ(order, (std::vector<std::int64_t>{4, 2, 3, 1, 0}));
}

TEST_F(ListModel, ACustomLessThanSortsBothWays) {
    struct ByValue : kestrum::DwCcListCompareFunction {
        // A plain less-than that ignores the direction passed as the third argument; the model
        // itself turns the order round for a descending sort.
        bool operator()(const kestrum::DwCcListSortItem& a, const kestrum::DwCcListSortItem& b, bool) override {
            return a.value < b.value;
        }
    };
    // The new row's index, returned by AppendRow, is where the value goes, so rows 0, 1 and 2 hold
    // 2, 3 and 1.
    for (std::int64_t value : {2, 3, 1}) list.SetRowValue(list.AppendRow(nullptr), value);
    list.SetColumnCompareFunction(1, std::make_unique<ByValue>());
    list.SortByColumn(1, false, nullptr);
    EXPECT_EQ(list.GetRowValue(0), 1);
    EXPECT_EQ(list.GetRowValue(2), 3);
    list.SortByColumn(1, true, nullptr);
    EXPECT_EQ(list.GetRowValue(0), 3);
    EXPECT_EQ(list.GetRowValue(2), 1);
    // Custom mode keeps the function that was set; changing to a built-in mode, as below, drops
    // it, so it would have to be set again.
    list.SetColumnCompareMode(1, DwCcListCompareMode::Custom);
    EXPECT_NE(list.GetColumn(1)->compareFunction, nullptr);
    list.SetColumnCompareMode(1, DwCcListCompareMode::Number);
    EXPECT_EQ(list.GetColumn(1)->compareFunction, nullptr);
    EXPECT_EQ(list.GetColumn(1)->compareMode, DwCcListCompareMode::Number);
}

TEST_F(ListModel, SortingKeepsSelectionCurrentAnchorHiddenAndTrackedRowsOnTheirRows) {
    AddRows({L"d", L"c", L"b", L"a"});
    list.SelectRow(0, kSelectAndMakeCurrent, false);
    list.SelectRow(2, kSelectRow, false);
    list.ShowRow(1, false);
    // Row numbers the caller holds can be handed to the sort, which rewrites them in place: 3, the
    // row of "a", becomes 0.
    std::vector<int> tracked = {3};
    list.SortByColumn(0, false, &tracked);
    // An assertion that ends the test, because the row numbers checked below mean nothing in
    // another order.
    ASSERT_EQ(Column0(), (Texts{L"a", L"b", L"c", L"d"}));
    std::vector<int> selected;
    list.GetSelectedRows(selected);
    // The selection lists its rows in the order they were selected, not by index: "d" was first
    // and is now row 3, "b" was second and is now row 1.
    EXPECT_EQ(selected, (std::vector<int>{3, 1}));
    EXPECT_EQ(list.GetCurrentRow(), 3);
    EXPECT_EQ(list.GetAnchorRow(), 3);
    EXPECT_FALSE(list.IsRowShown(2));
    EXPECT_EQ(list.GetFirstRow(DwCcListRowSet::Hidden), 2);
    EXPECT_EQ(tracked, std::vector<int>{0});
}

TEST_F(ListModel, ACheckToggleOverSelectedRowsReachesEachEditableRowClickedRowFirst) {
    for (int row = 0; row < 4; ++row) {
        list.AppendRow(nullptr);
        list.SetCellKind(row, 1, DwCcListCellKind::CheckBox);
    }
    list.SelectRow(0, kSelectRow, false);
    list.SelectRow(3, kSelectRow, false);
    list.SelectRow(2, kSelectRow, false);
    list.ToggleCheckCell(3, 1);
    // The clicked row 3 is reported before rows 0 and 2; row 1 is not selected and stays as it
    // was.
    EXPECT_EQ(host.toggled, (std::vector<std::pair<int, int>>{{3, 1}, {0, 1}, {2, 1}}));
    for (int row : {0, 2, 3}) EXPECT_TRUE(list.IsCellChecked(row, 1)) << row;
    EXPECT_FALSE(list.IsCellChecked(1, 1));

    // A read-only row is passed over; all get the clicked cell's new state.
    host.toggled.clear();
    list.SetCellEditable(0, 1, DwCcListCellEditable::ReadOnly);
    // Row 2 now differs from the clicked row 3, which is still checked. The click clears row 3,
    // and row 2 is set to the same state, not flipped, so it stays unchecked but is reported
    // again.
    list.SetCellChecked(2, 1, false);
    list.ToggleCheckCell(3, 1);
    EXPECT_EQ(host.toggled, (std::vector<std::pair<int, int>>{{3, 1}, {2, 1}}));
    EXPECT_FALSE(list.IsCellChecked(3, 1));
    EXPECT_FALSE(list.IsCellChecked(2, 1));
    EXPECT_TRUE(list.IsCellChecked(0, 1));
}

TEST_F(ListModel, AToggleFromAToggleHandlerWorksOnItsOwnRowOnly) {
    for (int row = 0; row < 3; ++row) {
        list.AppendRow(nullptr);
        list.SetCellKind(row, 1, DwCcListCellKind::CheckBox);
        list.SelectRow(row, kSelectRow, false);
    }
    // Answers row 0 alone, so the nested toggle of row 1 does not set off another. Its column 0
    // tells it apart in the record from the outer toggle in column 1.
    host.onToggle = [&](int row, int) {
        if (row == 0) list.ToggleCheckCell(1, 0);
    };
    list.ToggleCheckCell(0, 1);
    // The nested toggle reports {1, 0} and leaves the other selected rows alone, though all three
    // are selected; then the outer one goes on with rows 1 and 2.
    EXPECT_EQ(host.toggled, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 1}, {2, 1}}));
}

TEST_F(ListModel, SelectionFollowsTheSelectionMode) {
    AddRows({L"0", L"1", L"2", L"3", L"4"});
    for (int row : {3, 1, 4}) list.SelectRow(row, kSelectRow, false);
    EXPECT_EQ(host.selectionEvents, 3);
    list.SetSelectionMode(DwCcListSelectionMode::Single);
    std::vector<int> selected;
    list.GetSelectedRows(selected);
    // Of several selected rows, single selection keeps the one selected first, here 3, and not the
    // lowest index. Dropping the others counts as one event.
    EXPECT_EQ(selected, std::vector<int>{3});
    EXPECT_EQ(host.selectionEvents, 4);

    list.SelectRow(2, kSelectRow, false);
    selected.clear();
    list.GetSelectedRows(selected);
    EXPECT_EQ(selected, std::vector<int>{2});

    list.SetSelectionMode(DwCcListSelectionMode::Multiple);
    list.SelectRow(4, kSelectRow, false);
    const int events = host.selectionEvents;
    // Row -1 stands for all rows, but it takes effect only when the last argument is true; with
    // false the two selected rows, 2 and 4, stay.
    list.SelectRow(-1, kDeselectRow, false);
    EXPECT_EQ(list.GetRowCount(DwCcListRowSet::Selected), 2);
    const int repaints = host.repaints;
    list.SelectRow(-1, kDeselectRow, true);
    EXPECT_EQ(list.GetRowCount(DwCcListRowSet::Selected), 0);
    // Clearing two rows at once gives one event and one repaint, not one for each row.
    EXPECT_EQ(host.selectionEvents, events + 1);
    EXPECT_EQ(host.repaints, repaints + 1);

    list.DisableRow(1);
    list.SelectRow(1, kSelectRow, false);
    EXPECT_FALSE(list.IsRowSelected(1));
    // Without a selection mode there is neither a selected nor a current row.
    list.SetSelectionMode(DwCcListSelectionMode::None);
    list.SelectRow(0, kSelectRow, false);
    EXPECT_EQ(list.GetRowCount(DwCcListRowSet::Selected), 0);
    EXPECT_EQ(list.GetCurrentRow(), -1);
}

TEST_F(ListModel, MovingTheCurrentRowSelectsAsKeysAndClicksDo) {
    using kestrum::ListMoveMode;
    AddRows({L"0", L"1", L"2", L"3", L"4"});
    list.MoveCurrentRow(1, false, false, ListMoveMode::Click);
    // The first flag extends the selection from the anchor, which the click left at row 1, to the
    // target row 3; the anchor stays where it is.
    list.MoveCurrentRow(3, true, false, ListMoveMode::Keyboard);
    std::vector<int> selected;
    list.GetSelectedRows(selected);
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetAnchorRow(), 1);

    // The second flag moves the current row without touching the selection, so the three rows stay
    // selected. Space with the same flag then toggles the row it is on.
    list.MoveCurrentRow(4, false, true, ListMoveMode::Keyboard);
    EXPECT_EQ(list.GetCurrentRow(), 4);
    EXPECT_EQ(list.GetRowCount(DwCcListRowSet::Selected), 3);
    list.MoveCurrentRow(4, false, true, ListMoveMode::Space);
    EXPECT_TRUE(list.IsRowSelected(4));
    list.MoveCurrentRow(4, false, true, ListMoveMode::Space);
    EXPECT_FALSE(list.IsRowSelected(4));
    // With neither flag set, the move replaces the whole selection by the target row.
    list.MoveCurrentRow(0, false, false, ListMoveMode::Keyboard);
    selected.clear();
    list.GetSelectedRows(selected);
    EXPECT_EQ(selected, std::vector<int>{0});
}

TEST_F(ListModel, DeletingAndHidingRowsKeepsTheIndicesRight) {
    AddRows({L"0", L"1", L"2", L"3"});
    list.SelectRow(1, kSelectRow, false);
    list.SelectRow(3, kSelectRow, false);
    const int events = host.selectionEvents;
    list.DeleteRow(1);
    EXPECT_EQ(host.selectionEvents, events + 1);
    std::vector<int> selected;
    list.GetSelectedRows(selected);
    // Rows behind the deleted one move up, and the selection follows: the selected row 3 is now
    // row 2. Losing the selected row 1 gave one event.
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(Column0(), (Texts{L"0", L"2", L"3"}));

    // Hiding the current row moves it to the next shown row, at the end to
    // the one before; a hidden selected row leaves the selection.
    list.SetCurrentRow(1, true);
    list.ShowRow(1, false);
    EXPECT_EQ(list.GetCurrentRow(), 2);
    // Row 1 was current but not selected, so hiding it raises no selection event; hiding the
    // selected row 2 below does.
    EXPECT_EQ(host.selectionEvents, events + 1);
    list.ShowRow(2, false);
    EXPECT_EQ(list.GetCurrentRow(), 0);
    EXPECT_EQ(list.GetRowCount(DwCcListRowSet::Selected), 0);
    EXPECT_EQ(host.selectionEvents, events + 2);
    EXPECT_EQ(list.GetRowCount(DwCcListRowSet::Shown), 1);
    // The search starts behind the row passed in and overwrites it with the row found: from 1,
    // itself hidden, it goes on to 2.
    int row = 1;
    EXPECT_TRUE(list.GetNextRow(row, DwCcListRowSet::Hidden));
    EXPECT_EQ(row, 2);
    list.ShowRow(1, true);
    EXPECT_EQ(list.GetLastRow(DwCcListRowSet::Shown), 1);
}

TEST_F(ListModel, CellsComeFromTheColumnDefaultsUntilSet) {
    list.AppendRow(nullptr);
    list.SetColumnDefaultCellKind(1, DwCcListCellKind::Choice);
    // The cell was never set, so it shows the default given to its column, even though the row was
    // appended before the default.
    EXPECT_EQ(list.GetCellKind(0, 1), DwCcListCellKind::Choice);
    EXPECT_EQ(list.GetCellKind(0, 0), DwCcListCellKind::None);
    list.SetCellText(0, 0, L"x");
    EXPECT_EQ(list.GetCellKind(0, 0), DwCcListCellKind::Text);
    // Setting the kind to None also discards the text.
    list.SetCellKind(0, 0, DwCcListCellKind::None);
    EXPECT_EQ(list.GetCellText(0, 0), L"");

    list.SetCellKind(0, 0, DwCcListCellKind::Expander);
    // A row has one expander at most: giving it to column 1 turns the earlier one in column 0 back
    // to None.
    list.SetCellKind(0, 1, DwCcListCellKind::Expander);
    EXPECT_EQ(list.GetCellKind(0, 0), DwCcListCellKind::None);
    EXPECT_EQ(list.FindExpanderColumn(0), 1);
    // The expander's checked state is the row's expanded state. Column -1 lets the list find the
    // expander, and an expander in a hidden column does not count as expanded.
    list.SetCellChecked(0, 1, true);
    EXPECT_TRUE(list.IsRowExpanded(0, -1));
    list.ShowColumn(1, false);
    EXPECT_FALSE(list.IsRowExpanded(0, 1));

    list.SetColumnEditable(0, false);
    EXPECT_FALSE(list.IsCellEditable(0, 0));
    // A cell's own setting overrides that of its column.
    list.SetCellEditable(0, 0, DwCcListCellEditable::Editable);
    EXPECT_TRUE(list.IsCellEditable(0, 0));

    const int marker = list.AppendColumn(L"", kestrum::DwCcListAlignment::Left, true);
    list.SetCellText(0, marker, L"ignored");
    EXPECT_EQ(list.GetCellText(0, marker), L"");
    // An index without a column counts as a marker column, so IsMarkerColumn returning true does
    // not prove that the column exists.
    EXPECT_TRUE(list.IsMarkerColumn(99));
    EXPECT_FALSE(list.IsCellEditable(0, marker));
}

TEST_F(ListModel, EditorCellsAreEditableOnSelectedRowsOrBehindAnActiveMarkerColumn) {
    struct Case {
        DwCcListCellKind kind;
        bool selected;
        DwCcListSelectionMode mode;
        bool canEdit;
    };
    // Three of these kinds have an editor; Text and CheckBox cannot be edited even in a selected
    // row. With selection mode None a row need not be selected, as the third case shows.
    const Case cases[] = {
        {DwCcListCellKind::ListEditedText, true, DwCcListSelectionMode::Multiple, true},
        {DwCcListCellKind::Choice, false, DwCcListSelectionMode::Multiple, false},
        {DwCcListCellKind::OwnerEditedText, false, DwCcListSelectionMode::None, true},
        {DwCcListCellKind::Text, true, DwCcListSelectionMode::Multiple, false},
        {DwCcListCellKind::CheckBox, true, DwCcListSelectionMode::Multiple, false},
    };
    for (const Case& c : cases) {
        ListFixture fixture;
        fixture.AddColumns(2, 40);
        fixture.list.AppendRow(nullptr);
        fixture.list.SetCellKind(0, 1, c.kind);
        if (c.selected) fixture.list.SelectRow(0, kSelectRow, false);
        fixture.list.SetSelectionMode(c.mode);
        // The distance from the start of the table gives the number of the failing case.
        EXPECT_EQ(fixture.list.CanEditCell(0, 1), c.canEdit) << static_cast<int>(&c - cases);
    }

    ListFixture marked;
    marked.list.AppendColumn(L"", kestrum::DwCcListAlignment::Left, true);
    marked.AddColumns(1, 40);
    marked.list.AppendRow(nullptr);
    marked.list.SetCellKind(0, 1, DwCcListCellKind::Choice);
    // A visible marker column in front makes the cell editable without a selected row, since none
    // is selected here. A read-only cell stays closed all the same.
    EXPECT_TRUE(marked.list.IsActiveMarkerColumn(0));
    EXPECT_TRUE(marked.list.CanEditCell(0, 1));
    marked.list.SetCellEditable(0, 1, DwCcListCellEditable::ReadOnly);
    EXPECT_FALSE(marked.list.CanEditCell(0, 1));
    marked.list.ShowColumn(0, false);
    EXPECT_FALSE(marked.list.IsActiveMarkerColumn(0));
}

TEST_F(ListModel, ColumnWidthsFitHeaderAndCells) {
    list.ShowHeader();
    AddRow(L"twelve chars");
    list.SetCellKind(list.AppendRow(nullptr), 1, DwCcListCellKind::CheckBox);
    struct Case {
        int column;
        std::int64_t request;
        int width;
    };
    // Labels "C0", "C1" are 14 wide plus 2 x 4 plus 10 for the sort arrow
    // of a header that sorts; texts 7 per character plus 2 x 4; a check
    // box 14 plus 2 x 4.
    const Case cases[] = {{0, -1, 84 + 8}, {0, -2, 32}, {1, -1, 32}, {1, 33, 33}};
    for (const Case& c : cases) {
        list.SetColumnWidth(c.column, c.request);
        EXPECT_EQ(list.GetColumnWidth(c.column), c.width) << c.column << " " << c.request;
        // The request is kept as it was made, so -1 can still be told from a fixed width of the
        // same size.
        EXPECT_EQ(list.GetColumn(c.column)->requestedWidth, c.request);
    }
    list.SetHeaderSortEnabled(false);
    list.SetColumnWidth(1, -1);
    EXPECT_EQ(list.GetColumnWidth(1), 22) << "a header that does not sort needs no room for the arrow";
    const int marker = list.AppendColumn(L"M", kestrum::DwCcListAlignment::Left, true);
    list.SetColumnWidth(marker, -1);
    EXPECT_EQ(list.GetColumnWidth(marker), 20);
    EXPECT_FALSE(list.GetColumn(marker)->resizable);
}

TEST_F(ListModel, TwoGuardsOnOneListRepaintOnceAfterTheSecondIsReleased) {
    AddRows({L"0", L"1"});
    const int repaints = host.repaints;
    {
        kestrum::DwCcListCtrlUpdateGuard outer(&list);
        {
            kestrum::DwCcListCtrlUpdateGuard inner;
            // Resetting a guard twice to the same list must not leave a second hold behind, or the
            // repaint after the outer guard would not come.
            inner.Reset(&list);
            inner.Reset(&list);
            for (int row = 0; row < 50; ++row) AddRow(L"more");
            list.SortByColumn(0, true, nullptr);
            list.SetCellText(3, 1, L"changed");
        }
        EXPECT_EQ(host.repaints, repaints);
        // The model's own scroll range is up to date while repaints are held back: 2 rows plus 50.
        EXPECT_EQ(list.ScrollRangeSize(kestrum::ListOrientation::Vertical), 52);
    }
    EXPECT_EQ(host.repaints, repaints + 1);
    EXPECT_EQ(host.bars[1].range, 52);
}

}  // namespace

namespace {

// A row's own text colour is kept per row, repaints the row only when it
// changes, and a row that does not exist has none.
TEST_F(ListModel, KeepsARowsTextColourAndRepaintsWhenItChanges) {
    AddRows({L"a", L"b"});
    const kestrum::ListColour red{255, 0, 0, 255, true};
    EXPECT_FALSE(list.GetRowTextColour(1).valid);
    const int before = host.repaints;
    list.SetRowTextColour(1, red);
    EXPECT_EQ(list.GetRowTextColour(1), red);
    EXPECT_FALSE(list.GetRowTextColour(0).valid);
    const int afterChange = host.repaints;
    // Asks for more repaints, not an exact number, which the model is free to choose.
    EXPECT_GT(afterChange, before);
    list.SetRowTextColour(1, red);
    EXPECT_EQ(host.repaints, afterChange) << "the same colour changes nothing";
    // An empty colour is not valid and takes the row's own colour away.
    list.SetRowTextColour(1, {});
    EXPECT_FALSE(list.GetRowTextColour(1).valid);
    // Row 7 does not exist; setting its colour is ignored and adds no row.
    list.SetRowTextColour(7, red);
    EXPECT_FALSE(list.GetRowTextColour(7).valid);
}

}  // namespace
