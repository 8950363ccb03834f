// CListCtrl: a report list view of a dialog, bound to its control with
// DDX_Control: its columns, items and extended style.
#pragma once

#include "installer/mfc/wnd.h"

class wxListCtrl;

namespace mfc {

class CListCtrl : public CWnd {
public:
    // LVS_EX_FULLROWSELECT and the other extended styles; returns the
    // previous ones.
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const { return extendedStyle_; }

    BOOL DeleteAllItems();
    int GetItemCount() const;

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
