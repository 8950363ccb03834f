// The list model's selection: the selection modes, selecting rows and
// ranges, the current and anchor rows, and how clicks and keys move them.
#include <algorithm>

#include "ui/controls/model/list_model.h"

namespace kestrum {

// Callers must first check that the row isn't already selected: the push has no duplicate test,
// and the vector keeps the order in which rows were selected.
void ListModel::AddSelected(int row) {
    Row(row)->selected = true;
    selectedRows_.push_back(row);
}

void ListModel::RemoveSelected(int row) {
    Row(row)->selected = false;
    std::erase(selectedRows_, row);
}

// Neither posts the event nor asks for a repaint; callers do both once their whole change is made.
void ListModel::ClearSelection() {
    for (int row : selectedRows_) Row(row)->selected = false;
    selectedRows_.clear();
}

void ListModel::SendSelectionChanged() { host_.PostSelectionChanged(); }

void ListModel::SetSelectionMode(DwCcListSelectionMode mode) {
    selectionMode_ = mode;
    bool removed = false;
    if (mode == DwCcListSelectionMode::None) {
        removed = !selectedRows_.empty();
        ClearSelection();
        currentRow_ = anchorRow_ = -1;
    } else if (mode == DwCcListSelectionMode::Single) {
        // Drops the latest selections first, so the row selected earliest survives: 4, 7, 2
        // becomes 4.
        while (selectedRows_.size() > 1) {
            RemoveSelected(selectedRows_.back());
            removed = true;
        }
    }
    if (removed) SendSelectionChanged();
}

void ListModel::SelectRow(int row, int mode, bool exclusive) {
    if (rows_.empty() || selectionMode_ == DwCcListSelectionMode::None) return;
    // Row -1 stands for no row: an exclusive call empties the selection, and the current and
    // anchor rows are reset only with kSelectAndMakeCurrent.
    if (row == -1) {
        if (mode == kSelectAndMakeCurrent) currentRow_ = anchorRow_ = -1;
        if (!exclusive || selectedRows_.empty()) return;
        ClearSelection();
        SendSelectionChanged();
        RequestRepaint(true, nullptr);
        return;
    }
    if (!IsRowShown(row)) return;
    bool changed = false;
    if (exclusive) {
        // Walks a copy because RemoveSelected erases from selectedRows_ itself.
        for (int other : std::vector<int>(selectedRows_)) {
            if (other == row) continue;
            RemoveSelected(other);
            changed = true;
        }
    }
    const bool select = mode != kDeselectRow;
    if (IsRowSelectable(row) && Row(row)->selected != select) {
        // In single mode the old selection goes even when the call isn't exclusive.
        if (selectionMode_ == DwCcListSelectionMode::Single) ClearSelection();
        if (select) {
            AddSelected(row);
        } else {
            RemoveSelected(row);
        }
        changed = true;
    }
    // Runs even if the selection stayed the same, so choosing an already selected row still moves
    // the current and anchor rows.
    if (mode == kSelectAndMakeCurrent) SetCurrentRow(row, true);
    if (!changed) return;
    SendSelectionChanged();
    RequestRepaint(true, nullptr);
}

// Either end may be -1 for the last row, but not both, and larger indices are clamped. With 10
// rows, from -1 to 7 selects 9, 8 and 7 in that order.
void ListModel::SelectRange(int from, int to, int mode) {
    if ((from == -1 && to == -1) || rows_.empty() || selectionMode_ == DwCcListSelectionMode::None) return;
    const int last = static_cast<int>(rows_.size()) - 1;
    from = from == -1 ? last : std::min(from, last);
    to = to == -1 ? last : std::min(to, last);
    const bool select = mode != kDeselectRow;
    bool changed = false;
    // Single mode looks only at the far end of the range and returns early, leaving the current
    // row alone, when that row needs no change or can't be selected.
    if (selectionMode_ == DwCcListSelectionMode::Single) {
        if (Row(to)->selected == select || !IsRowSelectable(to)) return;
        ClearSelection();
        if (select) AddSelected(to);
        changed = true;
    } else {
        const int step = from <= to ? 1 : -1;
        for (int row = from;; row += step) {
            if (Row(row)->selected != select && IsRowSelectable(row)) {
                if (select) {
                    AddSelected(row);
                } else {
                    RemoveSelected(row);
                }
                changed = true;
            }
            // Testing after the body includes both ends and lets the loop run in either direction.
            if (row == to) break;
        }
    }
    // The anchor stays put so that the next range can start from the same row.
    if (mode == kSelectRange) SetCurrentRow(to, false);
    if (!changed) return;
    SendSelectionChanged();
    RequestRepaint(true, nullptr);
}

bool ListModel::IsRowSelected(int row) const {
    if (selectionMode_ == DwCcListSelectionMode::None) return false;
    const DwCcListRow* target = Row(row);
    return target != nullptr && target->selected && IsRowSelectable(row);
}

// A hidden row is replaced by the nearest shown row before it, or failing that by the next one
// after it. Callers should therefore read currentRow_ afterwards instead of reusing their
// argument.
void ListModel::SetCurrentRow(int row, bool setAnchor) {
    const int previousCurrent = currentRow_;
    const int previousAnchor = anchorRow_;
    const int requested = row;
    if (selectionMode_ == DwCcListSelectionMode::None) {
        row = -1;
        setAnchor = true;
    } else if (row != -1 && !IsRowShown(row)) {
        const int before = row > 0 ? PrevShownRow(row) : -1;
        row = before != -1 ? before : NextShownRow(row);
    }
    currentRow_ = row;
    if (setAnchor) anchorRow_ = row;
    if (requested != previousCurrent || anchorRow_ != previousAnchor) RequestRepaint(true, nullptr);
}

// An unset or outdated current row reads as the last row without being stored: with 5 rows, -1
// gives 4. The result is -1 only for an empty list or with selection off.
int ListModel::GetCurrentRow() const {
    if (selectionMode_ == DwCcListSelectionMode::None || rows_.empty()) return -1;
    if (currentRow_ == -1 || !RowExists(currentRow_)) return static_cast<int>(rows_.size()) - 1;
    return currentRow_;
}

int ListModel::AnchorClamped() const {
    if (selectionMode_ == DwCcListSelectionMode::None || rows_.empty()) return -1;
    const int last = static_cast<int>(rows_.size()) - 1;
    return anchorRow_ == -1 ? last : std::min(anchorRow_, last);
}

// Only a plain move resets the anchor up front. Ctrl with a key moves the current row alone, while
// ctrl with space or a click toggles it. Shift selects from the anchor: with anchor 3, a
// shift-click on 6 selects 3 to 6, and one on 1 then selects 3 down to 1.
void ListModel::MoveCurrentRow(int row, bool shift, bool ctrl, ListMoveMode mode) {
    SetCurrentRow(row, !shift && !ctrl);
    EnsureRowVisible(currentRow_);
    if (ctrl && !shift && mode == ListMoveMode::Keyboard) return;
    if (!shift) {
        if (!ctrl) {
            // Space adds the row to the selection; a plain key or click replaces the selection.
            SelectRow(currentRow_, kSelectAndMakeCurrent, mode != ListMoveMode::Space);
        } else if (IsRowSelected(currentRow_)) {
            SelectRow(currentRow_, kDeselectRow, false);
        } else {
            SelectRow(currentRow_, kSelectAndMakeCurrent, false);
        }
        return;
    }
    // kDeselectRow matters here: kSelectAndMakeCurrent would reset the anchor that the range below
    // starts from. With ctrl held, the earlier selection is kept and the range is added to it.
    if (!ctrl) SelectRow(-1, kDeselectRow, true);
    SelectRange(AnchorClamped(), currentRow_, kSelectRange);
}

}  // namespace kestrum
