// The list model's geometry: metrics, header and row heights, the
// rectangles of rows and cells, vertical scrolling by shown rows and
// horizontal scrolling by pixels, and hit testing of client points.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "ui/controls/model/list_model.h"

namespace kestrum {

namespace {

// Metrics 0 to 13; 14 to 16 depend on the platform.
constexpr std::array<int, 14> kFixedMetrics = {6, 10, 4, 8, 4, 4, 10, 4, 2, 3, 14, 20, 5, 1};
constexpr int kMinimumHeaderHeight = 24;

}  // namespace

// Metrics 14 to 16 are asked from the host on each call, so a change there counts at once. A
// number outside 0 to 16 gives 0.
int ListModel::GetMetric(int n) const {
    if (n >= 0 && n < static_cast<int>(kFixedMetrics.size())) return kFixedMetrics[static_cast<std::size_t>(n)];
    switch (n) {
    case 14: return host_.ThemedGlyphs() ? 18 : 9;
    case 15: return host_.ThemedGlyphs() ? 0 : 4;
    case 16: return host_.DropButtonWidth();
    default: return 0;
    }
}

// A header that is not shown has height 0, so the rows then start at y = 0.
int ListModel::GetHeaderHeight() const {
    return headerShown_ ? std::max(kMinimumHeaderHeight, host_.NativeHeaderHeight()) : 0;
}

// A row is as high as the most lines one of its cells' texts has.
int ListModel::GetRowHeight(int row) const {
    // Font heights can be negative, as in a Windows LOGFONT, so the sign is dropped.
    const int fontHeight = std::abs(host_.FontPixelHeight());
    const DwCcListRow* target = Row(row);
    if (target == nullptr) return fontHeight + GetMetric(0);
    int lines = 1;
    for (const DwCcListCell& cell : target->cells)
        lines = std::max(lines, 1 + static_cast<int>(std::count(cell.text.begin(), cell.text.end(), L'\n')));
    const int textHeight = lines * fontHeight;
    // With a font height of 13, two lines of text give 2 * 13 + 6 = 32; an editor cell in the row
    // raises that to 26 + 10 = 36. An expander cell raises the height and lets the loop go on.
    int height = textHeight + GetMetric(0);
    for (const DwCcListCell& cell : target->cells) {
        if (IsEditorKind(cell.kind)) return std::max(height, textHeight + GetMetric(1));
        if (cell.kind == DwCcListCellKind::CheckBox) return std::max(height, GetMetric(10));
        if (cell.kind == DwCcListCellKind::Expander) height = std::max(height, GetMetric(14));
    }
    return height;
}

// Moves left with the columns but keeps its right edge at the client width: scrolled by 30 in a
// client 200 wide, x is -30 and the width 230.
ListRect ListModel::GetHeaderRect() const {
    const int scroll = ScrollPosition(ListOrientation::Horizontal);
    return {-scroll, 0, host_.ClientWidth() + scroll, GetHeaderHeight()};
}

// Adds up the heights of the shown rows above `row`, starting under the header. `rect` stays
// untouched when the answer is false.
bool ListModel::GetRowRect(int row, ListRect& rect) const {
    if (row < firstVisibleRow_ || !RowExists(row) || Row(row)->hidden) return false;
    // GetLastVisibleRow counts rows that fit whole, so the next shown row may still be seen in
    // part and gets a rectangle too. Rows further down get none.
    const int beyondLast = NextShownRow(GetLastVisibleRow());
    if (beyondLast != -1 && row > beyondLast) return false;
    int y = GetHeaderHeight();
    for (int shown = IsRowShown(firstVisibleRow_) ? firstVisibleRow_ : NextShownRow(firstVisibleRow_);
         shown != -1 && shown < row; shown = NextShownRow(shown)) {
        y += GetRowHeight(shown);
    }
    rect = {-ScrollPosition(ListOrientation::Horizontal), y, GetTotalColumnWidth(), GetRowHeight(row)};
    return true;
}

// The margin is taken off on both sides, so a text column 50 wide leaves 50 - 2 * 4 = 42; a choice
// cell also gives up the width of its drop button.
int ListModel::GetCellTextWidth(int row, int column) const {
    int width = GetColumnWidth(column) - 2 * GetMetric(2);
    if (GetCellKind(row, column) == DwCcListCellKind::Choice) width -= GetMetric(16);
    return std::max(width, 0);
}

// Hidden columns take no room. With widths 50, 30 (hidden) and 40 and a scroll position of 20,
// column 2 starts at 50 - 20 = 30.
int ListModel::GetColumnLeft(int column) const {
    int x = -ScrollPosition(ListOrientation::Horizontal);
    for (int before = 0; before < column && before < GetColumnCount(); ++before) {
        if (IsColumnShown(before)) x += GetColumnWidth(before);
    }
    return x;
}

// Takes the vertical part from GetRowRect and the horizontal part from the columns. The result is
// not clipped, so a cell scrolled sideways can have a negative x.
bool ListModel::GetCellRect(int row, int column, ListRect& rect) const {
    if (!IsColumnShown(column) || row < firstVisibleRow_) return false;
    ListRect rowRect;
    if (!GetRowRect(row, rowRect)) return false;
    rect = {GetColumnLeft(column), rowRect.y, GetColumnWidth(column), rowRect.height};
    return true;
}

// Gives the last row that fits whole: with 50 pixels for rows 20 high, the third would need 60, so
// the second is the answer. A first row too high for the area still counts as visible.
int ListModel::GetLastVisibleRow() const {
    const int available = host_.ClientHeight() - GetHeaderHeight();
    int used = 0;
    int last = -1;
    for (int row = IsRowShown(firstVisibleRow_) ? firstVisibleRow_ : NextShownRow(firstVisibleRow_); row != -1;
         row = NextShownRow(row)) {
        used += GetRowHeight(row);
        if (used > available) return last != -1 ? last : firstVisibleRow_;
        last = row;
    }
    // The rows ran out before the room did, so the last shown row is the answer, or -1 when no row
    // is shown.
    return GetLastRow(DwCcListRowSet::Shown);
}

// Finds the top row with which `row` is the last one that fits, walking upwards while the heights
// fit. With 100 pixels and rows 20 high, row 9 gives 5. A row higher than the area is its own top.
int ListModel::GetTopRowForBottom(int row) const {
    // This also takes the -1 that GetLastRow gives when no row is shown.
    if (row <= 0) return 0;
    row = std::min(row, static_cast<int>(rows_.size()));
    // FindNearestShownRow changes `row` itself, so the lines below work with the shown neighbour
    // of a hidden row.
    if (!IsRowShown(row) && !FindNearestShownRow(row)) return 0;
    const int lastShown = GetLastRow(DwCcListRowSet::Shown);
    if (lastShown == -1) return 0;
    row = std::min(row, lastShown);
    const int available = host_.ClientHeight() - GetHeaderHeight();
    int used = GetRowHeight(row);
    if (used > available) return row;
    int top = row;
    for (int above = PrevShownRow(row); above != -1; above = PrevShownRow(above)) {
        used += GetRowHeight(above);
        if (used > available) break;
        top = above;
    }
    return top;
}

// Sets the first visible row and returns where it really ended up, which can differ from the row
// asked for. Inside an update batch the row moves at once while the scrollbar waits.
int ListModel::ScrollToRow(int row) {
    // -1 and rows past the end mean the end of the list. IsRowShown accepts this index, and the
    // minimum below brings it back to a real row.
    if (row == -1 || row >= static_cast<int>(rows_.size())) row = static_cast<int>(rows_.size());
    if (!IsRowShown(row) && !FindNearestShownRow(row)) row = 0;
    const int lastShown = GetLastRow(DwCcListRowSet::Shown);
    if (lastShown == -1) {
        firstVisibleRow_ = 0;
    } else {
        // The top of the last page is the furthest the list scrolls, so no empty space opens under
        // the last row while rows above could fill it.
        firstVisibleRow_ = std::min({row, lastShown, GetTopRowForBottom(lastShown)});
    }
    UpdateScrollRange();
    return firstVisibleRow_;
}

// Must run after a change to the number or the visibility of rows. In a batch it leaves a note for
// EndUpdate.
void ListModel::UpdateScrollRange() {
    if (InUpdateBatch()) {
        verticalRangePostponed_ = true;
        return;
    }
    const int lastPageTop = GetTopRowForBottom(GetLastRow(DwCcListRowSet::Shown));
    // Fewer rows can leave the list scrolled too far. ScrollToRow comes back here with a first row
    // that passes this test, so the recursion ends after one round.
    if (lastPageTop < firstVisibleRow_) {
        ScrollToRow(lastPageTop);
        return;
    }
    UpdateVerticalScrollbar();
}

// Counts from `from` up to but not including `to`; `from` must not be negative.
int ListModel::ShownRowsBetween(int from, int to) const {
    int count = 0;
    for (int row = from; row < to && row < static_cast<int>(rows_.size()); ++row) {
        if (!rows_[static_cast<std::size_t>(row)]->hidden) ++count;
    }
    return count;
}

int ListModel::ShownRowsBefore(int row) const { return ShownRowsBetween(0, row); }

// The scrollbar counts shown rows, not row indices. If rows 0 and 1 of 10 are hidden and rows 4 to
// 6 are visible, the position is 2, the thumb 3 and the range 8.
void ListModel::UpdateVerticalScrollbar() {
    const int first = firstVisibleRow_;
    const int last = GetLastVisibleRow();
    int position = first;
    int thumb = std::max(last - first + 1, 1);
    // Without hidden rows both counts are the same, and the walk over the rows is spared.
    if (!hiddenRows_.empty() && last >= first) {
        position = ShownRowsBefore(first);
        thumb = ShownRowsBetween(first, last + 1);
    }
    RequestScrollbar(ListOrientation::Vertical, position, thumb, GetRowCount(DwCcListRowSet::Shown));
    RequestRepaint(true, nullptr);
}

void ListModel::UpdateHorizontalScrollRange() {
    RequestScrollbar(ListOrientation::Horizontal, ScrollPosition(ListOrientation::Horizontal), host_.ClientWidth(),
                     GetTotalColumnWidth());
    RequestRepaint(true, nullptr);
}

// Scrolls as little as needed: a row above becomes the first one, a row below becomes the last
// that fits. The answer tells whether scrolling was asked for.
bool ListModel::EnsureRowVisible(int row) {
    if (row == -1 || !RowExists(row) || !IsRowShown(row)) return false;
    if (row < firstVisibleRow_) {
        ScrollToRow(row);
        return true;
    }
    if (row > GetLastVisibleRow()) {
        ScrollToRow(GetTopRowForBottom(row));
        return true;
    }
    return false;
}

// Negative counts go up. The walk stops at either end, and the answer compares first rows, since
// ScrollToRow may hold the list back at its last page.
bool ListModel::ScrollLines(int lines) {
    if (lines == 0) return false;
    const int before = firstVisibleRow_;
    int row = firstVisibleRow_;
    for (int step = 0; step < std::abs(lines); ++step) {
        const int next = lines < 0 ? PrevShownRow(row) : NextShownRow(row);
        if (next == -1) break;
        row = next;
    }
    ScrollToRow(row);
    return firstVisibleRow_ != before;
}

// The top row for a page up: the shown row before `row` becomes the last of the page. Without such
// a row, or when it is row 0, the top is 0.
int ListModel::TopRowForRowBefore(int row) const {
    const int before = PrevShownRow(row);
    return before <= 0 ? 0 : GetTopRowForBottom(before);
}

bool ListModel::ScrollPages(int pages) {
    const int before = firstVisibleRow_;
    for (int step = 0; step < std::abs(pages); ++step) {
        // Each step starts from the first row the step before has set. With rows 3 to 7 visible, a
        // page down asks for row 8 at the top.
        ScrollToRow(pages > 0 ? GetLastVisibleRow() + 1 : TopRowForRowBefore(firstVisibleRow_));
    }
    return firstVisibleRow_ != before;
}

// Turns a scrollbar position back into a row index, the reverse of ShownRowsBefore. With rows 0
// and 1 hidden, offset 2 gives row 4; an offset past the end gives the last shown row.
int ListModel::ShownRowAtOffset(int offset) const {
    if (hiddenRows_.empty()) return offset;
    int row = GetFirstRow(DwCcListRowSet::Shown);
    for (int step = 0; step < offset && row != -1; ++step) {
        const int next = NextShownRow(row);
        if (next == -1) break;
        row = next;
    }
    return row;
}

// Vertical targets are row indices, which ScrollToRow moves to shown rows and limits. Horizontal
// targets are pixels and are limited here.
void ListModel::ScrollWin(ListOrientation orientation, ListScrollKind kind, int position) {
    if (orientation == ListOrientation::Vertical) {
        const int first = firstVisibleRow_;
        int target = first;
        switch (kind) {
        case ListScrollKind::Top: target = 0; break;
        case ListScrollKind::Bottom: target = static_cast<int>(rows_.size()); break;
        case ListScrollKind::LineUp: {
            const int previous = PrevShownRow(first);
            target = previous != -1 ? previous : first;
            break;
        }
        case ListScrollKind::LineDown: {
            const int next = NextShownRow(first);
            target = next != -1 ? next : first;
            break;
        }
        case ListScrollKind::PageUp: target = TopRowForRowBefore(first); break;
        case ListScrollKind::PageDown: target = GetLastVisibleRow() + 1; break;
        case ListScrollKind::ThumbTrack:
        case ListScrollKind::ThumbRelease: target = ShownRowAtOffset(position); break;
        }
        ScrollToRow(target);
        return;
    }
    const int current = ScrollPosition(ListOrientation::Horizontal);
    const int page = host_.ClientWidth();
    const int maximum = std::max(GetTotalColumnWidth() - page, 0);
    int target = current;
    switch (kind) {
    case ListScrollKind::Top: target = 0; break;
    case ListScrollKind::Bottom: target = maximum; break;
    case ListScrollKind::LineUp: target = current - 1; break;
    case ListScrollKind::LineDown: target = current + 1; break;
    case ListScrollKind::PageUp: target = current - page; break;
    case ListScrollKind::PageDown: target = current + page; break;
    case ListScrollKind::ThumbTrack:
    case ListScrollKind::ThumbRelease: target = position; break;
    }
    // A step can leave the range, such as LineUp at 0 giving -1, while a thumb position comes from
    // the bar itself and is taken as it is.
    if (kind != ListScrollKind::ThumbTrack && kind != ListScrollKind::ThumbRelease) {
        target = std::clamp(target, 0, maximum);
    }
    RequestScrollbar(ListOrientation::Horizontal, target, page, GetTotalColumnWidth());
    RequestRepaint(true, nullptr);
}

// In a batch ScrollPosition gives the stored position, so several calls add up. With columns 500
// wide in a client of 300, moving by 50 from 180 stops at 200.
void ListModel::ScrollHorizontallyBy(int pixels) {
    const int maximum = std::max(GetTotalColumnWidth() - host_.ClientWidth(), 0);
    const int target = std::clamp(ScrollPosition(ListOrientation::Horizontal) + pixels, 0, maximum);
    RequestScrollbar(ListOrientation::Horizontal, target, host_.ClientWidth(), GetTotalColumnWidth());
    RequestRepaint(true, nullptr);
}

void ListModel::RefreshRow(int row) {
    // Areas are not kept in a batch, so the row's rectangle need not be worked out.
    if (InUpdateBatch()) {
        RequestRepaint(true, nullptr);
        return;
    }
    ListRect rect;
    if (row >= firstVisibleRow_ && GetRowRect(row, rect)) RequestRepaint(true, &rect);
}

void ListModel::RefreshHeader() {
    if (!headerShown_) return;
    const ListRect rect = GetHeaderRect();
    RequestRepaint(true, &rect);
}

// Gives -1 for the header and for points outside the client area. `anywhere` also accepts points
// to the right of the last column.
int ListModel::RowAtY(int x, int y, bool anywhere) const {
    if (x < 0 || y < 0 || x >= host_.ClientWidth() || y >= host_.ClientHeight()) return -1;
    int top = GetHeaderHeight();
    if (y < top) return -1;
    if (!anywhere && !lastColumnStretches_ &&
        x >= GetTotalColumnWidth() - ScrollPosition(ListOrientation::Horizontal)) {
        return -1;
    }
    for (int row = IsRowShown(firstVisibleRow_) ? firstVisibleRow_ : NextShownRow(firstVisibleRow_); row != -1;
         row = NextShownRow(row)) {
        const int bottom = top + GetRowHeight(row);
        if (y < bottom) return row;
        // Rows from here on start below the client area, so the walk can stop; a row cut off by
        // the lower edge has been tested already.
        if (bottom >= host_.ClientHeight()) break;
        top = bottom;
    }
    return -1;
}

// The resize zone lies on both sides of a resizable column's right edge: with the edge at 100 and
// a zone of 4, x from 96 to 103 belongs to it. The left column is tested first and so wins those
// pixels from its neighbour.
int ListModel::ColumnAtX(int x, bool& inResizeZone) const {
    inResizeZone = false;
    const int resizeZone = GetMetric(5);
    int left = -ScrollPosition(ListOrientation::Horizontal);
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        const int right = left + GetColumnWidth(column);
        const int beyond = Column(column)->resizable ? resizeZone : 0;
        if (x >= left && x < right + beyond) {
            inResizeZone = x >= right - resizeZone;
            if (!inResizeZone) return column;
            int answer = column;
            // Shown columns of width 0 have their edge at the same place. The last of them is
            // answered, so that the mouse can reach a column shrunk to nothing.
            for (int next = column + 1; next < GetColumnCount(); ++next) {
                if (!IsColumnShown(next)) continue;
                if (GetColumnWidth(next) != 0) break;
                answer = next;
            }
            return answer;
        }
        left = right;
    }
    return lastColumnStretches_ ? GetLastShownColumn() : -1;
}

int ListModel::HeaderColumnAt(int x, int y, bool& inResizeZone) const {
    inResizeZone = false;
    if (!headerShown_ || !GetHeaderRect().Contains(x, y)) return -1;
    return ColumnAtX(x, inResizeZone);
}

// Right of the columns the row is still reported, with column -1 unless the last column stretches.
void ListModel::HitTest(int x, int y, int& row, int& column) const {
    row = RowAtY(x, y, true);
    bool inResizeZone = false;
    column = row == -1 ? -1 : ColumnAtX(x, inResizeZone);
}

}  // namespace kestrum
