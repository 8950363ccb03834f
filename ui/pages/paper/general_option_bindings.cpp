// The shared paper creators and the custom-size button beside a paper
// choice.
#include "ui/pages/paper/general_option_bindings.h"

#include "settings/record/text_rows.h"
#include "ui/controls/bound/bound_choice_view.h"
#include "ui/pages/framework/hidden_controls.h"
#include "ui/pages/paper/paper_extensions_dialog.h"

namespace kestrum {

namespace {

namespace field = settings::field;

// The event is skipped before the dialog opens, so other click handlers still get it, also when
// there is no application.
void OpenCustomSizeDialog(PageApp* app, int mode, wxCommandEvent& event) {
    event.Skip();
    if (app != nullptr) ShowPaperExtensionsDialog(app, mode);
}

}  // namespace

wxButton* CreateHiddenButton(wxWindow* parent) {
    // CreateHiddenControl gets the actual Create call as a callback, since a button needs other
    // arguments than a choice.
    return CreateHiddenControl<wxButton>(parent, [parent](wxButton& button) {
        return button.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "button");
    });
}

PdCcPageSizeChoice* CreateHiddenPageSizeChoice(wxWindow* parent) {
    return CreateHiddenChoiceOf<PdCcPageSizeChoice>(parent);
}

PdCcTargetPaperSizeChoice* CreateHiddenTargetPaperSizeChoice(wxWindow* parent) {
    return CreateHiddenChoiceOf<PdCcTargetPaperSizeChoice>(parent);
}

// Field, choice class and creator are template arguments, so this and the output-paper version
// share one body and differ in nothing else.
FeatureControls CreatePageSizeControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreatePaperChoiceControls<field::PageSize, PdCcPageSizeChoice, &CreateHiddenPageSizeChoice>(page, optionName,
                                                                                                       parent);
}

FeatureControls CreateTargetPaperSizeControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreatePaperChoiceControls<field::TargetPaperSize, PdCcTargetPaperSizeChoice,
                                     &CreateHiddenTargetPaperSizeChoice>(page, optionName, parent);
}

FeatureControls CreateOrientationControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateRadioPanelControls<field::Orientation>(page, optionName, parent);
}

FeatureControls CreateInputSlotControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    FeatureControls controls = CreateChoiceControls<field::InputSlot>(page, optionName, parent);
    // The cast gives null when no control was found or created; the tray label callback is then
    // left out and the empty result is returned as it is.
    auto* choice = ObjectAs<PdCcChoice>(controls.control);
    PageApp* app = page.App();
    if (choice != nullptr && app != nullptr)
        app->texts.BindText(app->papers.MakeTrayLabelCallback(&BoundChoiceOf(*choice)), true, settings::kEmptyTextRow);
    return controls;
}

// The parent decides the path: with one, a button is created and added to `controls`; without one,
// an existing button is searched for by name and class. Text and click are set the same way for
// both.
wxButton* AttachCustomSizeButton(Base4Panels& page, wxWindow* parent, const wxString& buttonName, std::uint64_t textRow,
                                 int mode, FeatureControls& controls) {
    wxButton* button = parent != nullptr
                           ? CreateHiddenButton(parent)
                           : ObjectAs<wxButton>(FindWindowByNameAndClass(&page, buttonName, wxCLASSINFO(wxButton)));
    if (button == nullptr) return nullptr;
    PageApp* app = page.App();
    if (app != nullptr) app->texts.SetWindowLabel(button, textRow);
    // The pointer and the mode are captured by value, as the click comes long after this call; a
    // null application is dealt with in OpenCustomSizeDialog.
    button->Bind(wxEVT_BUTTON, [app, mode](wxCommandEvent& event) { OpenCustomSizeDialog(app, mode, event); });
    // A found button already has its place on the page, so just a created one is added to the
    // feature's windows.
    if (parent != nullptr) controls.AddWindow(button, controls.border);
    return button;
}

}  // namespace kestrum
