// The Screen page's feature table and its two creators of their own.
#include "ui/pages/imaging/screen_features.h"

#include <array>
#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "ui/controls/bound/bound_choice_view.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/imaging/screen_panel.h"

namespace kestrum {

namespace {

namespace field = settings::field;

// Maps each Screen page feature to a creator and an optional follow-up handler, using templates
// that turn a field type into a table row. The page walks the table to list its features and
// searches it by id to create one. Most rows use the shared creators; tone curve and print quality
// have their own, because the first also needs the device's curves and the second changes its
// control kind with the parent.
template <class F>
wxString OptionName() {
    return wxString::FromUTF8(F::kName.data(), F::kName.size());
}

// Fixes the option name at compile time, so the table can store a creator that takes only the page
// and the parent.
template <class F, FeatureControls (*Create)(Base4Panels&, const wxString&, wxWindow*)>
FeatureControls CreateFeature(Base4Panels& page, wxWindow* parent) {
    return Create(page, OptionName<F>(), parent);
}

// FollowUp defaults to null, so a row without a follow-up simply leaves it out.
template <class F, FeatureControls (*Create)(Base4Panels&, const wxString&, wxWindow*),
          void (ScreenPanel::*FollowUp)(wxEvent&) = nullptr>
constexpr ScreenFeature Feature() {
    return {FeatureIdOf<F>(), &CreateFeature<F, Create>, FollowUp};
}

// The first six rows carry a follow-up: resolution adjusts the screen frequencies, and the other
// five copy their value to the other screening set. The remaining six have none.
const std::array kFeatures = {
    Feature<field::Resolution, &CreateRadioPanelControls<field::Resolution>, &ScreenPanel::FollowResolutionFrequency>(),
    Feature<field::Screening, &CreateChoiceControls<field::Screening>, &ScreenPanel::MirrorScreeningToOther>(),
    Feature<field::ScreenFreq, &CreateChoiceControls<field::ScreenFreq>, &ScreenPanel::MirrorScreenFreqToOther>(),
    Feature<field::ScreenAngle, &CreateChoiceControls<field::ScreenAngle>, &ScreenPanel::MirrorScreenAngleToOther>(),
    Feature<field::ScreenDot, &CreateChoiceControls<field::ScreenDot>, &ScreenPanel::MirrorScreenDotToOther>(),
    Feature<field::ToneCurve, &CreateToneCurveControls, &ScreenPanel::MirrorToneCurveToOther>(),
    Feature<field::PrintQuality, &CreatePrintQualityControls>(),
    Feature<field::ImageDensity, &CreateChoiceControls<field::ImageDensity>>(),
    Feature<field::Smoothing, &CreateChoiceControls<field::Smoothing>>(),
    Feature<field::Thinning, &CreateChoiceControls<field::Thinning>>(),
    Feature<field::ThinObject, &CreateRadioPanelControls<field::ThinObject>>(),
    Feature<field::UseCieColor, &CreateCheckBoxControls<field::UseCieColor>>(),
};

// Filled with the field's own item by its text; with an application also
// bound to the field and given the device's curves, which may select "Off"
// with an event when the curves are known and lack the field's name.
void BindToneCurveControl(PdCcChoice& choice, PageApp* app, wxWindow* label, std::int64_t labelRow) {
    TextsApp* texts = app != nullptr ? &app->texts : nullptr;
    // A negative row means there is no label text, and texts is then passed as null. The cast
    // happens regardless: a row of -1 would become 18446744073709551615, so the null has to go
    // with it.
    choice.SetLabelWindowText(label, labelRow >= 0 ? texts : nullptr, static_cast<std::uint64_t>(labelRow));
    // The field's text is copied, so the same name serves both the fill and the curve binding
    // below, even if an event changes the record in between.
    const std::string current =
        app != nullptr ? std::string(settings::GetText<field::ToneCurve>(app->changes.Changes().Live())) : "";
    choice.FillFromEnumTableByName(settings::kToneCurveValues, texts, current.c_str());
    // Without an application there is no record to bind to, and the choice keeps just the items
    // filled above.
    if (app == nullptr) return;
    BindToField<field::ToneCurve>(app->changes, choice);
    app->lists.BindToneCurveChoice(&BoundChoiceOf(choice), app->changes.Changes().FieldAddress<field::ToneCurve>(),
                                   current.c_str());
}

}  // namespace

// The span views the file's static array, so it stays valid while the program runs.
std::span<const ScreenFeature> ScreenFeatures() { return kFeatures; }

// The result points into the table itself; callers must not delete it.
const ScreenFeature* FindScreenFeature(int featureId) {
    for (const ScreenFeature& feature : kFeatures) {
        if (feature.featureId == featureId) return &feature;
    }
    return nullptr;
}

// Uses the same find-or-create path as other labelled controls, but passes BindToneCurveControl as
// the binding step so that the device's curves are added.
FeatureControls CreateToneCurveControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return option_bindings_detail::CreateLabelledControls<PdCcChoice>(
        page, optionName, parent, &Base4Panels::FindOrCreateChoice, &BindToneCurveControl,
        FieldLabelRow<field::ToneCurve>(), 0);
}

FeatureControls CreatePrintQualityControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    // The parent decides the control kind: null means looking for the page's own radio panel,
    // while a given parent gets a new choice.
    if (parent != nullptr) return CreateChoiceControls<field::PrintQuality>(page, optionName, parent);
    return CreateRadioPanelControls<field::PrintQuality>(page, optionName, parent);
}

}  // namespace kestrum
