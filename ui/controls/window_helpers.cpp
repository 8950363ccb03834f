/*
 * Helpers for windows and sizers: they show, hide and enable, change fonts, search the window
 * tree, convert positions, copy a bitmap and compare texts for sorting. The window and sizer
 * helpers accept null and then do nothing or return a neutral value. IsSizerContentHidden and
 * AreAllChildrenHidden call each other to walk down nested sizers and windows. Text comparison
 * first folds both sides to one form, character by character.
 */
#include "ui/controls/window_helpers.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/statbox.h>

#include <cwchar>
#include <cwctype>

#include "ui/controls/object_cast.h"

namespace kestrum {

namespace {

// Prefers the owning window's layout, so that the space around this sizer is shared out again; a
// sizer not attached to a window can only arrange its own items.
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
    // The font is a copy, so the change has no effect on the window until SetFont hands it back.
    wxFont font = window->GetFont();
    if (!font.IsOk()) return;
    change(font);
    window->SetFont(font);
}

// Full-width forms as their ASCII characters, half-width katakana as the
// full-width ones and hiragana as katakana, then lower case.
wchar_t FoldForComparison(wchar_t c) {
    // Full-width A, U+FF21, becomes U+0041 and is lowered to "a" at the end. The ideographic space
    // lies outside this range and needs the next step.
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<wchar_t>(c - 0xFEE0);
    if (c == 0x3000) c = L' ';
    if (c >= 0x3041 && c <= 0x3096) c = static_cast<wchar_t>(c + 0x60);
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// The half-width katakana U+FF61 to U+FF9F in their full-width forms.
constexpr wchar_t kFullWidthKatakana[] =
    L"\u3002\u300C\u300D\u3001\u30FB\u30F2\u30A1\u30A3\u30A5\u30A7\u30A9\u30E3\u30E5\u30E7\u30C3\u30FC"
    L"\u30A2\u30A4\u30A6\u30A8\u30AA\u30AB\u30AD\u30AF\u30B1\u30B3\u30B5\u30B7\u30B9\u30BB\u30BD\u30BF"
    L"\u30C1\u30C4\u30C6\u30C8\u30CA\u30CB\u30CC\u30CD\u30CE\u30CF\u30D2\u30D5\u30D8\u30DB\u30DE\u30DF"
    L"\u30E0\u30E1\u30E2\u30E4\u30E6\u30E8\u30E9\u30EA\u30EB\u30EC\u30ED\u30EF\u30F3\u309B\u309C";
// One entry for each of the 63 code points, the terminator not counted; a shorter table would let
// the index in FoldedText run past its end.
static_assert(sizeof(kFullWidthKatakana) / sizeof(wchar_t) - 1 == 0xFF9F - 0xFF61 + 1);

std::wstring FoldedText(const wxString& text) {
    std::wstring folded;
    for (wxUniChar c : text) {
        auto unit = static_cast<wchar_t>(c.GetValue());
        // U+FF71 gives index 16, which is U+30A2. Hiragana U+3042 reaches the same character by
        // adding 0x60, so all three spellings compare equal.
        if (unit >= 0xFF61 && unit <= 0xFF9F) unit = kFullWidthKatakana[unit - 0xFF61];
        folded += FoldForComparison(unit);
    }
    return folded;
}

}  // namespace

void ShowSizerItems(wxSizer* sizer, bool show) {
    if (sizer == nullptr) return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsShown() != show) item->Show(show);
    }
    // The static box is not one of the sizer's items, so the loop does not reach it. Layout comes
    // last because it depends on what is now shown.
    if (auto* boxSizer = ObjectAs<wxStaticBoxSizer>(sizer)) ShowWindowIfChanged(boxSizer->GetStaticBox(), show);
    LayoutSizerWindow(sizer);
}

// The recursive form demands more than a hidden item: a hidden window whose child is still marked
// as shown counts as not hidden. Spacers are passed over there, and an empty sizer counts as
// hidden.
bool IsSizerContentHidden(wxSizer* sizer, bool recursive) {
    if (sizer == nullptr) return false;
    if (!recursive) return !sizer->AreAnyItemsShown();
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow()) {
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
    // IsThisEnabled reads the window's own flag; IsEnabled would also be false under a disabled
    // parent and hide a needed change.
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
    // wxWidgets stops at the first window of that name. With a class given, the walk below goes on
    // past a window of the right name but the wrong class.
    if (classInfo == nullptr) return window->FindWindow(name);
    for (wxWindow* child : window->GetChildren()) {
        if (wxWindow* found = FindWindowByNameAndClass(child, name, classInfo)) return found;
    }
    return nullptr;
}

// Appends to the list without clearing it, each parent before its descendants; the starting window
// itself is not tested.
void FindChildrenOfClass(wxWindow* window, const wxClassInfo* classInfo, std::vector<wxWindow*>& found) {
    if (window == nullptr || classInfo == nullptr) return;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsKindOf(classInfo)) found.push_back(child);
        FindChildrenOfClass(child, classInfo, found);
    }
}

wxPoint GetPositionInWindow(wxWindow* window, wxWindow* other) {
    if (window == nullptr || other == nullptr || window->GetParent() == nullptr) return {0, 0};
    // Positions are relative to the parent, so the way leads over the screen: (10, 20) in a parent
    // at (100, 100) is (110, 120), and (60, 70) in a window at (50, 50).
    return other->ScreenToClient(window->GetParent()->ClientToScreen(window->GetPosition()));
}

bool CopyBitmapToClipboard(const wxBitmap& bitmap) {
    if (!bitmap.IsOk() || !wxTheClipboard->Open()) return false;
    // The clipboard takes ownership of the data object, so it must not be deleted here. Flush
    // keeps the bitmap available after the program ends.
    wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
    return true;
}

bool TextLessIgnoringCase(const wxString& a, const wxString& b) {
    // wcscoll orders by the current C locale, so the same two texts can sort differently under
    // another one.
    return std::wcscoll(FoldedText(a).c_str(), FoldedText(b).c_str()) < 0;
}

}  // namespace kestrum
