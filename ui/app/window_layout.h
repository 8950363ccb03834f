// Small helpers for windows whose label or content changed.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

namespace kestrum {

// Sets the label only when it differs (exact comparison); true when it
// changed.
bool SetLabelIfChanged(wxWindow& window, const wxString& label);

// Lays out the window, then the sizer that holds it and that sizer's
// window; false when no sizer holds the window.
bool RelayoutWindow(wxWindow& window);

}  // namespace kestrum
