// The texts of the controls the class library makes: each control keeps
// its window style and its text as set, and shows the text as its kind of
// Windows control would (static texts wrap at word boundaries).
#pragma once

#include <wx/clntdata.h>
#include <wx/window.h>

#include <string>

#include "winapi/types.h"

namespace mfc {

struct ControlRecord : wxClientData {
    ControlRecord(DWORD style, std::u16string text) : style(style), text(std::move(text)) {}
    DWORD style;
    std::u16string text;
    // In pixels; a drop-down list's holds its open list too.
    int templateHeight = 0;
    // The characters the user may enter into an edit field; 0 for no limit.
    unsigned long textLimit = 0;
};

// Null for a window the class library did not make from a template.
ControlRecord* RecordOf(wxWindow* control);

void ShowText(wxWindow* control, std::u16string text);
std::u16string TextOf(wxWindow* control);
// Limits what the user enters into an edit field, as EM_LIMITTEXT does: a
// longer text the program sets is shown whole, and the user may then only
// shorten it.
void LimitEditText(wxWindow* control, unsigned long limit);
// Shows the kept text again, after its font or style changed.
void ShowTextAgain(wxWindow* control);

}  // namespace mfc
