/*
 * Passes show and enable calls on to up to two companion windows before the slider itself, and can
 * announce a value set from code.
 */
#include "ui/controls/leaf/slider.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcSlider, wxSlider);

bool DwCcSlider::Show(bool show) {
    for (wxWindow* companion : companions_) {
        if (companion != nullptr) companion->Show(show);
    }
    return wxSlider::Show(show);
}

bool DwCcSlider::Enable(bool enable) {
    for (wxWindow* companion : companions_) {
        if (companion != nullptr) companion->Enable(enable);
    }
    return wxSlider::Enable(enable);
}

void DwCcSlider::SetRange(int minimum, int maximum) { wxSlider::SetRange(minimum, maximum); }

void DwCcSlider::SetValueNotify(int value, bool notify) {
    SetValue(value);
    if (!notify) return;
    // Setting the value raises no event by itself, so one is sent by hand once the value is
    // stored; its position stays 0.
    wxScrollEvent changed(wxEVT_SCROLL_CHANGED, GetId(), 0, 0);
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

void DwCcSlider::SetCompanions(wxWindow* first, wxWindow* second) {
    // Only stores the pointers: companions take on the slider's state at its next Show or Enable.
    companions_[0] = first;
    companions_[1] = second;
}

}  // namespace kestrum
