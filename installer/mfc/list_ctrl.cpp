/*
 * Carries out list view calls on a toolkit list control. Each method looks the control up again
 * through List() and, when there is none, answers with a neutral value such as 0, -1, FALSE or an
 * empty text. Row numbers are checked before the toolkit sees them. Sorting and searching are done
 * here, over the texts of the first column and with the same case folding.
 */
#include "installer/mfc/list_ctrl.h"

#include <wx/listctrl.h>

#include <algorithm>
#include <utility>

#include "installer/mfc/wide_text.h"

namespace mfc {

// The toolkit's list keeps its items window in a member of a class it does
// not publish (deriving from wxWindow alone): the child at that address.
wxWindow* ListItemsWindow(const wxListCtrl& list) {
    const void* items = list.m_mainWin;
    for (wxWindow* child : list.GetChildren()) {
        if (static_cast<const void*>(child) == items) return child;
    }
    return nullptr;
}

// Null while nothing is bound, and also when the bound window is another kind of control.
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

namespace {

// Folds only A to Z; accented letters in different case remain different.
char16_t LowerAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit; }

bool LessIgnoringCase(std::u16string_view a, std::u16string_view b) {
    // Compares code units, not by a language's rules; a text sorts before a longer one that begins
    // with it.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return LowerAscii(x) < LowerAscii(y); });
}

bool MatchesIgnoringCase(std::u16string_view text, std::u16string_view wanted, bool partial) {
    // The length test comes first because std::equal reads as many characters of the text as are
    // wanted. "set" matches "Setup" only in partial mode, and an empty wanted text then matches
    // any item.
    if (partial ? text.size() < wanted.size() : text.size() != wanted.size()) return false;
    return std::equal(wanted.begin(), wanted.end(), text.begin(),
                      [](char16_t x, char16_t y) { return LowerAscii(x) == LowerAscii(y); });
}

// Null is tested first, so callers can pass the result of List() straight in.
bool ValidItem(const wxListCtrl* list, int item) { return list != nullptr && item >= 0 && item < list->GetItemCount(); }

}  // namespace

int CListCtrl::InsertItem(int item, const CString& text) {
    wxListCtrl* list = List();
    if (list == nullptr) return -1;
    // A position past the end appends, a negative one inserts at the front.
    int at = std::clamp(item, 0, list->GetItemCount());
    // The search stops at the first item that sorts after the new text, so equal texts keep their
    // order of insertion: "b" added to "A", "B", "c" lands at 2. This relies on the items already
    // being in order.
    if ((GetStyle() & LVS_SORTASCENDING) != 0) {
        at = 0;
        while (at < list->GetItemCount() && !LessIgnoringCase(text.Text(), GetItemText(at, 0).Text())) ++at;
    }
    return static_cast<int>(list->InsertItem(at, ToWx(text.Text())));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    const wxListCtrl* list = List();
    if (!ValidItem(list, item)) return CString();
    return CString(FromWx(list->GetItemText(item, subItem)));
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    wxListCtrl* list = List();
    // SetItemPtrData takes a value as wide as a pointer; SetItemData takes a long, which is only
    // 32 bits on 64-bit Windows.
    return ValidItem(list, item) && list->SetItemPtrData(item, static_cast<wxUIntPtr>(data)) ? TRUE : FALSE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    const wxListCtrl* list = List();
    // A result of 0 can mean a row that does not exist as well as data of 0.
    return ValidItem(list, item) ? static_cast<DWORD_PTR>(list->GetItemData(item)) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    wxListCtrl* list = List();
    if (!ValidItem(list, item)) return FALSE;
    long wxState = 0;
    long wxMask = 0;
    // The mask says which states to touch, the state what they become: LVIS_SELECTED in the mask
    // alone deselects the row, and states outside the mask stay as they are.
    if ((mask & LVIS_SELECTED) != 0) {
        wxMask |= wxLIST_STATE_SELECTED;
        if ((state & LVIS_SELECTED) != 0) wxState |= wxLIST_STATE_SELECTED;
    }
    if ((mask & LVIS_FOCUSED) != 0) {
        wxMask |= wxLIST_STATE_FOCUSED;
        if ((state & LVIS_FOCUSED) != 0) wxState |= wxLIST_STATE_FOCUSED;
    }
    return list->SetItemState(item, wxState, wxMask) ? TRUE : FALSE;
}

int CListCtrl::GetNextItem(int start, int flags) const {
    const wxListCtrl* list = List();
    if (list == nullptr) return -1;
    // LVNI_SELECTED is the only flag that narrows the search; without it the next row of any state
    // is returned.
    const int state = (flags & LVNI_SELECTED) != 0 ? wxLIST_STATE_SELECTED : wxLIST_STATE_DONTCARE;
    return static_cast<int>(list->GetNextItem(start, wxLIST_NEXT_ALL, state));
}

int CListCtrl::FindItem(const LVFINDINFOW* find, int start) const {
    const wxListCtrl* list = List();
    // Only searches by text are answered; a request of another kind counts as not found.
    if (list == nullptr || find == nullptr || (find->flags & LVFI_STRING) == 0 || find->psz == nullptr) return -1;
    const bool partial = (find->flags & LVFI_PARTIAL) != 0;
    // Starts after `start`, so passing the last hit continues the search; -1 or less begins at row
    // 0.
    for (int item = std::max(start + 1, 0); item < list->GetItemCount(); ++item) {
        if (MatchesIgnoringCase(GetItemText(item, 0).Text(), find->psz, partial)) return item;
    }
    return -1;
}

int CListCtrl::GetColumnCount() const {
    const wxListCtrl* list = List();
    return list != nullptr ? list->GetColumnCount() : 0;
}

int CListCtrl::InsertColumn(int column, const CString& heading, int, int width) {
    wxListCtrl* list = List();
    if (list == nullptr) return -1;
    // The heading is left-aligned whatever format the caller passes.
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
    // The mask tells GetColumn which attributes to fill in, so it has to be set before the call.
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, item);
    return CString(FromWx(item.GetText()));
}

}  // namespace mfc
