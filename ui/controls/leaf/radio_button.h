// A radio button whose label stands on one line where its row has the
// room and wraps at its words beside its indicator where it has not, and
// which can raise its selection event on demand.
#pragma once

#include <wx/radiobut.h>

#include "ui/controls/leaf/label_layout.h"

namespace kestrum {

class DwCcRadioButton : public wxRadioButton {
public:
    void SetLabel(const wxString& text) override;
    // The full label; the wrapped text while the label is being wrapped.
    wxString GetLabel() const override;
    bool Show(bool show = true) override;
    // Sets the value; with notify also the selection event (for false too).
    void SetValueNotify(bool value, bool notify);
    // Keeps the label on the lines it is given.
    void SetWrapping(bool wrap) { noWrap_ = !wrap; }

private:
    void OnSize(wxSizeEvent& event);
    void OnHolderSize(wxSizeEvent& event);
    void FitLabel(bool relayout = true);

    WrappingLabel label_;
    LayoutHolderWatch holderWatch_;
    LabelStyleWatch styleWatch_;
    bool wrapping_ = false;
    bool noWrap_ = false;

    wxDECLARE_DYNAMIC_CLASS(DwCcRadioButton);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
