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
};

// Null for a window the class library did not make from a template.
ControlRecord* RecordOf(wxWindow* control);

void ShowText(wxWindow* control, std::u16string text);
std::u16string TextOf(wxWindow* control);
// Shows the kept text again, after its font or style changed.
void ShowTextAgain(wxWindow* control);

}  // namespace mfc
