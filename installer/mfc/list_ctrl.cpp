#include "installer/mfc/list_ctrl.h"

#include <wx/listctrl.h>

#include <utility>

#include "installer/mfc/wide_text.h"

namespace mfc {

wxListCtrl* CListCtrl::List() const { return dynamic_cast<wxListCtrl*>(Window()); }

// A report list always selects whole rows here: the style is kept for
// those who ask.
DWORD CListCtrl::SetExtendedStyle(DWORD style) { return std::exchange(extendedStyle_, style); }

BOOL CListCtrl::DeleteAllItems() {
    wxListCtrl* list = List();
    return list != nullptr && list->DeleteAllItems() ? TRUE : FALSE;
}

int CListCtrl::GetItemCount() const {
    const wxListCtrl* list = List();
    return list != nullptr ? list->GetItemCount() : 0;
}

int CListCtrl::GetColumnCount() const {
    const wxListCtrl* list = List();
    return list != nullptr ? list->GetColumnCount() : 0;
}

int CListCtrl::InsertColumn(int column, const CString& heading, int, int width) {
    wxListCtrl* list = List();
    if (list == nullptr) return -1;
    return static_cast<int>(list->InsertColumn(column, ToWx(heading.Text()), wxLIST_FORMAT_LEFT, width));
}

BOOL CListCtrl::DeleteColumn(int column) {
    wxListCtrl* list = List();
    return list != nullptr && list->DeleteColumn(column) ? TRUE : FALSE;
}

int CListCtrl::GetColumnWidth(int column) const {
    const wxListCtrl* list = List();
    return list != nullptr ? list->GetColumnWidth(column) : 0;
}

CString CListCtrl::GetColumnHeading(int column) const {
    const wxListCtrl* list = List();
    if (list == nullptr || column < 0 || column >= list->GetColumnCount()) return CString();
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, item);
    return CString(FromWx(item.GetText()));
}

}  // namespace mfc
