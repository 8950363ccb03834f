// The self-drawn list's model: columns, rows and cells, hidden rows and
// columns, the selection with its current and anchor rows, the stable
// sort, the update batch that merges scroll-bar updates and repaints, and
// the geometry the list paints, scrolls and hit-tests by. The window that
// shows the list is its host: it measures texts, knows the client size and
// carries out repaints, scroll bars and events.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/model/list_types.h"

namespace kestrum {

class ListModelHost {
public:
    virtual int MeasureTextWidth(const std::wstring& text) = 0;
    // The absolute pixel height of the list's font.
    virtual int FontPixelHeight() = 0;
    virtual int ClientWidth() = 0;
    virtual int ClientHeight() = 0;
    // The height the platform gives a header button.
    virtual int NativeHeaderHeight() = 0;
    // Whether the tree glyphs are the large themed ones.
    virtual bool ThemedGlyphs() = 0;
    virtual int DropButtonWidth() = 0;
    virtual ListColour WindowColour() = 0;
    // The window's own repaint, of the area or (null) of everything.
    virtual void Repaint(bool erase, const ListRect* area) = 0;
    virtual void ApplyScrollbar(ListOrientation orientation, int position, int thumb, int range) = 0;
    virtual int WindowScrollPos(ListOrientation orientation) = 0;
    virtual int WindowScrollThumb(ListOrientation orientation) = 0;
    virtual int WindowScrollRange(ListOrientation orientation) = 0;
    // Queues the selection event; it is handled later.
    virtual void PostSelectionChanged() = 0;
    virtual void CheckToggled(int row, int column) = 0;

protected:
    ~ListModelHost() = default;
};

// The window-scroll requests.
enum class ListScrollKind { Top, Bottom, LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbRelease };

// How SelectRow treats the row: 0 deselect, 1 select, 3 select and make
// current and anchor.
inline constexpr int kDeselectRow = 0;
inline constexpr int kSelectRow = 1;
inline constexpr int kSelectRange = 2;
inline constexpr int kSelectAndMakeCurrent = 3;

// How MoveCurrentRow was asked.
enum class ListMoveMode { Keyboard = 0, Space = 1, Click = 2 };

class ListModel {
public:
    explicit ListModel(ListModelHost& host);
    virtual ~ListModel();
    ListModel(const ListModel&) = delete;
    ListModel& operator=(const ListModel&) = delete;

    // Columns.
    int AppendColumn(const std::wstring& label, DwCcListAlignment alignment, bool marker);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    const DwCcListColumn* GetColumn(int column) const;
    void SetColumnLabel(int column, const std::wstring& text);
    void SetColumnWidth(int column, std::int64_t width);
    int GetColumnWidth(int column) const;
    // The width the cell's text is drawn in: the column's less its margins
    // and, for a choice, its drop button.
    int GetCellTextWidth(int row, int column) const;
    void FitAllColumns();
    void ApplyColumnWidths();
    void SetColumnFixedWidth(int column);
    void SetColumnEditable(int column, bool editable);
    bool IsColumnEditable(int column) const;
    void SetColumnDefaultCellKind(int column, DwCcListCellKind kind);
    virtual void SetColumnCompareFunction(int column, std::unique_ptr<DwCcListCompareFunction> function);
    virtual void SetColumnCompareMode(int column, DwCcListCompareMode mode);
    void ShowColumn(int column, bool show);
    bool IsColumnShown(int column) const;
    bool IsMarkerColumn(int column) const;
    bool IsActiveMarkerColumn(int column) const;
    bool IsColumnSortable(int column) const;
    int GetTotalColumnWidth() const;
    int GetLastShownColumn() const;
    void CheckSortColumn();

    // Rows.
    int AppendRow(void* data);
    void DeleteRow(int row);
    void SetRowData(int row, void* data);
    void* GetRowData(int row) const;
    void SetRowValue(int row, std::int64_t value);
    std::int64_t GetRowValue(int row) const;
    void SetRowBackgroundColour(int row, const ListColour& colour);
    ListColour GetRowBackgroundColour(int row) const;
    void SetRowTextColour(int row, const ListColour& colour);
    ListColour GetRowTextColour(int row) const;
    void ShowRow(int row, bool show);
    bool IsRowShown(int row) const;
    void DisableRow(int row);
    bool IsRowDisabled(int row) const;
    bool IsRowSelectable(int row) const;
    int GetRowCount(DwCcListRowSet set) const;
    int GetFirstRow(DwCcListRowSet set) const;
    int GetLastRow(DwCcListRowSet set) const;
    bool GetNextRow(int& row, DwCcListRowSet set) const;
    bool GetPrevRow(int& row, DwCcListRowSet set) const;
    bool FindNearestShownRow(int& row) const;
    int GetSelectedRows(std::vector<int>& rows) const;

    // Cells.
    void SetCellKind(int row, int column, DwCcListCellKind kind);
    DwCcListCellKind GetCellKind(int row, int column) const;
    void SetCellText(int row, int column, const std::wstring& text);
    std::wstring GetCellText(int row, int column) const;
    void SetCellChecked(int row, int column, bool checked);
    bool IsCellChecked(int row, int column) const;
    bool IsRowExpanded(int row, int column) const;
    int FindExpanderColumn(int row) const;
    void SetCellEditable(int row, int column, DwCcListCellEditable state);
    bool IsCellEditable(int row, int column) const;
    bool HasCell(int row, int column) const;
    bool CanEditCell(int row, int column) const;

    // Selection and current row.
    void SetSelectionMode(DwCcListSelectionMode mode);
    DwCcListSelectionMode GetSelectionMode() const { return selectionMode_; }
    void SelectRow(int row, int mode, bool exclusive);
    void SelectRange(int from, int to, int mode);
    bool IsRowSelected(int row) const;
    void SetCurrentRow(int row, bool setAnchor);
    int GetCurrentRow() const;
    int GetAnchorRow() const { return anchorRow_; }
    void MoveCurrentRow(int row, bool shift, bool ctrl, ListMoveMode mode);
    void SendSelectionChanged();

    // Flags.
    void ShowHeader();
    bool IsHeaderShown() const { return headerShown_; }
    void SetHeaderSortEnabled(bool enabled);
    bool IsHeaderSortEnabled() const { return headerSorts_; }
    void SetGridLines(bool on);
    bool HasGridLines() const { return gridLines_; }
    void SetLastColumnStretch(bool stretch);
    bool IsLastColumnStretched() const { return lastColumnStretches_; }
    void SetChoiceButtonMode(DwCcListChoiceButtonMode mode);
    DwCcListChoiceButtonMode GetChoiceButtonMode() const { return choiceButtonMode_; }

    // Sorting; the tracked rows (may be null) are remapped with the list's
    // own indices.
    void SortByColumn(int column, bool descending, std::vector<int>* trackedRows);
    void ClearSort();
    int GetSortColumn() const { return sortColumn_; }
    bool IsSortDescending() const { return sortDescending_; }

    // The rows a toggle or an apply works on: the row and every other
    // selected row in selection order, or the row alone while an outer
    // operation still works off the list's queue. Each row is taken out
    // before the action runs for it.
    void ForEachAffectedRow(int row, const std::function<void(int)>& action);
    void ToggleCheckCell(int row, int column);

    // Update batch (see DwCcListCtrlUpdateGuard).
    void BeginUpdate() { ++batchCount_; }
    void EndUpdate();
    bool InUpdateBatch() const { return batchCount_ > 0; }
    // Every repaint and scroll bar goes through these: during a batch they
    // are only recorded.
    void RequestRepaint(bool erase, const ListRect* area);
    void RequestScrollbar(ListOrientation orientation, int position, int thumb, int range);
    void RequestScrollPos(ListOrientation orientation, int position);
    int ScrollPosition(ListOrientation orientation) const;
    int ScrollThumbSize(ListOrientation orientation) const;
    int ScrollRangeSize(ListOrientation orientation) const;

    // Geometry: metric n in pixels (sizes of margins, glyphs and buttons).
    virtual int GetMetric(int n) const;
    int GetHeaderHeight() const;
    int GetRowHeight(int row) const;
    ListRect GetHeaderRect() const;
    bool GetRowRect(int row, ListRect& rect) const;
    bool GetCellRect(int row, int column, ListRect& rect) const;
    // The left edge of a shown column, scroll position included.
    int GetColumnLeft(int column) const;
    int GetFirstVisibleRow() const { return firstVisibleRow_; }
    int GetLastVisibleRow() const;
    int GetTopRowForBottom(int row) const;
    int ScrollToRow(int row);
    bool EnsureRowVisible(int row);
    void UpdateScrollRange();
    void UpdateVerticalScrollbar();
    void UpdateHorizontalScrollRange();
    bool ScrollLines(int lines);
    bool ScrollPages(int pages);
    void ScrollWin(ListOrientation orientation, ListScrollKind kind, int position);
    void ScrollHorizontallyBy(int pixels);
    void RefreshRow(int row);
    void RefreshHeader();

    // Hit testing in client coordinates.
    int RowAtY(int x, int y, bool anywhere) const;
    int ColumnAtX(int x, bool& inResizeZone) const;
    int HeaderColumnAt(int x, int y, bool& inResizeZone) const;
    void HitTest(int x, int y, int& row, int& column) const;

protected:
    ListModelHost& Host() const { return host_; }

private:
    struct PendingScrollbar {
        // 0 none, 1 full update, 2 position only.
        int kind = 0;
        int position = 0;
        int thumb = 0;
        int range = 0;
    };

    DwCcListRow* Row(int row) const;
    DwCcListColumn* Column(int column) const;
    DwCcListCell* EditableCell(int row, int column);
    bool RowExists(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
    int NextShownRow(int row) const;
    int PrevShownRow(int row) const;
    void AddSelected(int row);
    void RemoveSelected(int row);
    void ClearSelection();
    int AnchorClamped() const;
    int ShownRowsBetween(int from, int to) const;
    int ShownRowAtOffset(int offset) const;
    int MeasureColumnWidth(int column, std::int64_t width) const;
    int ShownRowsBefore(int row) const;
    int TopRowForRowBefore(int row) const;

    ListModelHost& host_;
    std::vector<DwCcListColumn> columns_;
    std::deque<std::unique_ptr<DwCcListRow>> rows_;
    std::vector<int> hiddenColumns_;
    std::vector<int> hiddenRows_;
    std::vector<int> selectedRows_;
    std::vector<int> applyQueue_;
    int currentRow_ = -1;
    int anchorRow_ = -1;
    int firstVisibleRow_ = 0;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    DwCcListSelectionMode selectionMode_ = DwCcListSelectionMode::Multiple;
    bool headerShown_ = false;
    bool headerSorts_ = true;
    bool gridLines_ = false;
    bool lastColumnStretches_ = false;
    DwCcListChoiceButtonMode choiceButtonMode_ = DwCcListChoiceButtonMode::OnHover;

    int batchCount_ = 0;
    PendingScrollbar pendingScrollbars_[2];
    bool pendingRepaint_ = false;
    bool pendingErase_ = false;
    bool verticalRangePostponed_ = false;
};

// Holds one list in an update batch: scrolling, scroll bars and repaints
// happen once, when the last guard on the list lets go.
class DwCcListCtrlUpdateGuard {
public:
    DwCcListCtrlUpdateGuard() = default;
    explicit DwCcListCtrlUpdateGuard(ListModel* list) { Reset(list); }
    ~DwCcListCtrlUpdateGuard() { Release(); }
    DwCcListCtrlUpdateGuard(const DwCcListCtrlUpdateGuard&) = delete;
    DwCcListCtrlUpdateGuard& operator=(const DwCcListCtrlUpdateGuard&) = delete;

    void Reset(ListModel* list);
    void Release();

private:
    ListModel* list_ = nullptr;
};

}  // namespace kestrum
