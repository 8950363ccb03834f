/*
 * Carries window calls over to an attached toolkit window and keeps the objects that stand for its
 * controls. GetDlgItem looks first in subclassed_, whose objects belong to others, then in
 * controls_, whose wrappers this window owns and makes on demand; the dialog calls for texts and
 * check marks go through it. AttachWindow and DetachWindow decide whether a toolkit window is
 * there, and without one the calls for geometry, visibility and enabling do nothing or answer
 * FALSE. SendMessage runs WindowProc at once, while PostMessage queues the same call on the
 * application's event loop.
 */
#include "installer/mfc/wnd.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "installer/mfc/control_text.h"
#include "installer/mfc/font.h"
#include "installer/mfc/toolkit_images.h"
#include "winapi/controls.h"

namespace mfc {

// One object may stand for several identifiers of the parent, so the whole map is searched. An
// entry left behind would let the parent's GetDlgItem return a destroyed object.
CWnd::~CWnd() {
    if (parent_ != nullptr) {
        for (auto it = parent_->subclassed_.begin(); it != parent_->subclassed_.end();) {
            it = it->second == this ? parent_->subclassed_.erase(it) : std::next(it);
        }
    }
    // Must run here, while both maps still exist: a wrapper destroyed from controls_ walks its
    // parent's subclassed_, which the implicit destruction of members, last declared first, would
    // already have taken down.
    DetachWindow();
}

void CWnd::AttachWindow(wxWindow* window, CWnd* parent) {
    window_ = window;
    parent_ = parent;
}

void CWnd::DetachWindow() {
    for (auto& [id, control] : subclassed_) control->window_ = nullptr;
    subclassed_.clear();
    controls_.clear();
    window_ = nullptr;
}

CWnd* CWnd::GetDlgItem(int id) {
    if (const auto subclassed = subclassed_.find(id); subclassed != subclassed_.end()) return subclassed->second;
    if (const auto known = controls_.find(id); known != controls_.end()) return known->second.get();
    wxWindow* control = window_ != nullptr ? window_->FindWindow(id) : nullptr;
    // FindWindow also matches the window it is called on, and a window is not its own control.
    if (control == nullptr || control == window_) return nullptr;
    auto wrapper = std::make_unique<CWnd>();
    wrapper->AttachWindow(control, this);
    return controls_.emplace(id, std::move(wrapper)).first->second.get();
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr || parent->window_ == nullptr) return FALSE;
    wxWindow* control = parent->window_->FindWindow(static_cast<int>(id));
    if (control == nullptr) return FALSE;
    // Destroys the wrapper GetDlgItem may have made earlier for this identifier, so pointers to it
    // must not be kept across this call.
    parent->controls_.erase(static_cast<int>(id));
    parent->subclassed_[static_cast<int>(id)] = this;
    AttachWindow(control, parent);
    return TRUE;
}

void CWnd::SetWindowText(const CString& text) { ShowText(window_, text.Text()); }

CString CWnd::GetWindowText() const { return TextOf(window_); }

void CWnd::SetDlgItemText(int id, const CString& text) {
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

CString CWnd::GetDlgItemText(int id) {
    CWnd* control = GetDlgItem(id);
    return control != nullptr ? control->GetWindowText() : CString();
}

BOOL CWnd::ShowWindow(int command) {
    if (window_ == nullptr) return FALSE;
    const BOOL wasVisible = window_->IsShown() ? TRUE : FALSE;
    window_->Show(command != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return window_ != nullptr && window_->IsShown() ? TRUE : FALSE; }

BOOL CWnd::EnableWindow(BOOL enable) {
    if (window_ == nullptr) return FALSE;
    const BOOL wasDisabled = window_->IsEnabled() ? FALSE : TRUE;
    window_->Enable(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return window_ != nullptr && window_->IsEnabled() ? TRUE : FALSE; }

DWORD CWnd::GetStyle() const {
    const ControlRecord* record = RecordOf(window_);
    return record != nullptr ? record->style : ownStyle_;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
    if (window_ == nullptr) return FALSE;
    const DWORD before = GetStyle();
    // Removal comes first, so a bit in both masks ends up set: 0x5 with remove 0x4 and add 0x6
    // gives 0x1 | 0x6 = 0x7.
    const DWORD after = (before & ~remove) | add;
    if (ControlRecord* record = RecordOf(window_)) record->style = after;
    else ownStyle_ = after;
    ShowTextAgain(window_);
    return before != after ? TRUE : FALSE;
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (window_ == nullptr || rect == nullptr) return;
    const wxPoint origin = window_->GetScreenPosition();
    const wxSize size = window_->GetSize();
    *rect = RECT{origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

void CWnd::GetClientRect(RECT* rect) const {
    if (window_ == nullptr || rect == nullptr) return;
    const wxSize size = window_->GetClientSize();
    *rect = RECT{0, 0, size.x, size.y};
}

void CWnd::ScreenToClient(RECT* rect) const {
    if (window_ == nullptr || rect == nullptr) return;
    const wxPoint topLeft = window_->ScreenToClient(wxPoint(rect->left, rect->top));
    const wxPoint bottomRight = window_->ScreenToClient(wxPoint(rect->right, rect->bottom));
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    if (window_ == nullptr) return;
    // SetSize takes a position and an extent, not two corners: {10, 20, 110, 50} becomes 100 by 30
    // at (10, 20).
    window_->SetSize(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (repaint) window_->Refresh();
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = nullptr;
    // Has to be asked before the focus moves. The search goes by identifier through the parent, so
    // a window without a parent answers null.
    if (parent_ != nullptr && wxWindow::FindFocus() != nullptr) {
        previous = parent_->GetDlgItem(wxWindow::FindFocus()->GetId());
    }
    if (window_ != nullptr) window_->SetFocus();
    return previous;
}

LRESULT CWnd::EditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    auto* edit = dynamic_cast<wxTextCtrl*>(window_);
    if (edit == nullptr) return 0;
    if (message == EM_SETSEL) edit->SetSelection(static_cast<long>(wParam), static_cast<long>(lParam));
    if (message == EM_LIMITTEXT) LimitEditText(edit, static_cast<unsigned long>(wParam));
    return 0;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    // Recorded even when it cannot be applied, so GetFont answers it; AttachWindow does not apply
    // a font set before the window was there.
    font_ = font;
    if (window_ == nullptr || font == nullptr || !font->IsCreated()) return;
    window_->SetFont(font->WxFont());
    ShowTextAgain(window_);
    if (redraw) window_->Refresh();
}

CFont* CWnd::GetFont() const { return font_; }

void CWnd::CheckRadioButton(int first, int last, int checked) {
    // Checking comes first because a toolkit radio button loses its mark when another of its group
    // gets one; the loop then clears what is still set in the range.
    CheckDlgButton(checked, BST_CHECKED);
    for (int id = first; id <= last; ++id) {
        if (id != checked) CheckDlgButton(id, BST_UNCHECKED);
    }
}

int CWnd::GetCheckedRadioButton(int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    }
    return 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    CWnd* control = GetDlgItem(id);
    wxWindow* window = control != nullptr ? control->window_ : nullptr;
    if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
        // The toolkit's radio buttons are unchecked by checking another of the group.
        if (check == BST_CHECKED || radio->GetValue()) radio->SetValue(check == BST_CHECKED);
    } else if (auto* box = dynamic_cast<wxCheckBox*>(window)) {
        box->SetValue(check == BST_CHECKED);
    }
}

UINT CWnd::IsDlgButtonChecked(int id) {
    CWnd* control = GetDlgItem(id);
    wxWindow* window = control != nullptr ? control->window_ : nullptr;
    if (auto* radio = dynamic_cast<wxRadioButton*>(window)) return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    if (auto* box = dynamic_cast<wxCheckBox*>(window)) return box->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    HICON& slot = icons_[big ? ICON_BIG : ICON_SMALL];
    HICON const previous = std::exchange(slot, icon);
    // A null icon empties the slot but leaves the icon a top-level window already shows.
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(window_); window != nullptr && icon != nullptr) {
        window->SetIcon(ToWxIcon(icon));
    }
    return previous;
}

HICON CWnd::GetIcon(BOOL big) const { return icons_[big ? ICON_BIG : ICON_SMALL]; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (wxTheApp == nullptr) return FALSE;
    // The queued call holds only a weak reference to self_, which the object alone owns, so after
    // its destruction lock() fails and the message is dropped. The arguments travel as plain
    // values: whatever lParam points to must still exist at delivery.
    wxTheApp->CallAfter([self = std::weak_ptr<CWnd*>(self_), message, wParam, lParam] {
        if (const std::shared_ptr<CWnd*> alive = self.lock()) (*alive)->WindowProc(message, wParam, lParam);
    });
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETICON: return reinterpret_cast<LRESULT>(SetIcon(reinterpret_cast<HICON>(lParam), wParam == ICON_BIG));
    case WM_GETICON: return reinterpret_cast<LRESULT>(GetIcon(wParam == ICON_BIG));
    case WM_SETFONT: SetFont(reinterpret_cast<CFont*>(wParam), lParam != 0 ? TRUE : FALSE); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(GetFont());
    case EM_SETSEL:
    case EM_LIMITTEXT: return EditMessage(message, wParam, lParam);
    default: return 0;
    }
}

}  // namespace mfc
