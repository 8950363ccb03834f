/*
 * Breaks the label again when the button is resized, starting from the full text that SetLabel
 * keeps aside, not from the last wrapped one. The size handler takes off the indicator's width,
 * wraps the text into the rest and then fits the height. A flag held during that pass keeps size
 * events it causes from starting another.
 */
#include "ui/controls/radio_button.h"

#include "ui/controls/label_layout.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcRadioButton, wxRadioButton);

wxBEGIN_EVENT_TABLE(DwCcRadioButton, wxRadioButton) EVT_SIZE(DwCcRadioButton::OnSize) wxEND_EVENT_TABLE()

    void DwCcRadioButton::SetLabel(const wxString& text) {
    fullLabel_ = text;
    // DoGetBestSize caches its result, which would otherwise still describe the old label.
    InvalidateBestSize();
    wxRadioButton::SetLabel(text);
}

wxString DwCcRadioButton::GetLabel() const { return wrapping_ ? wxRadioButton::GetLabel() : fullLabel_; }

wxSize DwCcRadioButton::DoGetBestSize() const {
    wxSize best = wxRadioButton::DoGetBestSize();
    best.IncBy(1, 0);
    CacheBestSize(best);
    return best;
}

void DwCcRadioButton::SetValueNotify(bool value, bool notify) {
    SetValue(value);
    if (!notify) return;
    // wxWidgets sends no event for a value set by code, so it is raised here and handled before
    // the call returns.
    wxCommandEvent selected(wxEVT_RADIOBUTTON, GetId());
    selected.SetEventObject(this);
    selected.SetInt(value ? 1 : 0);
    GetEventHandler()->ProcessEvent(selected);
}

void DwCcRadioButton::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (wrapping_ || noWrap_) return;
    wrapping_ = true;
    WrapToWidth();
    wrapping_ = false;
}

// The label's line feeds break the native label's lines by themselves; the
// button is never narrower than its longest word.
void DwCcRadioButton::WrapToWidth() {
    const int indicator = GetLabelIndicatorWidth(this);
    ApplyMinimumWidth(this, indicator + WidestUnbrokenWidth(this, fullLabel_));
    const int width = GetSize().GetWidth();
    // Without room beside the indicator, the difference below would be zero or, cast to unsigned,
    // a huge width.
    if (indicator >= width) return;
    const wxString wrapped = WrapWindowLabel(this, fullLabel_, static_cast<unsigned>(width - indicator));
    if (wrapped != wxRadioButton::GetLabel()) {
        wxRadioButton::SetLabel(wrapped);
        InvalidateBestSize();
    }
    ApplyWrappedHeight(this, WrappedTextHeight(this, wrapped, width - indicator));
}

}  // namespace kestrum
