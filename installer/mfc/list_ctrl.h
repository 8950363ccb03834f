// CListCtrl: a report list view of a dialog, bound to its control with
// DDX_Control: its columns, items with their data, the selection, the
// search by text and the extended style.
#pragma once

#include "installer/mfc/wnd.h"
#include "winapi/controls.h"

class wxListCtrl;
class wxWindow;

namespace mfc {

// The list's child window that shows its items and takes their clicks
// (not the column header); null when the list has none.
wxWindow* ListItemsWindow(const wxListCtrl& list);

class CListCtrl : public CWnd {
public:
    // LVS_EX_FULLROWSELECT and the other extended styles; returns the
    // previous ones.
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const { return extendedStyle_; }

    BOOL DeleteAllItems();
    int GetItemCount() const;

    // The index of the new item, -1 when it cannot be made. A list made
    // with LVS_SORTASCENDING puts it at its place in the order of the
    // texts (ignoring case) instead of at `item`.
    int InsertItem(int item, const CString& text);
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    // LVIS_SELECTED and LVIS_FOCUSED under the mask; selecting an item of
    // a single-selection list leaves it the only one selected.
    BOOL SetItemState(int item, UINT state, UINT mask);
    // The first item after `start` (-1: from the first) with the LVNI_
    // flags; -1 when none.
    int GetNextItem(int start, int flags) const;
    // The first item after `start` whose text equals the request's (with
    // LVFI_PARTIAL: begins with it), ignoring case; -1 when none.
    int FindItem(const LVFINDINFOW* find, int start = -1) const;

    int GetColumnCount() const;
    // The index of the new column, -1 when it cannot be made.
    int InsertColumn(int column, const CString& heading, int format, int width);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    CString GetColumnHeading(int column) const;

private:
    wxListCtrl* List() const;

    DWORD extendedStyle_ = 0;
};

}  // namespace mfc
