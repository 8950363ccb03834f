// The forms page's four features: the print pattern of the job's form, and
// the three form choices (the job's form, the form put in front, the form
// put behind). The page binds them to its own controls; the general page
// creates them in panels of its own, where each form choice comes with a
// button that gathers the forms again.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <array>

#include "ui/controls/bound/form_choice.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

// With a parent a new hidden form choice in it, else the page's form
// choice of the option (page key, "_CH_", option name).
PdCcFormChoice* FindOrCreateFormChoice(Base4Panels& page, const wxString& optionName, wxWindow* parent);

// The choice of the feature found below the page or created in the
// parent, labelled and bound, filled from the dialog's forms list.
FeatureControls CreateFormChoiceControls(Base4Panels& page, const FormFeature& feature, const wxString& optionName,
                                         wxWindow* parent);

template <const FormFeature& feature>
FeatureControls CreateFormFeatureControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateFormChoiceControls(page, feature, optionName, parent);
}

// In the page's order; all are offered to the general page.
inline constexpr std::array<PageFeature, 4> kFormsFeatures = {
    FeatureRow<settings::field::FormPrintPattern, &CreateRadioPanelControls<settings::field::FormPrintPattern>>(),
    FeatureRow<settings::field::JobForm, &CreateFormFeatureControls<kJobFormFeature>>(),
    FeatureRow<settings::field::Prepend, &CreateFormFeatureControls<kPrependFeature>>(),
    FeatureRow<settings::field::Append, &CreateFormFeatureControls<kAppendFeature>>(),
};

}  // namespace kestrum
