// The hidden substitutes of the find-or-create kit.
#include "ui/pages/hidden_controls.h"

#include "ui/controls/bound_controls.h"
#include "ui/controls/bound_radio_panel.h"
#include "ui/controls/bound_value_choices.h"

namespace kestrum {

namespace {

// Hidden before its native window exists, so that it never shows; null
// when the window could not be created.
template <class Control, class Create>
Control* CreateHidden(wxWindow* parent, Create create) {
    // A null parent gives null at once, before a control is built, so a caller has to be ready for
    // null from this case as well as from a failed creation.
    if (parent == nullptr) return nullptr;
    // The default constructor makes the C++ object only; the native window comes from Create
    // below. This two-step creation leaves room for the Hide call in between.
    auto* control = new Control();
    control->Hide();
    if (!create(*control)) {
        // Without a native window the control is not left to its parent to destroy, so it is
        // deleted here.
        delete control;
        return nullptr;
    }
    // From here on the parent owns the control, as wxWidgets destroys children with their parent;
    // callers keep a plain pointer and must not outlive the parent with it.
    return control;
}

}  // namespace

// Supplies the Create arguments for this control type and leaves the null, hide and failure
// handling to CreateHidden. The lambda runs before the call returns, so its captured parent is
// still valid.
PdCcChoice* CreateHiddenChoice(wxWindow* parent) {
    return CreateHidden<PdCcChoice>(parent, [parent](PdCcChoice& choice) {
        return choice.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "choice");
    });
}

PdCcWeightChoice* CreateHiddenWeightChoice(wxWindow* parent) {
    return CreateHidden<PdCcWeightChoice>(parent, [parent](PdCcWeightChoice& choice) {
        return choice.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "choice");
    });
}

// The check box starts with an empty label, since a hidden substitute has no caption to show.
PdCcCheckBox* CreateHiddenCheckBox(wxWindow* parent) {
    return CreateHidden<PdCcCheckBox>(parent, [parent](PdCcCheckBox& check) {
        return check.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "check");
    });
}

PdCcSpinCtrl* CreateHiddenSpinCtrl(wxWindow* parent) {
    return CreateHidden<PdCcSpinCtrl>(parent, [parent](PdCcSpinCtrl& spin) {
        return spin.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl");
    });
}

// wxTAB_TRAVERSAL, the usual panel style, lets the Tab key move between child windows; wxNO_BORDER
// keeps the panel frameless.
PdCcRadioPanel* CreateHiddenRadioPanel(wxWindow* parent) {
    return CreateHidden<PdCcRadioPanel>(parent, [parent](PdCcRadioPanel& panel) {
        return panel.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    });
}

PdCcTextCtrl* CreateHiddenTextCtrl(wxWindow* parent) {
    return CreateHidden<PdCcTextCtrl>(parent, [parent](PdCcTextCtrl& text) {
        return text.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "text");
    });
}

PdCcPasswordCtrl* CreateHiddenPasswordCtrl(wxWindow* parent) {
    return CreateHidden<PdCcPasswordCtrl>(parent, [parent](PdCcPasswordCtrl& password) {
        return password.Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "password");
    });
}

PdCcStaticText* CreateHiddenStaticText(wxWindow* parent) {
    return CreateHidden<PdCcStaticText>(parent, [parent](PdCcStaticText& label) {
        return label.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    });
}

}  // namespace kestrum
