#include "ui/controls/leaf/radio_button.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcRadioButton, wxRadioButton);

wxBEGIN_EVENT_TABLE(DwCcRadioButton, wxRadioButton)
    EVT_SIZE(DwCcRadioButton::OnSize)
wxEND_EVENT_TABLE()

void DwCcRadioButton::SetLabel(const wxString& text) {
    label_.SetText(text);
    InvalidateBestSize();
    wxRadioButton::SetLabel(text);
    if (GetContainingSizer() != nullptr) FitLabel();
}

wxString DwCcRadioButton::GetLabel() const { return wrapping_ ? wxRadioButton::GetLabel() : label_.Text(); }

bool DwCcRadioButton::Show(bool show) {
    const bool changed = wxRadioButton::Show(show);
    if (changed && show) FitLabel();
    return changed;
}

void DwCcRadioButton::SetValueNotify(bool value, bool notify) {
    SetValue(value);
    if (!notify) return;
    wxCommandEvent selected(wxEVT_RADIOBUTTON, GetId());
    selected.SetEventObject(this);
    selected.SetInt(value ? 1 : 0);
    GetEventHandler()->ProcessEvent(selected);
}

void DwCcRadioButton::OnSize(wxSizeEvent& event) {
    event.Skip();
    FitLabel();
}

// The holder lays the button out after this; the button's new minimum
// size takes part in that layout.
void DwCcRadioButton::OnHolderSize(wxSizeEvent& event) {
    event.Skip();
    FitLabel(false);
}

// The label's line feeds break the native label's lines by themselves. When
// its minimum size changed and the relayout gave it another width, the
// label fits that width once more.
void DwCcRadioButton::FitLabel(bool relayout) {
    styleWatch_.Follow(*this, [this] { FitLabel(); });
    if (noWrap_) return;
    FitToggleLabel<wxRadioButton>(*this, label_, holderWatch_, wrapping_, relayout, &DwCcRadioButton::OnHolderSize);
}

}  // namespace kestrum
