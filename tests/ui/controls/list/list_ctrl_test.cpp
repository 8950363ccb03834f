// The list control as a window: created from XRC, painted with hot glyphs
// under the mouse, scrolled by its scroll bar and the wheel, and raising
// its check and selection events; a screenshot is saved as an artefact.
#include "ui/controls/list/list_ctrl.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

using kestrum::DwCcListCellKind;
using kestrum::DwCcListCtrl;
using kestrum::DwCcListRowSet;
using testing_support::ControlFrame;
using testing_support::Settle;

// The sizer item has proportion 1 and wxEXPAND, so the list follows the panel's size and 440,300
// is no more than a starting size. The style names two borders; the first test checks which of
// them the created list keeps.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="ListPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <option>1</option>
        <flag>wxEXPAND</flag>
        <object class="DwCcListCtrl" name="LIST"><style>wxDOUBLE_BORDER|wxBORDER_SUNKEN</style>
          <size>440,300</size></object>
      </object>
    </object>
  </object>
</resource>
)";

// These values are passed as column indices, so their order must match the order of the
// AppendColumn calls in SetUp.
enum Column { kName, kUse, kTray };

class ListCtrl : public ControlFrame {
protected:
    // Loads the panel, then the columns, then the rows, because each row sets cells in all three
    // columns. An ASSERT failure here ends the setup before a null list is used.
    void SetUp() override {
        wxPanel* loaded = LoadXrcPanel("XRC/list_ctrl_test", kDocument, "ListPanel");
        ASSERT_NE(loaded, nullptr);
        list = wxDynamicCast(loaded->FindWindow("LIST"), DwCcListCtrl);
        ASSERT_NE(list, nullptr);
        list->AppendColumn("Name");
        list->AppendColumn("Use", kestrum::DwCcListAlignment::Centre);
        list->AppendColumn("Tray");
        list->SetColumnDefaultCellKind(kUse, DwCcListCellKind::CheckBox);
        list->SetChoiceButtonMode(kestrum::DwCcListChoiceButtonMode::AlwaysPlainText);
        // The guard lives until SetUp returns, so it is held while the rows are filled, the
        // columns are fitted and the frame is shown.
        kestrum::DwCcListCtrlUpdateGuard guard(list);
        // Rows 0, 10, 20 and 30 become groups with an expander; the others are papers. The Use box
        // starts checked where the row divides by three, so rows 3 and 6 are on while 1, 2 and 4
        // are off. The toggle tests rely on this mixture.
        for (int row = 0; row < 40; ++row) {
            list->AppendRow(nullptr);
            list->SetCellText(row, kName,
                              row % 10 == 0 ? wxString::Format("Group %d", row / 10)
                                            : wxString::Format("Paper of a rather long name %d", row));
            if (row % 10 == 0) list->SetCellKind(row, kName, DwCcListCellKind::Expander);
            list->SetCellKind(row, kUse, DwCcListCellKind::CheckBox);
            list->SetCellChecked(row, kUse, row % 3 == 0);
            list->SetCellKind(row, kTray, DwCcListCellKind::Choice);
            list->SetCellText(row, kTray, "Tray 2");
        }
        // The checked state of an expander cell is its expanded state: the key test finds row 0
        // expanded at the start because of this line.
        list->SetCellChecked(0, kName, true);
        list->FitAllColumns();
        // Set after the fit, so that the name column stands at 150 whatever its texts would need.
        // The border and header tests count on that width.
        list->SetColumnWidth(kName, 150);
        frame->SetClientSize(460, 320);
        loaded->SetSize(frame->GetClientSize());
        frame->Show();
        Settle();
    }

    // Moves the frame so that the pointer rests on the centre of the cell.
    void PutPointerOn(int row, int column) {
        kestrum::ListRect cell;
        ASSERT_TRUE(list->GetCellRect(row, column, cell));
        const wxPoint centre = list->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
        // The pointer stays where it is and the frame travels under it by the difference. With the
        // pointer at (500, 400) and the cell's centre at (300, 250), the frame moves by (200,
        // 150).
        frame->Move(frame->GetPosition() + (wxGetMousePosition() - centre));
        Settle();
        // The window manager may place a frame elsewhere than asked, so the result is checked. A
        // failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_EQ(list->ScreenToClient(wxGetMousePosition()),
                  wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    }

    // Hands the event straight to the list's handler, which has run when this returns. The real
    // pointer does not move, so tests that depend on where it rests use PutPointerOn instead. The
    // point is in the list's client coordinates.
    void SendMouse(wxEventType type, wxPoint at, bool shift = false, bool ctrl = false) {
        wxMouseEvent event(type);
        event.SetEventObject(list);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_shiftDown = shift;
        event.m_controlDown = ctrl;
        list->GetEventHandler()->ProcessEvent(event);
    }
    void Click(wxPoint at, bool shift = false, bool ctrl = false) {
        SendMouse(wxEVT_LEFT_DOWN, at, shift, ctrl);
        SendMouse(wxEVT_LEFT_UP, at, shift, ctrl);
    }
    // A function that returns a value cannot use ASSERT, so a cell without a rectangle is reported
    // by EXPECT and the test continues with whatever the rectangle holds.
    wxPoint CellCentre(int row, int column) {
        kestrum::ListRect cell;
        EXPECT_TRUE(list->GetCellRect(row, column, cell));
        return {cell.x + cell.width / 2, cell.y + cell.height / 2};
    }
    // A column starting at 0 and 150 wide gives x = 75, well away from the borders, so a click
    // here sorts and does not start a resize.
    wxPoint HeaderCentre(int column) {
        return {list->GetColumnLeft(column) + list->GetColumnWidth(column) / 2, list->GetHeaderHeight() / 2};
    }
    // Sends the key-down event alone, with no character or key-up event after it, so the list has
    // to act on the key-down.
    void Press(int key, bool shift = false, bool ctrl = false) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(list);
        event.m_keyCode = key;
        event.m_shiftDown = shift;
        event.m_controlDown = ctrl;
        list->GetEventHandler()->ProcessEvent(event);
    }
    // Keeps the order the list reports. Tests that select 4, 2, 6 expect exactly that sequence, so
    // sorting here would break them.
    std::vector<int> Selected() {
        std::vector<int> rows;
        list->GetSelectedRows(rows);
        return rows;
    }
    // Records the rows of the check events.
    std::vector<std::int64_t>& RecordToggles() {
        // The caller gets a reference to the fixture's vector, which keeps growing with later
        // toggles. Call it once in a test: a second Bind would record each row twice.
        list->Bind(kestrum::EVT_DWCC_LIST_CHECK_TOGGLED,
                   [this](kestrum::DwCcListCtrlEvent& event) { toggledRows.push_back(event.GetRow()); });
        return toggledRows;
    }

    // Refresh only marks the window as dirty; Update paints it at once, so state that is set
    // during painting is current afterwards.
    void Repaint() {
        list->Refresh();
        list->Update();
        Settle();
    }

    // Belongs to its parent window, which destroys it; the fixture only points to it.
    DwCcListCtrl* list = nullptr;
    std::vector<std::int64_t> toggledRows;
};

TEST_F(ListCtrl, XrcCreatesTheListWithHeaderGridLinesAndItsOwnBorder) {
    const long style = list->GetWindowStyleFlag();
    // In wxWidgets wxBORDER_THEME and wxDOUBLE_BORDER are the same bit, so of the two borders the
    // document names, the sunken one is dropped and the other stays.
    EXPECT_EQ(style & wxBORDER_SUNKEN, 0);
    // The flags have different types, an enum and plain integers, so each is converted to long to
    // form one initializer list.
    for (long bit : {long{wxBORDER_THEME}, long{wxVSCROLL}, long{wxHSCROLL}, long{wxWANTS_CHARS}}) {
        EXPECT_NE(style & bit, 0) << bit;
    }
    EXPECT_EQ(list->GetBackgroundStyle(), wxBG_STYLE_PAINT);
    EXPECT_TRUE(list->IsHeaderShown());
    EXPECT_TRUE(list->HasGridLines());
    EXPECT_GE(list->GetHeaderHeight(), 24);
    EXPECT_EQ(list->GetColumnWidth(kName), 150);
}

TEST_F(ListCtrl, TheScrollBarsFollowRowsAndColumnsAndScrollTheList) {
    const int lastVisible = list->GetLastVisibleRow();
    ASSERT_GT(lastVisible, 0);
    // The vertical bar counts rows, the horizontal one pixels. The first visible row is 0 here, so
    // the last visible index plus one is the number of rows on a page.
    EXPECT_EQ(list->wxPanel::GetScrollRange(wxVERTICAL), 40);
    EXPECT_EQ(list->wxPanel::GetScrollThumb(wxVERTICAL), lastVisible + 1);
    EXPECT_EQ(list->wxPanel::GetScrollRange(wxHORIZONTAL), list->GetTotalColumnWidth());

    wxScrollWinEvent pageDown(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    list->GetEventHandler()->ProcessEvent(pageDown);
    // A page moves by all the visible rows: if row 9 was the last one shown, row 10 is now the
    // first.
    EXPECT_EQ(list->GetFirstVisibleRow(), lastVisible + 1);
    EXPECT_EQ(list->wxPanel::GetScrollPos(wxVERTICAL), lastVisible + 1);

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // One notch of 120 at three lines per action, and a positive rotation scrolls up. From first
    // row 10 the list goes back to 7, which is the earlier last visible row 9 minus 2.
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    list->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(list->GetFirstVisibleRow(), lastVisible - 2);

    wxScrollWinEvent bottom(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
    list->GetEventHandler()->ProcessEvent(bottom);
    EXPECT_EQ(list->GetLastVisibleRow(), 39);
    kestrum::ListRect last;
    ASSERT_TRUE(list->GetRowRect(39, last));
    // The last row is wholly inside the client area, yet the space left below it is less than
    // another row, so the list stops scrolling as soon as row 39 fits.
    EXPECT_LE(last.Bottom(), list->GetClientSize().GetHeight());
    EXPECT_GT(last.Bottom() + list->GetRowHeight(38), list->GetClientSize().GetHeight());
}

// The rows' height follows the list's font, also after it was measured.
TEST_F(ListCtrl, ALargerFontMakesTheRowsHigher) {
    const int before = list->GetRowHeight(0);
    wxFont larger = list->GetFont();
    larger.SetPointSize(larger.GetPointSize() * 2);
    list->SetFont(larger);
    EXPECT_GT(list->GetRowHeight(0), before);
}

// Columns the list cannot show give it a horizontal scroll bar of full
// height, always visible, not the thin overlay line the toolkit shows only
// under the pointer.
TEST_F(ListCtrl, TheScrollBarsStandAlwaysVisibleAtFullSize) {
    // One column wider than the client area makes sure there is something to scroll to, whatever
    // the other columns measure.
    list->SetColumnWidth(kName, list->GetClientSize().GetWidth() + 100);
    Settle();
    ASSERT_GT(list->wxPanel::GetScrollRange(wxHORIZONTAL), list->wxPanel::GetScrollThumb(wxHORIZONTAL));
    auto* scrolled = GTK_SCROLLED_WINDOW(list->GetHandle());
    for (GtkWidget* bar :
         {gtk_scrolled_window_get_hscrollbar(scrolled), gtk_scrolled_window_get_vscrollbar(scrolled)}) {
        // The smaller side of a bar is its thickness in either direction, so one check serves
        // both: a bar of 12 by 280 gives 12.
        EXPECT_GE(std::min(gtk_widget_get_allocated_width(bar), gtk_widget_get_allocated_height(bar)), 10);
    }
}

// Columns narrower than the list and rows fewer than it shows leave
// nothing to scroll to: no scroll bar's page is larger than its range,
// which the toolkit would shade as content beyond the list's edge.
TEST_F(ListCtrl, AListThatShowsAllItHoldsHasNothingBeyondItsEdges) {
    list->SetColumnWidth(kName, 60);
    {
        kestrum::DwCcListCtrlUpdateGuard guard(list);
        // Deletes from the end and asks for the count anew each time, until rows 0 to 2 remain.
        // The guard's block closes before Settle, so the scroll bars are looked at after the
        // update has ended.
        while (list->GetRowCount(kestrum::DwCcListRowSet::All) > 3)
            list->DeleteRow(list->GetRowCount(kestrum::DwCcListRowSet::All) - 1);
    }
    Settle();
    ASSERT_LT(list->GetTotalColumnWidth(), list->GetClientSize().GetWidth());
    auto* scrolled = GTK_SCROLLED_WINDOW(list->GetHandle());
    for (GtkAdjustment* adjustment :
         {gtk_scrolled_window_get_hadjustment(scrolled), gtk_scrolled_window_get_vadjustment(scrolled)}) {
        EXPECT_LE(gtk_adjustment_get_page_size(adjustment), gtk_adjustment_get_upper(adjustment));
        EXPECT_EQ(gtk_adjustment_get_value(adjustment), 0);
    }
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
}

// A list its layout makes as low as a row (a page asks 50 pixels of one)
// keeps its scroll bars whole: its least size holds the vertical bar's
// least length beside the horizontal bar, and its layout gives it that.
TEST_F(ListCtrl, AListMadeLowerThanItsScrollBarsKeepsThemWhole) {
    auto* low = new DwCcListCtrl();
    ASSERT_TRUE(low->Create(list->GetParent(), wxID_ANY, wxDefaultPosition, wxSize(200, 20), 0, "LOW"));
    // Proportion 0 gives this list its least height and leaves the rest to LIST, which has
    // proportion 1. That makes the least size decide the height checked below.
    list->GetParent()->GetSizer()->Add(low, 0, wxALL, 2);
    list->GetParent()->Layout();
    Settle();
    auto* scrolled = GTK_SCROLLED_WINDOW(low->GetHandle());
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(scrolled);
    GtkWidget* horizontal = gtk_scrolled_window_get_hscrollbar(scrolled);
    int verticalLeast = 0;
    int horizontalThickness = 0;
    // The least height of the vertical bar is its length, while that of the horizontal bar is its
    // thickness. With 46 and 14 the list must be at least 60 high, although it was created with
    // 20.
    gtk_widget_get_preferred_height(vertical, &verticalLeast, nullptr);
    gtk_widget_get_preferred_height(horizontal, &horizontalThickness, nullptr);
    EXPECT_GE(low->GetMinSize().GetHeight(), verticalLeast + horizontalThickness);
    EXPECT_GE(low->GetSize().GetHeight(), verticalLeast + horizontalThickness);
}

TEST_F(ListCtrl, ACheckBoxUnderThePointerIsDrawnHotAndTogglesRaiseEvents) {
    PutPointerOn(2, kUse);
    Repaint();
    EXPECT_EQ(list->GetHotRow(), 2);

    // This local vector hides the fixture's member of the same name; the handler below fills the
    // local one.
    std::vector<std::int64_t> toggledRows;
    list->Bind(kestrum::EVT_DWCC_LIST_CHECK_TOGGLED, [&](kestrum::DwCcListCtrlEvent& event) {
        EXPECT_EQ(event.GetEventObject(), list);
        EXPECT_EQ(event.GetColumn(), kUse);
        toggledRows.push_back(event.GetRow());
    });
    testing_support::EventCounter<wxCommandEvent> selections(list, kestrum::EVT_DWCC_LIST_SELECTION_CHANGED);
    for (int row : {4, 2, 6}) list->SelectRow(row, kestrum::kSelectRow, false);
    // Selection events are queued, not sent during SelectRow: none has arrived yet, and all three
    // come, unmerged, once pending events are processed.
    EXPECT_EQ(selections.count, 0);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(selections.count, 3);
    // The selected rows take the new state of the toggled cell instead of each being inverted. Row
    // 2 goes from off to on, and row 6, on from the start, stays on but still raises its event.
    // The events come in row order, not in the order of selection.
    list->ToggleCheckCell(2, kUse);
    EXPECT_EQ(toggledRows, (std::vector<std::int64_t>{2, 4, 6}));
    for (int row : {2, 4, 6}) EXPECT_TRUE(list->IsCellChecked(row, kUse)) << row;
}

TEST_F(ListCtrl, TheListIsPaintedAndSavedAsAScreenshot) {
    list->SelectRow(3, kestrum::kSelectAndMakeCurrent, false);
    list->SetCellEditable(5, kTray, kestrum::DwCcListCellEditable::ReadOnly);
    list->SortByColumn(kTray, false, nullptr);
    PutPointerOn(0, kName);
    Repaint();
    // The pointer rests on a name cell below the header, so neither a row nor the header is hot.
    EXPECT_EQ(list->GetHotRow(), -1);
    EXPECT_FALSE(list->WasHeaderDrawnHot());

    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "list_ctrl.png"));
}

TEST_F(ListCtrl, AClickOnACheckBoxOfASelectedRowTogglesEverySelectedRow) {
    const auto& toggled = RecordToggles();
    for (int row : {4, 2, 6}) list->SelectRow(row, kestrum::kSelectRow, false);
    Click(CellCentre(2, kUse));
    EXPECT_EQ(toggled, (std::vector<std::int64_t>{2, 4, 6}));
    EXPECT_EQ(Selected(), (std::vector<int>{4, 2, 6}));
    // The button's release must give up the mouse capture, or later mouse input would keep going
    // to the list.
    EXPECT_FALSE(list->HasCapture());

    // An unselected row becomes the only selected one and is toggled alone.
    Click(CellCentre(1, kUse));
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(toggled.back(), 1);
    // Three rows from the first click and one from the second.
    EXPECT_EQ(toggled.size(), 4u);
    EXPECT_TRUE(list->IsCellChecked(1, kUse));
}

TEST_F(ListCtrl, HeaderClicksSortReverseAndCtrlClearsTheSortInPlace) {
    // Sorts before every "Group" and "Paper" text, so its row shows the direction: first when
    // ascending, last when descending.
    list->SetCellText(5, kName, "Aardvark paper");
    Click(HeaderCentre(kName));
    EXPECT_EQ(list->GetSortColumn(), kName);
    EXPECT_FALSE(list->IsSortDescending());
    EXPECT_EQ(list->GetCellText(0, kName), L"Aardvark paper");
    Click(HeaderCentre(kName));
    EXPECT_TRUE(list->IsSortDescending());
    EXPECT_EQ(list->GetCellText(39, kName), L"Aardvark paper");
    // Ctrl removes the sort column but does not restore the earlier order, so the text is still in
    // row 39.
    Click(HeaderCentre(kName), false, true);
    EXPECT_EQ(list->GetSortColumn(), -1);
    EXPECT_EQ(list->GetCellText(39, kName), L"Aardvark paper");
}

TEST_F(ListCtrl, DraggingABorderStopsAtZeroWidthAndADoubleClickFitsTheColumn) {
    // The column is 150 wide, so this is its last pixel, near enough to the border to start a
    // resize.
    const wxPoint border(list->GetColumnLeft(kName) + 149, list->GetHeaderHeight() / 2);
    SendMouse(wxEVT_LEFT_DOWN, border);
    EXPECT_EQ(list->GetResizingColumn(), kName);
    // The width becomes the pointer's distance from the column's left edge: 50 pixels gives 50,
    // and a point left of that edge gives 0, not a negative width.
    SendMouse(wxEVT_MOTION, {list->GetColumnLeft(kName) + 50, border.y});
    EXPECT_EQ(list->GetColumnWidth(kName), 50);
    SendMouse(wxEVT_MOTION, {-40, border.y});
    EXPECT_EQ(list->GetColumnWidth(kName), 0);
    SendMouse(wxEVT_LEFT_UP, {-40, border.y});
    EXPECT_EQ(list->GetResizingColumn(), -1);
    EXPECT_EQ(list->GetSortColumn(), -1);

    // The column now has no width, so its border lies at its left edge. One pixel beside it must
    // still pick this column, not the next; a requested width of -1 then means fitted to the
    // content.
    SendMouse(wxEVT_LEFT_DCLICK, {list->GetColumnLeft(kName) + 1, border.y});
    EXPECT_EQ(list->GetColumn(kName)->requestedWidth, -1);
    EXPECT_GT(list->GetColumnWidth(kName), 150);
}

TEST_F(ListCtrl, KeysMoveTheCurrentRowExtendTheSelectionAndTurnExpanders) {
    Click(CellCentre(1, kTray));
    // Shift extends the selection from the clicked row 1, while Ctrl with an arrow moves the
    // current row alone and Ctrl with Space adds or removes just that row.
    Press(WXK_DOWN, true);
    Press(WXK_DOWN, true);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
    Press(WXK_DOWN, false, true);
    EXPECT_EQ(list->GetCurrentRow(), 4);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
    Press(WXK_SPACE, false, true);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
    Press(WXK_SPACE, false, true);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));

    const auto& toggled = RecordToggles();
    Press(WXK_HOME);
    EXPECT_EQ(Selected(), std::vector<int>{0});
    ASSERT_TRUE(list->IsRowExpanded(0, -1));
    // Row 0 is already expanded, so Space and Right change nothing and raise no event. Left and
    // then Right do change it, which makes the two toggles counted below.
    Press(WXK_SPACE);
    Press(WXK_RIGHT);
    EXPECT_TRUE(toggled.empty());
    Press(WXK_LEFT);
    EXPECT_FALSE(list->IsRowExpanded(0, -1));
    Press(WXK_RIGHT);
    EXPECT_TRUE(list->IsRowExpanded(0, -1));
    EXPECT_EQ(toggled.size(), 2u);

    // Makes the columns wider than the list, so that Ctrl with Right can scroll sideways; it does
    // so without touching the expander.
    list->SetColumnWidth(kTray, 600);
    Press(WXK_RIGHT, false, true);
    EXPECT_EQ(list->GetScrollPos(wxHORIZONTAL), 1);
    EXPECT_TRUE(list->IsRowExpanded(0, -1));
    Press(WXK_END);
    EXPECT_EQ(list->GetCurrentRow(), 39);
    EXPECT_EQ(list->GetLastVisibleRow(), 39);
}

}  // namespace
