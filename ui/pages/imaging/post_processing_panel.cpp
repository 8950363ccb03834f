// The Post-processing page's features and captions.
#include "ui/pages/imaging/post_processing_panel.h"

#include <array>

#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

// Describes the page as a constant table with one row per feature, holding its id, a creator
// function and its option name. Listing walks the table in order, and creating looks a row up by
// id and calls its creator with the page, the name and the parent. Group box captions are not
// features and have a table of their own, applied once the base class has set up the controls.
// Adding a feature therefore means adding a row to the table, not changing the methods.
wxIMPLEMENT_DYNAMIC_CLASS(PostProcessingPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// The three numbers are counts from 1 to 9999 without a unit text.
constexpr SpinSetup kCountSetup{.minimum = 1, .maximum = 9999};

// Adapts CreateSpinControls, which also takes a range, to the three-argument signature the table
// stores. A new spin feature with another range needs a wrapper of its own.
template <class F>
FeatureControls CreateSpinCount(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateSpinControls<F>(page, optionName, parent, kCountSetup);
}

// One row of the feature table. The creator is a plain function pointer, so controls of different
// kinds fit in the same array.
struct PostProcessingFeature {
    int featureId;
    FeatureControls (*create)(Base4Panels& page, const wxString& optionName, wxWindow* parent);
    std::string_view optionName;
};

// Builds a row from the field type, so the id and the name come from the same field. The field is
// still given twice, here and inside Create, and the two must agree, or one field's id would lead
// to another field's controls.
template <class F, FeatureControls (*Create)(Base4Panels&, const wxString&, wxWindow*)>
constexpr PostProcessingFeature Feature() {
    return {FeatureIdOf<F>(), Create, F::kName};
}

// The order of the rows is the order in which ListFeatures reports them. Ids have to be unique: a
// second row with the same id would be listed, but the lookup stops at the first.
constexpr std::array kFeatures = {
    Feature<field::DateStamp, &CreateChoiceControls<field::DateStamp>>(),
    Feature<field::PageNumberingMode, &CreateChoiceControls<field::PageNumberingMode>>(),
    Feature<field::PageNumberingStartPage, &CreateSpinCount<field::PageNumberingStartPage>>(),
    Feature<field::PageNumberingStartingNumber, &CreateSpinCount<field::PageNumberingStartingNumber>>(),
    Feature<field::SetNumberingMode, &CreateChoiceControls<field::SetNumberingMode>>(),
    Feature<field::SetNumberingStartingNumber, &CreateSpinCount<field::SetNumberingStartingNumber>>(),
    Feature<field::CopyProtection, &CreateCheckBoxControls<field::CopyProtection>>(),
    Feature<field::BackPattern, &CreateChoiceControls<field::BackPattern>>(),
    Feature<field::PatternIndex, &CreateChoiceControls<field::PatternIndex>>(),
};

constexpr WindowLabel kGroupCaptions[] = {
    {"POSTPROCESSING_GRP_POSTPROCESSING", text::L10N_POSTPROCESSING_GRP_POSTPROCESSING},
    {"POSTPROCESSING_GRP_PAGENUMBERING", text::L10N_POSTPROCESSING_GRP_PAGENUMBERING},
    {"POSTPROCESSING_GRP_SETNUMBERING", text::L10N_POSTPROCESSING_GRP_SETNUMBERING},
    {"POSTPROCESSING_GRP_COPYPROTECT", text::L10N_POSTPROCESSING_GRP_COPYPROTECT},
};

}  // namespace

// The name is returned by reference, so it lives in a static that outlasts the call.
const wxString& PostProcessingPanel::GetPanelName() const {
    static const wxString key = "POSTPROCESSING";
    return key;
}

void PostProcessingPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const PostProcessingFeature& feature : kFeatures)
        AppendFeature(features, flags, feature.featureId, true, true);
}

FeatureControls PostProcessingPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    for (const PostProcessingFeature& feature : kFeatures) {
        if (feature.featureId != featureId) continue;
        // The name is a string_view, so its length is passed along and no terminating zero is
        // relied on.
        const wxString name = wxString::FromUTF8(feature.optionName.data(), feature.optionName.size());
        FeatureControls controls = feature.create(*this, name, parent);
        // Only controls created under a given parent are labelled here; with a null parent the
        // page's own controls are looked up instead.
        if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
        return controls;
    }
    // An id that is not in the table yields an empty FeatureControls rather than an error.
    return {};
}

void PostProcessingPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    if (app == nullptr) return;
    SetWindowLabels(*this, kGroupCaptions);
}

}  // namespace kestrum
