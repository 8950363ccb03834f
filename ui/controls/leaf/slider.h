// A slider with two companion windows (the texts at its ends), shown and
// enabled with it, and a value setter that can notify.
#pragma once

#include <wx/slider.h>

namespace kestrum {

class DwCcSlider : public wxSlider {
public:
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetRange(int minimum, int maximum) override;
    // Sets the value; with notify also a scroll-changed event, from which
    // the handlers read the slider's value themselves.
    void SetValueNotify(int value, bool notify);
    void SetCompanions(wxWindow* first, wxWindow* second);

private:
    wxWindow* companions_[2] = {nullptr, nullptr};

    wxDECLARE_DYNAMIC_CLASS(DwCcSlider);
};

}  // namespace kestrum
