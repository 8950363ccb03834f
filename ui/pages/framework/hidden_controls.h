// The hidden stand-alone controls that a page creates when another page
// (the general page) asks for a feature's controls inside a parent of its
// own. Each is created hidden, with a default position and size; each
// returns null without a parent.
#pragma once

#include <wx/window.h>

namespace kestrum {

class PdCcChoice;
class PdCcWeightChoice;
class PdCcFormChoice;
class PdCcCheckBox;
class PdCcSpinCtrl;
class PdCcRadioPanel;
class PdCcStaticText;
class PdCcTextCtrl;
class PdCcPasswordCtrl;

// Named "choice", no items, style 0.
PdCcChoice* CreateHiddenChoice(wxWindow* parent);
// A choice of paper weights in the user's unit, named "choice" as well.
PdCcWeightChoice* CreateHiddenWeightChoice(wxWindow* parent);
// Named "choice", no items, style 0; filled from the dialog's forms list.
PdCcFormChoice* CreateHiddenFormChoice(wxWindow* parent);
// Named "check", an empty label, style 0.
PdCcCheckBox* CreateHiddenCheckBox(wxWindow* parent);
// Named "SpinCtrl", the default style.
PdCcSpinCtrl* CreateHiddenSpinCtrl(wxWindow* parent);
// Named "panel", style wxTAB_TRAVERSAL|wxNO_BORDER.
PdCcRadioPanel* CreateHiddenRadioPanel(wxWindow* parent);
// Named "text", an empty value, style 0.
PdCcTextCtrl* CreateHiddenTextCtrl(wxWindow* parent);
// Named "password", its entries and confirmation label made.
PdCcPasswordCtrl* CreateHiddenPasswordCtrl(wxWindow* parent);
// The label substitute: named "staticText", an empty label, style 0.
PdCcStaticText* CreateHiddenStaticText(wxWindow* parent);

// A control hidden before its native window exists, so that it never
// shows; `create(control)` makes the window under the parent. Null
// without a parent or when the window could not be created.
template <class Control, class Create>
Control* CreateHiddenControl(wxWindow* parent, Create create) {
    if (parent == nullptr) return nullptr;
    auto* control = new Control();
    control->Hide();
    if (!create(*control)) {
        delete control;
        return nullptr;
    }
    return control;
}

// A hidden choice of its own class: named "choice", no items, style 0.
template <class Choice>
Choice* CreateHiddenChoiceOf(wxWindow* parent) {
    return CreateHiddenControl<Choice>(parent, [parent](Choice& choice) {
        return choice.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "choice");
    });
}

}  // namespace kestrum
