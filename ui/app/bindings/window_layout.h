// Small helpers for windows whose label or content changed. The control
// library takes them from here too.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

namespace kestrum {

// Sets the label only when it differs (exact comparison); true when it
// changed. False for no window. A button that a layout gave a fixed width
// widens to hold a longer label, and returns to that width for a shorter one.
bool SetLabelIfChanged(wxWindow* window, const wxString& label);

// After a control changed its size or content: the window's layout, then
// that of the sizer holding it and of the sizer's window, and
// EVT_DWCC_WINDOW_RELAID_OUT sent up its parents. False for no window or one
// in no sizer.
bool RelayoutWindow(wxWindow* window);

}  // namespace kestrum
