// The tab settings page's names of a tab set's controls and its choice
// helpers for the shown tab; the page's
// previews and shown-tab handlers (TabSettingsPanel members) are defined
// beside them in tab_settings_previews.cpp.
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "ui/controls/choices/choice_base.h"

namespace kestrum {

// The option part of a control name of tab set `set` (0 or 1): the format
// with the set's number, "TAB%uFONTNAME" giving "TAB1FONTNAME".
inline wxString TabSetOptionName(const char* format, std::uint8_t set) { return wxString::Format(format, set + 1); }

// Sets the text of an existing item when it differs.
void SetChoiceItemText(DwCcChoiceBase& choice, int index, const wxString& text);
// Deletes the last items, or appends items " ", until the choice holds
// `count` items.
void ResizeChoice(DwCcChoiceBase& choice, int count);

}  // namespace kestrum
