/*
 * Sets labels only when they differ, and lays out a window from the inside out: first its own
 * content, then the sizer holding it, then that sizer's window.
 */
#include "ui/app/window_layout.h"

#include <wx/sizer.h>

namespace kestrum {

bool SetLabelIfChanged(wxWindow* window, const wxString& label) {
    if (window == nullptr || window->GetLabel() == label) return false;
    window->SetLabel(label);
    return true;
}

bool RelayoutWindow(wxWindow* window) {
    if (window == nullptr) return false;
    window->Layout();
    wxSizer* sizer = window->GetContainingSizer();
    if (sizer == nullptr) return false;
    sizer->Layout();
    if (wxWindow* holder = sizer->GetContainingWindow()) holder->Layout();
    return true;
}

}  // namespace kestrum
