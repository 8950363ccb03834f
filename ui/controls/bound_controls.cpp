// The change events of the simple option-bound controls.
#include "ui/controls/bound_controls.h"

#include "ui/app/control_events.h"

namespace kestrum {

// Registers the bound controls with the wxWidgets class information, so that they can be created
// by class name, and chooses which events count as a change for each. The ConnectChangeHandler
// methods share one pattern: they pass the control, its event types and the page's handler to the
// binding's Handlers(). An event type absent from a control's list never reaches the handler
// through this connection.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCheckBox, DwCcCheckBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcChoice, DwCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcBitmapChoice, DwCcBitmapChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcComboBox, DwCcComboBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioButton, DwCcRadioButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSlider, DwCcSlider);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSpinCtrl, DwCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTextCtrl, DwCcTextCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPasswordCtrl, DwCcPasswordCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcStaticText, DwCcStaticText);

void PdCcCheckBox::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_CHECKBOX}, handler);
}

void PdCcChoice::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_CHOICE}, handler);
}

void PdCcBitmapChoice::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_COMBOBOX}, handler);
}

void PdCcComboBox::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // Covers both picking an entry and typing, so one user action can reach the handler more than
    // once.
    Handlers().Connect(*this, {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER, wxEVT_CHOICE}, handler);
}

void PdCcRadioButton::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_RADIOBUTTON}, handler);
}

void PdCcSlider::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // Thumb tracking is included, so the handler runs repeatedly during a drag and not just on
    // release.
    Handlers().Connect(*this,
                       {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                        wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                        wxEVT_SCROLL_CHANGED},
                       handler);
}

void PdCcSpinCtrl::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {EVT_DWCC_SPIN_VALUE_CHANGED}, handler);
}

void PdCcTextCtrl::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_TEXT, wxEVT_KILL_FOCUS, wxEVT_TEXT_ENTER}, handler);
}

void PdCcPasswordCtrl::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // A command event, which can travel up from a child entry to this control; a plain
    // wxEVT_KILL_FOCUS does not propagate.
    Handlers().Connect(*this, {wxEVT_COMMAND_KILL_FOCUS}, handler);
}

}  // namespace kestrum
