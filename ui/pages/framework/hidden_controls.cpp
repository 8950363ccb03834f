// The hidden substitutes of the find-or-create kit.
#include "ui/pages/framework/hidden_controls.h"

#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/bound/bound_value_choices.h"
#include "ui/controls/bound/form_choice.h"

namespace kestrum {

// Makes the hidden controls for a feature shown away from its own page. Each function hands
// CreateHiddenControl a lambda with the Create call of its class; the template hides the new
// object first, then runs the lambda, and deletes the object if that fails. A control that was
// created belongs to its parent window, so callers must not delete it. Nothing here shows the
// control or binds it to a field.
PdCcChoice* CreateHiddenChoice(wxWindow* parent) { return CreateHiddenChoiceOf<PdCcChoice>(parent); }

// The find-or-create methods of Base4Panels make only the plain choice, so a page that needs this
// class calls the function directly.
PdCcWeightChoice* CreateHiddenWeightChoice(wxWindow* parent) { return CreateHiddenChoiceOf<PdCcWeightChoice>(parent); }

PdCcFormChoice* CreateHiddenFormChoice(wxWindow* parent) { return CreateHiddenChoiceOf<PdCcFormChoice>(parent); }

PdCcCheckBox* CreateHiddenCheckBox(wxWindow* parent) {
    // The lambda runs before the template returns and only after its null test, so the parent is
    // valid inside it.
    return CreateHiddenControl<PdCcCheckBox>(parent, [parent](PdCcCheckBox& check) {
        return check.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "check");
    });
}

PdCcSpinCtrl* CreateHiddenSpinCtrl(wxWindow* parent) {
    return CreateHiddenControl<PdCcSpinCtrl>(parent, [parent](PdCcSpinCtrl& spin) {
        return spin.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl");
    });
}

PdCcRadioPanel* CreateHiddenRadioPanel(wxWindow* parent) {
    return CreateHiddenControl<PdCcRadioPanel>(parent, [parent](PdCcRadioPanel& panel) {
        return panel.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    });
}

PdCcTextCtrl* CreateHiddenTextCtrl(wxWindow* parent) {
    return CreateHiddenControl<PdCcTextCtrl>(parent, [parent](PdCcTextCtrl& text) {
        return text.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "text");
    });
}

PdCcPasswordCtrl* CreateHiddenPasswordCtrl(wxWindow* parent) {
    return CreateHiddenControl<PdCcPasswordCtrl>(parent, [parent](PdCcPasswordCtrl& password) {
        return password.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "password");
    });
}

// FindLabel only searches for existing labels and takes no parent, so a hidden feature's label has
// to come from here.
PdCcStaticText* CreateHiddenStaticText(wxWindow* parent) {
    return CreateHiddenControl<PdCcStaticText>(parent, [parent](PdCcStaticText& label) {
        return label.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    });
}

}  // namespace kestrum
