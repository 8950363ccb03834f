/*
 * Null-tolerant helpers for observers, one of which writes a text control only on a real
 * difference, because SetValue sends a text event even when the text is equal.
 */
#include "ui/app/bindings/app_observer.h"

namespace kestrum {

bool SetTextIfChanged(wxTextCtrl* control, wxString text) {
    if (control == nullptr) return false;
    if (control->GetValue() == text) return false;
    control->SetValue(std::move(text));
    return true;
}

void AppendWindowIfSet(std::vector<WindowRef>& windows, const wxWindow* window) {
    if (window != nullptr) windows.push_back(window);
}

}  // namespace kestrum
