// A radio button whose label wraps beside its indicator, and which can
// raise its selection event on demand.
#pragma once

#include <wx/radiobut.h>

namespace kestrum {

class DwCcRadioButton : public wxRadioButton {
public:
    void SetLabel(const wxString& text) override;
    // The full label; the wrapped text while the label is being wrapped.
    wxString GetLabel() const override;
    // Sets the value; with notify also the selection event (for false too).
    void SetValueNotify(bool value, bool notify);
    // Keeps the label on the lines it is given.
    void SetWrapping(bool wrap) { noWrap_ = !wrap; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnSize(wxSizeEvent& event);
    void WrapToWidth();

    wxString fullLabel_;
    bool wrapping_ = false;
    bool noWrap_ = false;

    wxDECLARE_DYNAMIC_CLASS(DwCcRadioButton);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
