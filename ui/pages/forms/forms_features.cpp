// The form choices as features: found on the forms page or created for
// another page, each bound to its form group and to the dialog's forms list.
#include "ui/pages/forms/forms_features.h"

#include <wx/sizer.h>

#include <memory>

#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/pages/forms/forms_panel.h"
#include "ui/pages/framework/hidden_controls.h"

namespace kestrum {

namespace {

constexpr int kCreatedChoiceWidth = 200;

// The button beside a created choice that gathers the forms again: as
// high as the choice and a little more, in a sizer of its own.
void AddRefreshButton(Base4Panels& page, PdCcFormChoice& choice, wxWindow& parent, FeatureControls& controls) {
    static const wxBitmap picture(LoadResourceImage(L"FORMS_IMG_REFRESH"));
    auto* button = new PdCcBitmapButton();
    button->Hide();
    if (!button->Create(&parent, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED | wxBU_AUTODRAW,
                        "button")) {
        delete button;
        return;
    }
    button->SetMinSize(wxSize(-1, choice.GetBestSize().GetHeight() + 2));
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    box->Add(button, 0, wxEXPAND | wxBOTTOM, 0);
    controls.AddItem(std::make_unique<wxSizerItem>(box, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5, nullptr));
    button->Bind(wxEVT_BUTTON, [&page](wxCommandEvent& event) {
        if (FormsPanel* forms = FindFormsPage(page)) forms->OnGatherButton(event);
    });
}

}  // namespace

PdCcFormChoice* FindOrCreateFormChoice(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    if (parent != nullptr) return CreateHiddenFormChoice(parent);
    return ObjectAs<PdCcFormChoice>(page.FindWindow(page.MakeControlName(optionName.Upper(), "CH")));
}

FeatureControls CreateFormChoiceControls(Base4Panels& page, const FormFeature& feature, const wxString& optionName,
                                         wxWindow* parent) {
    PdCcFormChoice* choice = FindOrCreateFormChoice(page, optionName, parent);
    if (choice == nullptr) return {};
    wxWindow* label =
        parent != nullptr ? static_cast<wxWindow*>(CreateHiddenStaticText(parent)) : page.FindLabel(optionName.Upper());
    if (parent != nullptr) choice->SetMaxSize(wxSize(kCreatedChoiceWidth, -1));
    choice->SetFormListLookup([&page]() -> FormListOwner* { return FindFormsPage(page); });
    if (PageApp* app = page.App()) BindFormChoice(app->changes, app->texts, *choice, feature, label);
    FeatureControls controls = option_bindings_detail::MakeFeatureControls(choice, choice, label, 1, 0);
    if (parent != nullptr) AddRefreshButton(page, *choice, *parent, controls);
    return controls;
}

}  // namespace kestrum
