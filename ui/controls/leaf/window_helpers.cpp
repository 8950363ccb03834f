/*
 * Small changes and queries on windows and sizers, none of which keeps state between calls.
 * Showing a sizer goes item by item and ends in one relayout. The two hidden checks call each
 * other, sizer to window and back, so a recursive query walks the whole tree until it meets
 * something shown. The font setters share one path that reads the font, changes it and writes it
 * back.
 */
#include "ui/controls/leaf/window_helpers.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/statbox.h>

#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/model/text_collation.h"

namespace kestrum {

namespace {

// Layout of the window starts at its top sizer, so sizers around this one make room too; a sizer
// not yet attached to a window can only arrange itself.
void LayoutSizerWindow(wxSizer* sizer) {
    if (wxWindow* owner = sizer->GetContainingWindow()) {
        owner->Layout();
    } else {
        sizer->Layout();
    }
}

template <class Change>
void ChangeFont(wxWindow* window, Change change) {
    if (window == nullptr) return;
    // This is a copy: the window keeps its old font until SetFont below.
    wxFont font = window->GetFont();
    if (!font.IsOk()) return;
    change(font);
    window->SetFont(font);
}

}  // namespace

void ShowSizerItems(wxSizer* sizer, bool show) {
    if (sizer == nullptr) return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsShown() != show) item->Show(show);
    }
    // The static box is a window but not one of the sizer's items, so the loop misses it and its
    // frame would stay around hidden items.
    if (auto* boxSizer = ObjectAs<wxStaticBoxSizer>(sizer)) ShowWindowIfChanged(boxSizer->GetStaticBox(), show);
    LayoutSizerWindow(sizer);
}

bool IsSizerContentHidden(wxSizer* sizer, bool recursive) {
    if (sizer == nullptr) return false;
    // Spacers count here but not in the walk below: a sizer holding just a shown spacer has
    // content when asked flatly and is hidden when asked recursively.
    if (!recursive) return !sizer->AreAnyItemsShown();
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow()) {
            // IsShown tells a window's own flag, so a hidden panel with a child still flagged as
            // shown counts as content.
            if (window->IsShown() || !AreAllChildrenHidden(window, true)) return false;
        } else if (wxSizer* inner = item->GetSizer()) {
            if (!IsSizerContentHidden(inner, true)) return false;
        }
    }
    return true;
}

bool AreAllChildrenHidden(wxWindow* window, bool recursive) {
    if (window == nullptr) return false;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsShown()) return false;
        if (recursive && child->GetSizer() != nullptr && !IsSizerContentHidden(child->GetSizer(), true)) return false;
    }
    return window->GetSizer() == nullptr || IsSizerContentHidden(window->GetSizer(), recursive);
}

bool ShowWindowIfChanged(wxWindow* window, bool show) {
    if (window == nullptr || window->IsShown() == show) return false;
    window->Show(show);
    return true;
}

bool EnableWindowIfChanged(wxWindow* window, bool enable) {
    // IsThisEnabled ignores the parents. IsEnabled would report a child of a disabled parent as
    // disabled, and a request to disable the child itself would be lost.
    if (window == nullptr || window->IsThisEnabled() == enable) return false;
    window->Enable(enable);
    return true;
}

void SetWindowFontBold(wxWindow* window) {
    ChangeFont(window, [](wxFont& font) { font.SetWeight(wxFONTWEIGHT_BOLD); });
}

void SetWindowFontItalic(wxWindow* window) {
    ChangeFont(window, [](wxFont& font) { font.SetStyle(wxFONTSTYLE_ITALIC); });
}

void SetWindowFontUnderlined(wxWindow* window) {
    ChangeFont(window, [](wxFont& font) { font.SetUnderlined(true); });
}

wxWindow* FindWindowByNameAndClass(wxWindow* window, const wxString& name, const wxClassInfo* classInfo) {
    if (window == nullptr) return nullptr;
    if (window->GetName() == name && (classInfo == nullptr || window->IsKindOf(classInfo))) return window;
    if (classInfo == nullptr) return window->FindWindow(name);
    for (wxWindow* child : window->GetChildren()) {
        if (wxWindow* found = FindWindowByNameAndClass(child, name, classInfo)) return found;
    }
    return nullptr;
}

void FindChildrenOfClass(wxWindow* window, const wxClassInfo* classInfo, std::vector<wxWindow*>& found) {
    if (window == nullptr || classInfo == nullptr) return;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsKindOf(classInfo)) found.push_back(child);
        // A matching child is searched too, so matches may be nested; the starting window is never
        // added.
        FindChildrenOfClass(child, classInfo, found);
    }
}

wxPoint GetPositionInWindow(wxWindow* window, wxWindow* other) {
    if (window == nullptr || other == nullptr || window->GetParent() == nullptr) return {0, 0};
    // GetPosition is relative to the parent, hence the way over the screen: (10,20) in a parent
    // whose client area starts at (100,50) is (110,70) on screen, and (30,30) in a window whose
    // client area starts at (80,40).
    return other->ScreenToClient(window->GetParent()->ClientToScreen(window->GetPosition()));
}

bool CopyBitmapToClipboard(const wxBitmap& bitmap) {
    if (!bitmap.IsOk() || !wxTheClipboard->Open()) return false;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
    // Flushing, while the clipboard is still open, keeps the bitmap available after the program
    // ends.
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
    return true;
}

bool TextLessIgnoringCase(const wxString& a, const wxString& b) {
    return CollatesBefore(a.ToStdWstring(), b.ToStdWstring());
}

}  // namespace kestrum
