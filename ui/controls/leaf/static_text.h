// A label that stands on one line where its row has the room, wraps at its
// words where it has not (within the width its layout fixed, if any) and
// grows its minimum height to the lines; "&" shows as itself. A linked
// window is shown and enabled with it.
#pragma once

#include <wx/stattext.h>

#include "ui/controls/leaf/label_layout.h"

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
    void OnHolderSize(wxSizeEvent& event);
    void FitLabel(bool relayout = true);
    void SetNativeLabel(const wxString& native);

    wxWindow* linked_ = nullptr;
    bool minSizeAdjusted_ = false;
    wxSize savedMinSize_;
    WrappingLabel label_;
    LayoutHolderWatch holderWatch_;
    bool wrapping_ = false;

    wxDECLARE_DYNAMIC_CLASS(DwCcStaticText);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
