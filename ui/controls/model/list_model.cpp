/*
 * Keeps the columns, rows and cells of a list and turns changes to them into repaint and scrollbar
 * requests to the host. Setters look up their target by index and return quietly when it does not
 * exist. Requests go through RequestRepaint and RequestScrollbar, which pass them on at once or,
 * inside an update batch, store them until the last EndUpdate hands them over together. Selected,
 * hidden and queued rows are kept as lists of row indices beside the rows, so whatever removes or
 * hides a row must keep those lists in step.
 */
#include "ui/controls/model/list_model.h"

#include <algorithm>

namespace kestrum {

namespace {

// Keeps a list of row indices right after a row is gone: {2, 5, 7} without row 5 becomes {2, 6}.
void DropIndex(std::vector<int>& indices, int removed) {
    std::erase(indices, removed);
    for (int& index : indices) {
        if (index > removed) --index;
    }
}

bool Contains(const std::vector<int>& indices, int index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

ListModel::ListModel(ListModelHost& host) : host_(host) {}

ListModel::~ListModel() = default;

// The row stays owned by rows_; the pointer survives the adding of other rows but not the deletion
// of this one.
DwCcListRow* ListModel::Row(int row) const {
    return RowExists(row) ? rows_[static_cast<std::size_t>(row)].get() : nullptr;
}

// The cast lets const and changing methods share one lookup. Do not keep the pointer across
// AppendColumn, which adds to columns_.
DwCcListColumn* ListModel::Column(int column) const {
    if (column < 0 || column >= GetColumnCount()) return nullptr;
    return const_cast<DwCcListColumn*>(&columns_[static_cast<std::size_t>(column)]);
}

const DwCcListColumn* ListModel::GetColumn(int column) const { return Column(column); }

// Columns.

int ListModel::AppendColumn(const std::wstring& label, DwCcListAlignment alignment, bool marker) {
    DwCcListColumn column;
    column.alignment = alignment;
    column.marker = marker ? 1 : 0;
    // A title 40 wide gives a column of 40 + 2 * 4 = 48. The sort arrow is not counted here as it
    // is in MeasureColumnWidth.
    column.width = host_.MeasureTextWidth(label) + 2 * GetMetric(4);
    column.label = label;
    column.resizable = !marker;
    columns_.push_back(std::move(column));
    // Called for its second half: the new column changes the total width, so the horizontal
    // scrollbar must follow.
    CheckSortColumn();
    return GetColumnCount() - 1;
}

// The width stays as it is, even for a column fitted to its title, until the widths are set or
// applied again.
void ListModel::SetColumnLabel(int column, const std::wstring& text) {
    DwCcListColumn* target = Column(column);
    if (target == nullptr) return;
    target->label = text;
    RefreshHeader();
}

// Turns a requested width into pixels: -1 fits the title and the cells, -2 the title alone, and
// other values are taken as they are. For -1 and -2 the column must exist, which SetColumnWidth
// checks first.
int ListModel::MeasureColumnWidth(int column, std::int64_t width) const {
    if (width != -1 && width != -2) return static_cast<int>(width);
    const DwCcListColumn& target = *Column(column);
    if (target.marker != 0) return GetMetric(11);
    int measured = 0;
    // A header that sorts keeps room for the sort arrow, which the title
    // gives way to once its column is sorted.
    if (headerShown_) {
        // A title 40 wide in a sorting header needs 40 + 2 * 4 + 10 = 58. A negative measurement
        // counts as 0.
        measured = std::max(host_.MeasureTextWidth(target.label), 0) + 2 * GetMetric(4) +
                   (IsColumnSortable(column) ? GetMetric(6) : 0);
    }
    if (width == -2) return measured;
    // Buttons that appear on hovering get no room of their own; those shown all the time widen the
    // editable choice cells.
    const bool buttonsShown = choiceButtonMode_ != DwCcListChoiceButtonMode::OnHover;
    // Hidden rows do not count, so showing a row later can bring a text wider than the fitted
    // column.
    for (int row = GetFirstRow(DwCcListRowSet::Shown); row != -1; row = NextShownRow(row)) {
        int candidate = 0;
        switch (GetCellKind(row, column)) {
        case DwCcListCellKind::CheckBox: candidate = GetMetric(10) + 2 * GetMetric(2); break;
        case DwCcListCellKind::Expander: candidate = GetMetric(14) + 2 * GetMetric(15); break;
        default:
            candidate = host_.MeasureTextWidth(GetCellText(row, column)) + 2 * GetMetric(2);
            if (buttonsShown && GetCellKind(row, column) == DwCcListCellKind::Choice && IsCellEditable(row, column)) {
                candidate += GetMetric(16);
            }
            break;
        }
        measured = std::max(measured, candidate);
    }
    return measured;
}

void ListModel::SetColumnWidth(int column, std::int64_t width) {
    DwCcListColumn* target = Column(column);
    if (target == nullptr) return;
    const int measured = MeasureColumnWidth(column, width);
    // The request is stored beside the measured width, so that -1 and -2 survive and
    // ApplyColumnWidths can measure again.
    target->requestedWidth = width;
    target->width = measured;
    // Besides checking the sort column, this brings the horizontal scrollbar up to the new total
    // width.
    CheckSortColumn();
}

int ListModel::GetColumnWidth(int column) const {
    const DwCcListColumn* target = Column(column);
    return target != nullptr ? static_cast<int>(target->width) : 0;
}

// Overwrites the earlier requests with -1, so a later ApplyColumnWidths fits these columns again
// too.
void ListModel::FitAllColumns() {
    for (int column = 0; column < GetColumnCount(); ++column) SetColumnWidth(column, -1);
}

// Repeats each column's last request: fixed widths come out the same, while fitted ones follow the
// present texts and font.
void ListModel::ApplyColumnWidths() {
    for (int column = 0; column < GetColumnCount(); ++column) SetColumnWidth(column, Column(column)->requestedWidth);
}

void ListModel::SetColumnFixedWidth(int column) {
    if (DwCcListColumn* target = Column(column)) target->resizable = false;
}

void ListModel::SetColumnEditable(int column, bool editable) {
    DwCcListColumn* target = Column(column);
    if (target == nullptr || target->defaultEditable == editable) return;
    target->defaultEditable = editable;
    RefreshHeader();
}

bool ListModel::IsColumnEditable(int column) const {
    const DwCcListColumn* target = Column(column);
    return target != nullptr && target->defaultEditable;
}

// Reaches the cells not created yet; EditableCell copies the kind into a cell when it creates it,
// and such a cell keeps its own.
void ListModel::SetColumnDefaultCellKind(int column, DwCcListCellKind kind) {
    if (DwCcListColumn* target = Column(column)) target->defaultKind = kind;
}

void ListModel::SetColumnCompareMode(int column, DwCcListCompareMode mode) {
    DwCcListColumn* target = Column(column);
    // Custom needs a function and is set through SetColumnCompareFunction alone, so the mode and
    // the function stay matched.
    if (target == nullptr || mode == DwCcListCompareMode::Custom) return;
    target->compareMode = mode;
    target->compareFunction.reset();
}

// Takes over the function and switches the mode to Custom. A null function leaves the present
// comparison in place.
void ListModel::SetColumnCompareFunction(int column, std::unique_ptr<DwCcListCompareFunction> function) {
    DwCcListColumn* target = Column(column);
    if (target == nullptr || function == nullptr) return;
    target->compareFunction = std::move(function);
    target->compareMode = DwCcListCompareMode::Custom;
}

// Without a real change it returns early, which keeps a column from entering hiddenColumns_ twice.
void ListModel::ShowColumn(int column, bool show) {
    DwCcListColumn* target = Column(column);
    if (target == nullptr || target->hidden == !show) return;
    target->hidden = !show;
    if (show) {
        std::erase(hiddenColumns_, column);
    } else {
        hiddenColumns_.push_back(column);
    }
    // Sorting by a column that has just been hidden ends here, and the scroll range loses or gains
    // its width.
    CheckSortColumn();
}

bool ListModel::IsColumnShown(int column) const {
    const DwCcListColumn* target = Column(column);
    return target != nullptr && !target->hidden;
}

// A column that does not exist counts as a marker column. EditableCell, GetCellKind and
// IsCellEditable rely on this: after this one test they use the column without checking the index
// again.
bool ListModel::IsMarkerColumn(int column) const {
    const DwCcListColumn* target = Column(column);
    return target == nullptr || target->marker != 0;
}

bool ListModel::IsActiveMarkerColumn(int column) const {
    // IsColumnShown comes before the access to Column(0), because it also makes sure that the
    // column exists.
    return column == 0 && IsColumnShown(0) && Column(0)->marker != 0 && selectionMode_ != DwCcListSelectionMode::None;
}

bool ListModel::IsColumnSortable(int column) const {
    return Column(column) != nullptr && headerSorts_ && !IsMarkerColumn(column);
}

int ListModel::GetTotalColumnWidth() const {
    std::int64_t total = 0;
    for (const DwCcListColumn& column : columns_) {
        if (!column.hidden) total += column.width;
    }
    return static_cast<int>(total);
}

int ListModel::GetLastShownColumn() const {
    for (int column = GetColumnCount() - 1; column >= 0; --column) {
        if (!columns_[static_cast<std::size_t>(column)].hidden) return column;
    }
    return -1;
}

// Drops the sorting when its column is hidden or gone, then updates the horizontal range in either
// case. That is why changes to widths and columns end with this call.
void ListModel::CheckSortColumn() {
    if (sortColumn_ != -1 && !IsColumnShown(sortColumn_)) {
        sortColumn_ = -1;
        sortDescending_ = false;
        RequestRepaint(true, nullptr);
    }
    UpdateHorizontalScrollRange();
}

// Rows.

int ListModel::AppendRow(void* data) {
    // The row starts without cells; EditableCell creates them when one is first written to, and
    // until then the column defaults answer.
    auto row = std::make_unique<DwCcListRow>();
    row->data = data;
    row->background = host_.WindowColour();
    rows_.push_back(std::move(row));
    UpdateScrollRange();
    return static_cast<int>(rows_.size()) - 1;
}

void ListModel::DeleteRow(int row) {
    if (!RowExists(row)) return;
    // Deselecting comes first, while the index still names this row.
    if (Row(row)->selected) SelectRow(row, kDeselectRow, false);
    rows_.erase(rows_.begin() + row);
    // These lists hold row indices, so they must shift together with rows_. applyQueue_ is among
    // them because a row may be deleted while ForEachAffectedRow still has rows waiting.
    DropIndex(selectedRows_, row);
    DropIndex(applyQueue_, row);
    DropIndex(hiddenRows_, row);
    UpdateScrollRange();
}

void ListModel::SetRowData(int row, void* data) {
    if (DwCcListRow* target = Row(row)) target->data = data;
}

void* ListModel::GetRowData(int row) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr ? target->data : nullptr;
}

void ListModel::SetRowValue(int row, std::int64_t value) {
    if (DwCcListRow* target = Row(row)) target->value = value;
}

std::int64_t ListModel::GetRowValue(int row) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr ? target->value : 0;
}

void ListModel::SetRowBackgroundColour(int row, const ListColour& colour) {
    DwCcListRow* target = Row(row);
    if (target == nullptr || target->background == colour) return;
    target->background = colour;
    RefreshRow(row);
}

ListColour ListModel::GetRowBackgroundColour(int row) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr ? target->background : ListColour{};
}

void ListModel::SetRowTextColour(int row, const ListColour& colour) {
    DwCcListRow* target = Row(row);
    if (target == nullptr || target->text == colour) return;
    target->text = colour;
    RefreshRow(row);
}

ListColour ListModel::GetRowTextColour(int row) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr ? target->text : ListColour{};
}

// Keeps hiddenRows_ in the order in which rows were hidden, each row once, since a call without a
// change returns early. Hiding also takes the row out of the selection and moves the first visible
// and the current row off it.
void ListModel::ShowRow(int row, bool show) {
    DwCcListRow* target = Row(row);
    if (target == nullptr || target->hidden == !show) return;
    if (show) {
        target->hidden = false;
        std::erase(hiddenRows_, row);
    } else {
        if (target->selected) SelectRow(row, kDeselectRow, false);
        // Has to be set before the searches below, because FindNearestShownRow leaves a row that
        // still counts as shown where it is.
        target->hidden = true;
        hiddenRows_.push_back(row);
        if (row == firstVisibleRow_) FindNearestShownRow(firstVisibleRow_);
        if (row == currentRow_) {
            // The anchor stays if it is on another shown row; otherwise it follows the current row
            // to its new place.
            const bool anchorStays = anchorRow_ != row && IsRowShown(anchorRow_);
            FindNearestShownRow(currentRow_);
            if (!anchorStays) anchorRow_ = currentRow_;
        }
    }
    UpdateScrollRange();
}

// An index past the end counts as shown, which ScrollToRow uses when it passes the row count as
// the end of the list. Where a real row is needed, RowExists must be asked as well.
bool ListModel::IsRowShown(int row) const {
    if (row == -1) return false;
    const DwCcListRow* target = Row(row);
    return target == nullptr || !target->hidden;
}

void ListModel::DisableRow(int row) {
    DwCcListRow* target = Row(row);
    if (target == nullptr || target->disabled) return;
    // The row leaves the selection before it is marked, while it is still an enabled row.
    SelectRow(row, kDeselectRow, false);
    target->disabled = true;
    RefreshRow(row);
}

bool ListModel::IsRowDisabled(int row) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr && target->disabled;
}

bool ListModel::IsRowSelectable(int row) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr && !target->hidden && !target->disabled;
}

// Starting from -1 gives the first shown row; -1 as the answer means there is none further down.
int ListModel::NextShownRow(int row) const {
    for (int next = row + 1; next < static_cast<int>(rows_.size()); ++next) {
        if (!rows_[static_cast<std::size_t>(next)]->hidden) return next;
    }
    return -1;
}

int ListModel::PrevShownRow(int row) const {
    // The start is capped at the row count, so passing that count or more gives the last shown
    // row.
    for (int previous = std::min(row, static_cast<int>(rows_.size())) - 1; previous >= 0; --previous) {
        if (!rows_[static_cast<std::size_t>(previous)]->hidden) return previous;
    }
    return -1;
}

int ListModel::GetRowCount(DwCcListRowSet set) const {
    const int all = static_cast<int>(rows_.size());
    switch (set) {
    case DwCcListRowSet::Shown:
    // This holds because hiddenRows_ has one entry for each hidden row, which ShowRow and
    // DeleteRow maintain.
    case DwCcListRowSet::ShownToo: return std::max(all - static_cast<int>(hiddenRows_.size()), 0);
    case DwCcListRowSet::Hidden: return static_cast<int>(hiddenRows_.size());
    case DwCcListRowSet::Selected: return static_cast<int>(selectedRows_.size());
    default: return all;
    }
}

// For hidden and selected rows this is the first entry of their list, not the lowest index: hiding
// row 7 and then row 2 gives 7. GetLastRow goes by the same order.
int ListModel::GetFirstRow(DwCcListRowSet set) const {
    switch (set) {
    case DwCcListRowSet::Shown:
    case DwCcListRowSet::ShownToo: return NextShownRow(-1);
    case DwCcListRowSet::Hidden: return hiddenRows_.empty() ? -1 : hiddenRows_.front();
    case DwCcListRowSet::Selected: return selectedRows_.empty() ? -1 : selectedRows_.front();
    default: return rows_.empty() ? -1 : 0;
    }
}

int ListModel::GetLastRow(DwCcListRowSet set) const {
    switch (set) {
    case DwCcListRowSet::Shown:
    case DwCcListRowSet::ShownToo: return PrevShownRow(static_cast<int>(rows_.size()));
    case DwCcListRowSet::Hidden: return hiddenRows_.empty() ? -1 : hiddenRows_.back();
    case DwCcListRowSet::Selected: return selectedRows_.empty() ? -1 : selectedRows_.back();
    default: return static_cast<int>(rows_.size()) - 1;
    }
}

// Moves `row` on and answers true, or leaves it unchanged at the end. Start from GetFirstRow of
// the same set.
bool ListModel::GetNextRow(int& row, DwCcListRowSet set) const {
    int next = -1;
    switch (set) {
    case DwCcListRowSet::Shown:
    case DwCcListRowSet::ShownToo: next = NextShownRow(row); break;
    case DwCcListRowSet::Hidden:
    case DwCcListRowSet::Selected: {
        const std::vector<int>& entries = set == DwCcListRowSet::Hidden ? hiddenRows_ : selectedRows_;
        // The walk follows the list's order: with entries {7, 2}, row 7 is followed by 2. A row
        // that is not in the list ends the walk.
        auto found = std::find(entries.begin(), entries.end(), row);
        while (found != entries.end() && *found == row) ++found;
        if (found != entries.end()) next = *found;
        break;
    }
    default:
        if (RowExists(row + 1)) next = row + 1;
        break;
    }
    if (next == -1) return false;
    row = next;
    return true;
}

bool ListModel::GetPrevRow(int& row, DwCcListRowSet set) const {
    int previous = -1;
    if (set == DwCcListRowSet::Shown || set == DwCcListRowSet::ShownToo) {
        previous = PrevShownRow(row);
    } else if (row > 0) {
        previous = row - 1;
    }
    if (previous == -1) return false;
    row = previous;
    return true;
}

// Prefers the next shown row below and then the nearest above, and writes it into `row`. False
// also comes back for a row that is shown already, so callers that must tell the cases apart ask
// IsRowShown first.
bool ListModel::FindNearestShownRow(int& row) const {
    if (IsRowShown(row) || !RowExists(row)) return false;
    int found = NextShownRow(row);
    if (found == -1) found = PrevShownRow(row);
    if (found == -1) return false;
    row = found;
    return true;
}

// Appends to `rows` without clearing it; the answer counts the selected rows, not the size of the
// vector.
int ListModel::GetSelectedRows(std::vector<int>& rows) const {
    rows.insert(rows.end(), selectedRows_.begin(), selectedRows_.end());
    return static_cast<int>(selectedRows_.size());
}

// Cells.

DwCcListCell* ListModel::EditableCell(int row, int column) {
    DwCcListRow* target = Row(row);
    if (target == nullptr || IsMarkerColumn(column)) return nullptr;
    // Cells are stored by column index, so the gap is filled up: in a row with one cell, asking
    // for column 3 adds cells 1, 2 and 3, each with its own column's default kind. Do not keep the
    // returned pointer across a call that adds cells to the row.
    while (static_cast<int>(target->cells.size()) <= column) {
        DwCcListCell cell;
        cell.kind = columns_[target->cells.size()].defaultKind;
        target->cells.push_back(cell);
    }
    return &target->cells[static_cast<std::size_t>(column)];
}

bool ListModel::HasCell(int row, int column) const {
    const DwCcListRow* target = Row(row);
    return target != nullptr && column >= 0 && column < static_cast<int>(target->cells.size());
}

void ListModel::SetCellKind(int row, int column, DwCcListCellKind kind) {
    DwCcListCell* cell = EditableCell(row, column);
    if (cell == nullptr || cell->kind == kind) return;
    cell->kind = kind;
    if (kind == DwCcListCellKind::Expander) {
        // A row has at most one expander cell set this way; an earlier one loses its kind, so that
        // FindExpanderColumn has one answer.
        for (DwCcListCell& other : Row(row)->cells) {
            if (&other != cell && other.kind == DwCcListCellKind::Expander) other.kind = DwCcListCellKind::None;
        }
    }
    RefreshRow(row);
}

DwCcListCellKind ListModel::GetCellKind(int row, int column) const {
    if (IsMarkerColumn(column)) return DwCcListCellKind::None;
    if (HasCell(row, column)) return Row(row)->cells[static_cast<std::size_t>(column)].kind;
    // Also reached for a cell not created yet. The column exists here, because IsMarkerColumn has
    // sent missing ones away.
    return Column(column)->defaultKind;
}

void ListModel::SetCellText(int row, int column, const std::wstring& text) {
    DwCcListCell* cell = EditableCell(row, column);
    if (cell == nullptr) return;
    // GetCellText gives nothing for a cell of kind None, so the kind must change for the text to
    // be seen. This stands before the comparison, so setting an empty text changes the kind as
    // well.
    if (cell->kind == DwCcListCellKind::None) cell->kind = DwCcListCellKind::Text;
    if (cell->text == text) return;
    cell->text = text;
    RefreshRow(row);
}

std::wstring ListModel::GetCellText(int row, int column) const {
    if (!HasCell(row, column)) return {};
    const DwCcListCell& cell = Row(row)->cells[static_cast<std::size_t>(column)];
    return cell.kind == DwCcListCellKind::None ? std::wstring() : cell.text;
}

void ListModel::SetCellChecked(int row, int column, bool checked) {
    DwCcListCell* cell = EditableCell(row, column);
    if (cell == nullptr || cell->checked == checked) return;
    cell->checked = checked;
    RefreshRow(row);
}

bool ListModel::IsCellChecked(int row, int column) const {
    return HasCell(row, column) && Row(row)->cells[static_cast<std::size_t>(column)].checked;
}

// An expander keeps its open state in the same flag as a check mark. With column -1 the row's
// expander is looked up; if there is none, the column stays -1 and fails the next test.
bool ListModel::IsRowExpanded(int row, int column) const {
    if (column == -1) column = FindExpanderColumn(row);
    if (!IsColumnShown(column) || GetCellKind(row, column) != DwCcListCellKind::Expander) return false;
    return IsCellChecked(row, column);
}

// Gives the leftmost shown expander, including one that comes from the column's default kind
// alone.
int ListModel::FindExpanderColumn(int row) const {
    if (row == -1) return -1;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (IsColumnShown(column) && GetCellKind(row, column) == DwCcListCellKind::Expander) return column;
    }
    return -1;
}

void ListModel::SetCellEditable(int row, int column, DwCcListCellEditable state) {
    DwCcListCell* cell = EditableCell(row, column);
    if (cell == nullptr || cell->editable == state) return;
    cell->editable = state;
    RefreshRow(row);
}

bool ListModel::IsCellEditable(int row, int column) const {
    if (IsMarkerColumn(column) || !RowExists(row)) return false;
    if (HasCell(row, column)) {
        const DwCcListCellEditable state = Row(row)->cells[static_cast<std::size_t>(column)].editable;
        // The cell's own setting wins over the column's; AsColumn falls through to the column
        // default.
        if (state != DwCcListCellEditable::AsColumn) return state == DwCcListCellEditable::Editable;
    }
    return Column(column)->defaultEditable;
}

bool ListModel::CanEditCell(int row, int column) const {
    if (row < 0 || column < 0) return false;
    // In a list with selection the row has to be selected first, unless an active marker column is
    // there to do the selecting.
    const bool reachable =
        selectionMode_ == DwCcListSelectionMode::None || IsRowSelected(row) || IsActiveMarkerColumn(0);
    return reachable && IsCellEditable(row, column) && IsEditorKind(GetCellKind(row, column));
}

// Flags.

void ListModel::ShowHeader() {
    if (headerShown_) return;
    headerShown_ = true;
    RequestRepaint(true, nullptr);
}

void ListModel::SetHeaderSortEnabled(bool enabled) {
    if (headerSorts_ == enabled) return;
    headerSorts_ = enabled;
    RequestRepaint(true, nullptr);
}

void ListModel::SetGridLines(bool on) {
    if (gridLines_ == on) return;
    gridLines_ = on;
    RequestRepaint(true, nullptr);
}

void ListModel::SetLastColumnStretch(bool stretch) {
    if (lastColumnStretches_ == stretch) return;
    lastColumnStretches_ = stretch;
    RequestRepaint(true, nullptr);
}

void ListModel::SetChoiceButtonMode(DwCcListChoiceButtonMode mode) {
    choiceButtonMode_ = mode;
    RequestRepaint(true, nullptr);
}

// Check toggling.

void ListModel::ForEachAffectedRow(int row, const std::function<void(int)>& action) {
    std::vector<int> local;
    std::vector<int>* queue = &applyQueue_;
    // The outermost call queues the row itself first and then the selected rows without a double:
    // row 4 with {2, 4, 6} selected gives 4, 2, 6. While rows still wait in the queue, a call made
    // from within the action handles just its own row.
    if (applyQueue_.empty()) {
        applyQueue_.push_back(row);
        for (int selected : selectedRows_) {
            if (!Contains(applyQueue_, selected)) applyQueue_.push_back(selected);
        }
    } else {
        local.push_back(row);
        queue = &local;
    }
    while (!queue->empty()) {
        const int next = queue->front();
        // The entry goes before the action runs, and the index is a copy, so the action may delete
        // rows and DropIndex can correct what still waits.
        queue->erase(queue->begin());
        action(next);
    }
}

void ListModel::ToggleCheckCell(int row, int column) {
    // The new state is taken once from the cell that was toggled, so the affected rows all end up
    // alike instead of each one flipping.
    const bool checked = !IsCellChecked(row, column);
    EnsureRowVisible(row);
    ForEachAffectedRow(row, [&](int affected) {
        if (!IsCellEditable(affected, column)) return;
        SetCellChecked(affected, column, checked);
        // The host is told even when the cell already had this state.
        host_.CheckToggled(affected, column);
    });
}

// Update batch.

void ListModel::RequestRepaint(bool erase, const ListRect* area) {
    // In a batch the area is dropped, since rows may still move; one request with erasing is
    // enough to make the final repaint erase.
    if (InUpdateBatch()) {
        pendingRepaint_ = true;
        pendingErase_ = pendingErase_ || erase;
        return;
    }
    host_.Repaint(erase, area);
}

void ListModel::RequestScrollbar(ListOrientation orientation, int position, int thumb, int range) {
    if (!InUpdateBatch()) {
        host_.ApplyScrollbar(orientation, position, thumb, range);
        return;
    }
    PendingScrollbar& pending = pendingScrollbars_[static_cast<int>(orientation)];
    // A later request replaces an earlier one. Kind 1 marks a full set of values, kind 2 a
    // position alone, and 0 that nothing waits.
    pending = {1, position, thumb, range};
}

// Changes the position alone. In a batch it keeps the thumb and range of a request already
// waiting, and otherwise takes those the window has now.
void ListModel::RequestScrollPos(ListOrientation orientation, int position) {
    if (!InUpdateBatch()) {
        host_.ApplyScrollbar(orientation, position, host_.WindowScrollThumb(orientation),
                             host_.WindowScrollRange(orientation));
        return;
    }
    PendingScrollbar& pending = pendingScrollbars_[static_cast<int>(orientation)];
    if (pending.kind == 0) {
        pending = {2, position, host_.WindowScrollThumb(orientation), host_.WindowScrollRange(orientation)};
    } else {
        pending.position = position;
    }
}

// A waiting position counts as the real one, so the geometry inside a batch already works with the
// new scroll position.
int ListModel::ScrollPosition(ListOrientation orientation) const {
    const PendingScrollbar& pending = pendingScrollbars_[static_cast<int>(orientation)];
    return pending.kind != 0 ? pending.position : host_.WindowScrollPos(orientation);
}

int ListModel::ScrollThumbSize(ListOrientation orientation) const {
    const PendingScrollbar& pending = pendingScrollbars_[static_cast<int>(orientation)];
    // For kind 2 the stored thumb was merely read from the window, so the window is asked again.
    return pending.kind == 1 ? pending.thumb : host_.WindowScrollThumb(orientation);
}

int ListModel::ScrollRangeSize(ListOrientation orientation) const {
    const PendingScrollbar& pending = pendingScrollbars_[static_cast<int>(orientation)];
    return pending.kind == 1 ? pending.range : host_.WindowScrollRange(orientation);
}

void ListModel::EndUpdate() {
    // Done before the count goes down, so the scrollbar and repaint requests are still stored and
    // not sent one by one.
    if (verticalRangePostponed_) {
        verticalRangePostponed_ = false;
        UpdateVerticalScrollbar();
    }
    if (batchCount_ > 0) --batchCount_;
    // An inner end of nested batches stops here; the outermost one hands everything over.
    if (batchCount_ > 0) return;
    const PendingScrollbar horizontal = pendingScrollbars_[0];
    const PendingScrollbar vertical = pendingScrollbars_[1];
    const bool repaint = pendingRepaint_;
    const bool erase = pendingErase_;
    // The stored requests are copied and cleared before the host is called, so that ScrollPosition
    // reads the window again and new requests made meanwhile are not lost.
    pendingScrollbars_[0] = pendingScrollbars_[1] = {};
    pendingRepaint_ = pendingErase_ = false;
    if (horizontal.kind != 0) {
        host_.ApplyScrollbar(ListOrientation::Horizontal, horizontal.position, horizontal.thumb, horizontal.range);
    }
    const int lastPageTop = GetTopRowForBottom(GetLastRow(DwCcListRowSet::Shown));
    // Rows removed or hidden in the batch can leave the first row beyond the last page.
    // ScrollToRow then sends a fresh vertical scrollbar, and the stored one is out of date.
    if (firstVisibleRow_ > lastPageTop) {
        ScrollToRow(lastPageTop);
    } else if (vertical.kind != 0) {
        host_.ApplyScrollbar(ListOrientation::Vertical, vertical.position, vertical.thumb, vertical.range);
    }
    if (repaint) host_.Repaint(erase, nullptr);
}

void DwCcListCtrlUpdateGuard::Reset(ListModel* list) {
    // Resetting to the same list must not begin a second batch. For another list the old one is
    // released first, then the new batch begins.
    if (list == list_) return;
    Release();
    list_ = list;
    if (list_ != nullptr) list_->BeginUpdate();
}

void DwCcListCtrlUpdateGuard::Release() {
    if (list_ == nullptr) return;
    list_->EndUpdate();
    if (!list_->InUpdateBatch()) list_ = nullptr;
}

}  // namespace kestrum
