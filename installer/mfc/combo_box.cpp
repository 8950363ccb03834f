/*
 * Gives a combo box's usual calls on top of a wxChoice. Each call looks the control up afresh and,
 * when there is none, returns an error value, zero or empty text instead of failing. The one state
 * kept here is the dropped width asked for; entries and selection live in the control.
 */
#include "installer/mfc/combo_box.h"

#include <wx/choice.h>

#include <algorithm>

#include "installer/mfc/control_text.h"
#include "installer/mfc/wide_text.h"

namespace mfc {

// Null both when no window is attached and when the window is of another kind, so callers must
// test the result.
wxChoice* CComboBox::List() const { return dynamic_cast<wxChoice*>(Window()); }

void CComboBox::ResetContent() {
    if (wxChoice* list = List()) list->Clear();
}

int CComboBox::AddString(const CString& text) {
    wxChoice* list = List();
    return list != nullptr ? list->Append(ToWx(text.Text())) : CB_ERR;
}

int CComboBox::GetCount() const {
    const wxChoice* list = List();
    return list != nullptr ? static_cast<int>(list->GetCount()) : 0;
}

int CComboBox::FindStringExact(int after, const CString& text) const {
    const wxChoice* list = List();
    if (list == nullptr) return CB_ERR;
    const wxString wanted = ToWx(text.Text());
    // The search starts behind `after`, so -1 covers the whole list, and it does not wrap round to
    // earlier entries. Letter case is ignored.
    for (int index = std::max(after + 1, 0); index < GetCount(); ++index) {
        if (list->GetString(static_cast<unsigned>(index)).IsSameAs(wanted, false)) return index;
    }
    return CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    wxChoice* list = List();
    // An index of -1 is let through and clears the selection.
    if (list == nullptr || index < -1 || index >= GetCount()) return CB_ERR;
    list->SetSelection(index);
    return index;
}

int CComboBox::GetCurSel() const {
    const wxChoice* list = List();
    return list != nullptr && list->GetSelection() != wxNOT_FOUND ? list->GetSelection() : CB_ERR;
}

CString CComboBox::GetLBText(int index) const {
    const wxChoice* list = List();
    if (list == nullptr || index < 0 || index >= GetCount()) return CString();
    return CString(FromWx(list->GetString(static_cast<unsigned>(index))));
}

int CComboBox::SetDroppedWidth(int width) {
    droppedWidth_ = width;
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
    const wxChoice* list = List();
    // The list is at least as wide as the control: 80 asked for on a control 120 wide gives 120.
    return std::max(droppedWidth_, list != nullptr ? list->GetSize().GetWidth() : 0);
}

// The template's height holds the control and its open list.
bool CComboBox::DropDownScrolls() const {
    const wxChoice* list = List();
    const ControlRecord* record = RecordOf(Window());
    if (list == nullptr || record == nullptr) return false;
    // What the closed control leaves of the template's height is the open list's. With a template
    // of 100, a control of 20 and characters 16 high, 80 / 16 shows 5 entries, so a sixth makes it
    // scroll. The lower bounds of 1 prevent a division by zero and a list that shows nothing.
    const int listHeight = record->templateHeight - list->GetSize().GetHeight();
    const int shown = std::max(listHeight / std::max(list->GetCharHeight(), 1), 1);
    return GetCount() > shown;
}

int CComboBox::TextWidth(const CString& text) const {
    const wxChoice* list = List();
    return list != nullptr ? list->GetTextExtent(ToWx(text.Text())).GetWidth() : 0;
}

int CComboBox::AverageCharWidth() const {
    const wxChoice* list = List();
    return list != nullptr ? list->GetCharWidth() : 0;
}

}  // namespace mfc
