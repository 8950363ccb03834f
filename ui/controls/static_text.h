// A label that wraps itself to its width and grows its minimum height to
// the wrapped lines; "&" shows as itself. A linked window is shown and
// enabled with it.
#pragma once

#include <wx/stattext.h>

namespace kestrum {

class DwCcStaticText : public wxStaticText {
public:
    DwCcStaticText();

    void SetLabel(const wxString& text) override;
    // The full label; the wrapped text while the label is being wrapped.
    wxString GetLabel() const override;
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetLinkedWindow(wxWindow* window);

private:
    void OnSize(wxSizeEvent& event);
    void WrapToWidth(int width);

    wxWindow* linked_ = nullptr;
    bool minSizeAdjusted_ = false;
    wxSize savedMinSize_;
    wxString fullLabel_;
    bool wrapping_ = false;

    wxDECLARE_DYNAMIC_CLASS(DwCcStaticText);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
