// The list's keyboard and mouse: moving the current row and the selection,
// toggling check boxes and expanders, starting an in-place edit by a
// click, sorting by a header click, dragging and fitting column borders,
// and the cursor and hot glyphs under the mouse.
#include <wx/window.h>

#include <algorithm>

#include "ui/controls/list/list_ctrl.h"

namespace kestrum {

namespace {

bool IsTextEditorKind(DwCcListCellKind kind) {
    return kind == DwCcListCellKind::OwnerEditedText || kind == DwCcListCellKind::ListEditedText;
}

bool IsToggleKind(DwCcListCellKind kind) {
    return kind == DwCcListCellKind::CheckBox || kind == DwCcListCellKind::Expander;
}

}  // namespace

// Tests for -1 come first, so a miss from HitTest can be passed in directly and no cell is looked
// up for it.
bool DwCcListCtrl::IsToggleCell(int row, int column, DwCcListCellKind kind) const {
    return row != -1 && column != -1 && GetCellKind(row, column) == kind && IsCellEditable(row, column);
}

// Repaints the row that was last drawn with a hot glyph and forgets it. The repaint decides afresh
// whether the glyph is hot and notes the row again through NoteHotRow.
void DwCcListCtrl::ForgetHotRow() {
    if (hotRow_ == -1) return;
    RefreshRow(hotRow_);
    hotRow_ = -1;
}

// Keys.

void DwCcListCtrl::OnKeyDown(wxKeyEvent& event) {
    HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown());
    event.Skip();
}

void DwCcListCtrl::MoveOrScrollTo(int row, bool shift, bool ctrl) {
    if (GetSelectionMode() == DwCcListSelectionMode::None) {
        ScrollToRow(row);
    } else {
        MoveCurrentRow(row, shift, ctrl, ListMoveMode::Keyboard);
    }
}

// Acts when the state differs from the wanted one, so Right on an expanded row leaves it open.
// Callers check first that the row has an expander column.
void DwCcListCtrl::ToggleExpanderByKey(int row, bool expand) {
    const int column = FindExpanderColumn(row);
    if (IsRowExpanded(row, column) != expand) ToggleCheckCell(row, column);
}

// With selection mode None there is no current row to move, so the navigation keys scroll the view
// instead. Otherwise they move the current row and pass Shift and Ctrl on to MoveCurrentRow.
void DwCcListCtrl::HandleKey(int key, bool shift, bool ctrl) {
    const bool withSelection = GetSelectionMode() != DwCcListSelectionMode::None;
    const int current = GetCurrentRow();
    switch (key) {
    case WXK_TAB: {
        // Tab is handed to the parent as a navigation event, which moves the focus on to the next
        // control, or back to the previous one with Shift.
        wxNavigationKeyEvent navigation;
        navigation.SetDirection(!shift);
        navigation.SetFromTab(true);
        navigation.SetEventObject(this);
        navigation.SetCurrentFocus(this);
        if (GetParent() != nullptr) GetParent()->GetEventHandler()->ProcessEvent(navigation);
        break;
    }
    case WXK_SPACE:
        if (FindExpanderColumn(current) != -1) {
            // Space opens an expander row but does not close it again; Left does that.
            ToggleExpanderByKey(current, true);
        } else if (withSelection) {
            MoveCurrentRow(current, shift, ctrl, ListMoveMode::Space);
        }
        break;
    case WXK_HOME: MoveOrScrollTo(GetFirstRow(DwCcListRowSet::Shown), shift, ctrl); break;
    case WXK_END: MoveOrScrollTo(GetLastRow(DwCcListRowSet::Shown), shift, ctrl); break;
    case WXK_UP:
    case WXK_DOWN: {
        if (!withSelection) {
            ListModel::ScrollLines(key == WXK_UP ? -1 : 1);
            break;
        }
        if (current == -1) break;
        int row = current;
        // GetPrevRow and GetNextRow change row in place and skip hidden rows. At either end
        // nothing is found and the current row stays.
        const bool found =
            key == WXK_UP ? GetPrevRow(row, DwCcListRowSet::Shown) : GetNextRow(row, DwCcListRowSet::Shown);
        if (found) MoveCurrentRow(row, shift, ctrl, ListMoveMode::Keyboard);
        break;
    }
    case WXK_PAGEUP:
        // The view scrolls once the current row already stands at its edge. With rows 20 to 29 in
        // view and row 25 current, the first Page Down goes to row 29 and the second scrolls a
        // page, then takes the new last row.
        if (!withSelection || current == GetFirstVisibleRow()) ListModel::ScrollPages(-1);
        if (withSelection) MoveCurrentRow(GetFirstVisibleRow(), shift, ctrl, ListMoveMode::Keyboard);
        break;
    case WXK_PAGEDOWN:
        if (!withSelection || current == GetLastVisibleRow()) ListModel::ScrollPages(1);
        if (withSelection) MoveCurrentRow(GetLastVisibleRow(), shift, ctrl, ListMoveMode::Keyboard);
        break;
    case WXK_LEFT:
    case WXK_RIGHT:
        if (ctrl || FindExpanderColumn(current) == -1) {
            ScrollHorizontallyBy(key == WXK_LEFT ? -1 : 1);
        } else {
            ToggleExpanderByKey(current, key == WXK_RIGHT);
        }
        break;
    case WXK_NUMPAD_ADD:
        if (ctrl && !shift) FitAllColumns();
        break;
    default: break;
    }
}

// Mouse.

void DwCcListCtrl::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    // An edit that is still open uses up the click: it is committed, and the cell under the mouse
    // is neither selected nor edited.
    if (activeEditor_ != nullptr) {
        CommitActiveEdit();
        return;
    }
    const int x = event.GetX();
    const int y = event.GetY();
    const bool plain = !event.ShiftDown() && !event.ControlDown();
    if (IsHeaderShown() && GetHeaderRect().Contains(x, y)) {
        bool inResizeZone = false;
        const int column = HeaderColumnAt(x, y, inResizeZone);
        // The capture below is taken for a border drag and a header click alike; resizingColumn_
        // is what lets OnLeftUp tell them apart.
        if (inResizeZone && column != -1 && GetColumn(column)->resizable) resizingColumn_ = column;
        if (!HasCapture()) CaptureMouse();
        return;
    }
    int row = -1;
    int column = -1;
    HitTest(x, y, row, column);
    const bool cellHit = row != -1 && column != -1;
    const bool editable = cellHit && CanEditCell(row, column);
    const DwCcListCellKind kind = cellHit ? GetCellKind(row, column) : DwCcListCellKind::None;
    if (!cellHit) {
        if (plain) SelectRow(GetCurrentRow(), kDeselectRow, true);
    } else {
        // A plain click on an editable or toggle cell of a selected row keeps a multiple
        // selection, so that the edit reaches all of it. With rows 2, 5 and 7 selected, a click on
        // such a cell in row 5 leaves the three selected.
        const bool keepsSelection = (editable || IsToggleKind(kind)) && plain &&
                                    GetSelectionMode() == DwCcListSelectionMode::Multiple && IsRowSelected(row);
        if (!keepsSelection) MoveCurrentRow(row, event.ShiftDown(), event.ControlDown(), ListMoveMode::Click);
        if (plain && IsToggleCell(row, column, DwCcListCellKind::Expander)) ToggleCheckCell(row, column);
        // A check box waits for the release, unlike an expander: OnLeftUp looks again at what lies
        // under the mouse, so a release away from the check boxes changes nothing.
        if (plain && IsToggleCell(row, column, DwCcListCellKind::CheckBox) && !HasCapture()) CaptureMouse();
    }
    ForgetHotRow();
    // Comes last, when the current row and the selection are already settled.
    if (editable && plain) BeginEditByKind(row, column, kind);
}

// Through the virtual slots, so that a subclass's editors are used.
void DwCcListCtrl::BeginEditByKind(int row, int column, DwCcListCellKind kind) {
    if (IsTextEditorKind(kind)) BeginTextEdit(row, column);
    if (kind == DwCcListCellKind::Choice) BeginChoiceEdit(row, column);
}

void DwCcListCtrl::OnLeftUp(wxMouseEvent& event) {
    const int x = event.GetX();
    const int y = event.GetY();
    if (HasCapture() && resizingColumn_ == -1) {
        bool inResizeZone = false;
        const int header = HeaderColumnAt(x, y, inResizeZone);
        if (IsColumnSortable(header) && !inResizeZone) {
            if (event.ControlDown()) {
                ClearSort();
            } else {
                // A click on the sorted column reverses the order, while another column takes over
                // the present direction. Sorted descending by column 2, a click on column 4 sorts
                // that one descending, and a second click turns it ascending.
                const bool descending = header == GetSortColumn() ? !IsSortDescending() : IsSortDescending();
                SortByColumn(header, descending, nullptr);
            }
        } else {
            int row = -1;
            int column = -1;
            HitTest(x, y, row, column);
            if (IsToggleCell(row, column, DwCcListCellKind::CheckBox) && !event.ShiftDown() && !event.ControlDown()) {
                ToggleCheckCell(row, column);
            }
        }
        ForgetHotRow();
    }
    // Cleared before OnMouseMove, which would otherwise take the release for one more step of the
    // drag.
    resizingColumn_ = -1;
    OnMouseMove(event);
    if (HasCapture()) ReleaseMouse();
}

void DwCcListCtrl::OnLeftDClick(wxMouseEvent& event) {
    bool inResizeZone = false;
    const int header = HeaderColumnAt(event.GetX(), event.GetY(), inResizeZone);
    if (header != -1) {
        if (inResizeZone && GetColumn(header)->resizable) SetColumnWidth(header, -1);
        return;
    }
    int row = -1;
    int column = -1;
    HitTest(event.GetX(), event.GetY(), row, column);
    if (IsToggleCell(row, column, DwCcListCellKind::CheckBox) ||
        IsToggleCell(row, column, DwCcListCellKind::Expander)) {
        // wxWidgets reports the second press of a fast pair as a double click, not as a left down.
        // Toggling here makes two quick clicks count as two toggles.
        ToggleCheckCell(row, column);
    }
}

void DwCcListCtrl::OnMouseMove(wxMouseEvent& event) {
    const int x = event.GetX();
    const int y = event.GetY();
    if (HasCapture() && resizingColumn_ != -1) {
        // With the column's left edge at 120, a mouse at 200 gives a width of 80, and a mouse at
        // 90 gives 0 instead of -30.
        SetColumnWidth(resizingColumn_, std::max(0, x - GetColumnLeft(resizingColumn_)));
        return;
    }
    bool inResizeZone = false;
    const int header = HasCapture() ? -1 : HeaderColumnAt(x, y, inResizeZone);
    // The header is repainted on moves over it and once more after the mouse has left, as long as
    // DrawHeader last drew a column hot.
    if (header != -1 || headerDrawnHot_) {
        headerDrawnHot_ = false;
        RefreshHeader();
    }
    if (header != -1) {
        const bool resizable = inResizeZone && GetColumn(header)->resizable;
        SetCursor(resizable ? resizeCursor_ : wxCursor(wxCURSOR_ARROW));
        return;
    }
    int row = -1;
    int column = -1;
    HitTest(x, y, row, column);
    const bool plain = !event.ShiftDown() && !event.ControlDown();
    const DwCcListCellKind kind = row != -1 && column != -1 ? GetCellKind(row, column) : DwCcListCellKind::None;
    const bool editing = activeEditor_ != nullptr;
    const bool textCell = IsTextEditorKind(kind) && CanEditCell(row, column);
    SetCursor(wxCursor(textCell && plain && !editing ? wxCURSOR_IBEAM : wxCURSOR_ARROW));
    const bool hoverGlyph = IsToggleCell(row, column, DwCcListCellKind::CheckBox) ||
                            IsToggleCell(row, column, DwCcListCellKind::Expander) ||
                            (kind == DwCcListCellKind::Choice && !editing && CanEditCell(row, column)) ||
                            (row != -1 && IsActiveMarkerColumn(column));
    // Both the row under the mouse and the one drawn hot before are invalidated; painting then
    // works out which glyph is hot.
    if (hoverGlyph) RefreshRow(row);
    ForgetHotRow();
}

void DwCcListCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // The drag ends at the width reached so far. The capture is already gone here, so it must not
    // be released again.
    resizingColumn_ = -1;
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

}  // namespace kestrum
