// The controls of a dialog template, made as toolkit controls: buttons of
// each kind (push, check, radio, group box), static texts and pictures,
// edit fields, drop-down lists and report list views, each with its
// template identifier, place and style.
#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <optional>

#include "winapi/loader.h"
#include "winapi/types.h"

namespace mfc {

// The dialog's size in pixels; nothing when the template is missing or
// cannot be read.
std::optional<wxSize> DialogSize(HINSTANCE instance, UINT templateId);

// The point size of the dialog's font; nothing as for DialogSize.
std::optional<int> DialogFontPoints(HINSTANCE instance, UINT templateId);

// Makes the controls in `parent` at the template's places (dialog units of
// its font turned into pixels) and returns the dialog's size; nothing, and
// no control, when the template is missing, cannot be read or names a
// control this library does not make.
std::optional<wxSize> CreateDialogControls(wxWindow* parent, HINSTANCE instance, UINT templateId);

}  // namespace mfc
