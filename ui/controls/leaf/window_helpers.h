// Helpers over windows and sizers that the controls and the pages share:
// showing, enabling and relabelling only on change, relayout after a size
// change, asking whether a sizer or window shows anything, finding windows
// by name and class, positions across windows, the clipboard, and the
// case-blind comparison of texts. Every helper takes a null window or
// sizer and then does nothing (false, an empty result).
#pragma once

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <vector>

#include "ui/app/bindings/window_layout.h"

namespace kestrum {

// Shows or hides every item (and a static box sizer's box) whose state
// differs, then lays out the sizer's window, or the sizer without one.
void ShowSizerItems(wxSizer* sizer, bool show);

// Whether the sizer shows nothing; recursively, also nothing inside the
// windows and sizers it holds.
bool IsSizerContentHidden(wxSizer* sizer, bool recursive);
// Whether no child window is shown (recursively: nor anything in a child's
// sizer) and the window's own sizer shows nothing.
bool AreAllChildrenHidden(wxWindow* window, bool recursive);

// Each changes the state only when it differs; true when it changed.
bool ShowWindowIfChanged(wxWindow* window, bool show);
bool EnableWindowIfChanged(wxWindow* window, bool enable);

void SetWindowFontBold(wxWindow* window);
void SetWindowFontItalic(wxWindow* window);
void SetWindowFontUnderlined(wxWindow* window);

// Depth first, the window before its children: the first with the name
// and, when a class is given, of that class. Without a class the
// toolkit's search by name answers when the window itself does not match.
wxWindow* FindWindowByNameAndClass(wxWindow* window, const wxString& name, const wxClassInfo* classInfo);
// Appends every descendant of the class, depth first in child order.
void FindChildrenOfClass(wxWindow* window, const wxClassInfo* classInfo, std::vector<wxWindow*>& found);

// The window's position in the other window's client coordinates; (0,0)
// when either is null or the window has no parent.
wxPoint GetPositionInWindow(wxWindow* window, wxWindow* other);

// Puts the bitmap on the clipboard; false for an invalid bitmap or when
// the clipboard cannot be opened.
bool CopyBitmapToClipboard(const wxBitmap& bitmap);

// True when a sorts before b in the user's order, ignoring letter case,
// hiragana against katakana and full-width against half-width forms.
bool TextLessIgnoringCase(const wxString& a, const wxString& b);

}  // namespace kestrum
