// The fold, slit and crease features as one table: each row names its field
// and the kind of control that shows it; the lengths carry their range and
// unit texts.
#include "ui/pages/finishing/fold_features.h"

#include <cstddef>
#include <string_view>

#include "settings/record/text_rows.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace rows = settings::text;

struct FoldFeature;
using FoldFeatureCreator = FeatureControls (*)(Base4Panels& page, const FoldFeature& feature, wxWindow* parent);

struct FoldFeature {
    int featureId;
    std::string_view optionName;
    FoldFeatureCreator create;
    SpinSetup length;  // the spin controls' range and unit texts

    wxString OptionName() const { return wxString(optionName.data(), optionName.size()); }
};

template <class F>
FeatureControls CreateChoice(Base4Panels& page, const FoldFeature& feature, wxWindow* parent) {
    return CreateChoiceControls<F>(page, feature.OptionName(), parent);
}

template <class F>
FeatureControls CreateCheckBox(Base4Panels& page, const FoldFeature& feature, wxWindow* parent) {
    return CreateCheckBoxControls<F>(page, feature.OptionName(), parent);
}

template <class F>
FeatureControls CreateRadioPanel(Base4Panels& page, const FoldFeature& feature, wxWindow* parent) {
    return CreateRadioPanelControls<F>(page, feature.OptionName(), parent);
}

template <class F>
FeatureControls CreateLength(Base4Panels& page, const FoldFeature& feature, wxWindow* parent) {
    return CreateSpinControls<F>(page, feature.OptionName(), parent, feature.length);
}

template <class F>
constexpr FoldFeature Choice() {
    return {FeatureIdOf<F>(), F::kName, &CreateChoice<F>, {}};
}

template <class F>
constexpr FoldFeature CheckBox() {
    return {FeatureIdOf<F>(), F::kName, &CreateCheckBox<F>, {}};
}

template <class F>
constexpr FoldFeature RadioPanel() {
    return {FeatureIdOf<F>(), F::kName, &CreateRadioPanel<F>, {}};
}

// Lengths in 1/10000 mm, stepping by 0.1 mm with one decimal in
// millimetres and by 0.01 inch in inches.
template <class F>
constexpr FoldFeature Length(std::int32_t minimum, std::int32_t maximum, rows::TextRow millimetreRow,
                             rows::TextRow inchRow) {
    static_assert(IsLengthField<F>());
    return {FeatureIdOf<F>(),
            F::kName,
            &CreateLength<F>,
            {.minimum = minimum,
             .maximum = maximum,
             .unitRow = millimetreRow,
             .inchRow = inchRow,
             .stepDivisor = 10,
             .decimals = 1,
             .inchStepDivisor = 100}};
}

constexpr FoldFeature kFoldFeatures[] = {
    Choice<field::Fold>(),
    RadioPanel<field::FoldDirection>(),
    Choice<field::Stitch>(),
    CheckBox<field::Trim>(),
    CheckBox<field::SquareFold>(),
    Choice<field::SquareFoldStrength>(),
    Choice<field::Slit>(),
    Length<field::SlitPositionTop>(80000, 260000, rows::L10N_LBL_SLITPOSITIONTOPUNITMM,
                                   rows::L10N_LBL_SLITPOSITIONTOPUNITINCH),
    Length<field::SlitPositionBottom>(80000, 260000, rows::L10N_LBL_SLITPOSITIONBOTTOMUNITMM,
                                      rows::L10N_LBL_SLITPOSITIONBOTTOMUNITINCH),
    Length<field::SlitMargin>(-10000, 10000, rows::L10N_LBL_SLITMARGINUNITMM, rows::L10N_LBL_SLITMARGINUNITINCH),
    Choice<field::Crease>(),
    RadioPanel<field::CreaseSide>(),
    Length<field::CreasePosition1Value>(70000, 2900000, rows::L10N_LBL_CREASEPOSITION1UNITMM,
                                        rows::L10N_LBL_CREASEPOSITION1UNITINCH),
    Length<field::CreasePosition2Value>(80000, 2900000, rows::L10N_LBL_CREASEPOSITION2UNITMM,
                                        rows::L10N_LBL_CREASEPOSITION2UNITINCH),
    Length<field::CreasePosition3Value>(90000, 2900000, rows::L10N_LBL_CREASEPOSITION3UNITMM,
                                        rows::L10N_LBL_CREASEPOSITION3UNITINCH),
    Length<field::CreasePosition4Value>(100000, 2900000, rows::L10N_LBL_CREASEPOSITION4UNITMM,
                                        rows::L10N_LBL_CREASEPOSITION4UNITINCH),
};

// The rows are the features 44 to 59 in order, so an id is its row's index.
constexpr bool RowsFollowTheIds() {
    for (std::size_t row = 0; row < std::size(kFoldFeatures); ++row) {
        if (kFoldFeatures[row].featureId != kFirstFoldFeatureId + static_cast<int>(row)) return false;
    }
    return true;
}
static_assert(std::size(kFoldFeatures) == kLastFoldFeatureId - kFirstFoldFeatureId + 1);
static_assert(RowsFollowTheIds());

const FoldFeature* FindFoldFeature(int featureId) {
    if (featureId < kFirstFoldFeatureId || featureId > kLastFoldFeatureId) return nullptr;
    return &kFoldFeatures[featureId - kFirstFoldFeatureId];
}

}  // namespace

wxString FoldFeatureOptionName(int featureId) {
    const FoldFeature* feature = FindFoldFeature(featureId);
    return feature != nullptr ? feature->OptionName() : wxString();
}

FeatureControls CreateFoldFeatureControls(Base4Panels& page, int featureId, wxWindow* parent) {
    const FoldFeature* feature = FindFoldFeature(featureId);
    if (feature == nullptr) return {};
    return feature->create(page, *feature, parent);
}

}  // namespace kestrum
