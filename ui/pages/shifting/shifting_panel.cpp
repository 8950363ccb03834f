// The image position page's features, labels and previews.
#include "ui/pages/shifting/shifting_panel.h"

#include "settings/record/text_rows.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_decorations.h"

namespace kestrum {

// Builds the image position page from one table: each entry pairs a feature id with the function
// that creates its controls, and both listing and creating go through it. The four shift lengths
// share one spin template and differ in their field and text rows. CreateControls lets the base
// class do its part first, then titles the groups and ties the two preview windows to their
// drawings.
wxIMPLEMENT_DYNAMIC_CLASS(ShiftingPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// Every shift lies within ±250 mm; it shows tenths of a millimetre, or
// hundredths of an inch.
constexpr std::int32_t kShiftLimit = 2500000;

// The table below holds plain function pointers taking a page and a parent, so the text rows,
// which differ per field, are template arguments rather than parameters.
template <class F, text::TextRow unitRow, text::TextRow inchRow>
FeatureControls CreateShift(Base4Panels& page, wxWindow* parent) {
    // 250 mm is 2500000 in the record, so one step of a tenth of a millimetre is 1000 record
    // units.
    const SpinSetup setup{.minimum = -kShiftLimit,
                          .maximum = kShiftLimit,
                          .unitRow = unitRow,
                          .inchRow = inchRow,
                          .stepDivisor = 10,
                          .decimals = 1};
    return CreateSpinControls<F>(page, OptionNameOf<F>(), parent, setup);
}

constexpr PageFeature kFeatures[] = {
    {FeatureIdOf<field::ImageShiftType>(), &RadioGroupFeature<field::ImageShiftType>},
    {FeatureIdOf<field::ShiftFrontBack>(), &CheckBoxFeature<field::ShiftFrontBack>},
    {FeatureIdOf<field::HorizontalShift>(),
     &CreateShift<field::HorizontalShift, text::L10N_LBL_HORIZONTALSHIFTUNIT, text::L10N_LBL_HORIZONTALSHIFTUNITINCH>},
    {FeatureIdOf<field::VerticalShift>(),
     &CreateShift<field::VerticalShift, text::L10N_LBL_VERTICALSHIFTUNIT, text::L10N_LBL_VERTICALSHIFTUNITINCH>},
    {FeatureIdOf<field::HorizontalShiftBack>(),
     &CreateShift<field::HorizontalShiftBack, text::L10N_LBL_HORIZONTALSHIFTBACKUNIT,
                  text::L10N_LBL_HORIZONTALSHIFTBACKUNITINCH>},
    {FeatureIdOf<field::VerticalShiftBack>(),
     &CreateShift<field::VerticalShiftBack, text::L10N_LBL_VERTICALSHIFTBACKUNIT,
                  text::L10N_LBL_VERTICALSHIFTBACKUNITINCH>},
    {FeatureIdOf<field::PrintPosition>(), &RadioGroupFeature<field::PrintPosition>},
};
// Pins the ids to one run: 208 - 202 + 1 is 7, the number of entries, so an entry added or dropped
// without adjusting this line stops the build.
static_assert(kFeatures[0].featureId == 202 && std::size(kFeatures) == 7 && kFeatures[6].featureId == 208);

constexpr WindowLabel kLabels[] = {
    {"SHIFTING_GRP_IMAGESHIFT", text::L10N_SHIFTING_GRP_IMAGESHIFT},
    {"SHIFTING_GRP_PREVIEW", text::L10N_SHIFTING_GRP_PREVIEW},
    {"SHIFTING_LBL_PRVSHIFTING", text::L10N_SHIFTING_LBL_PRVSHIFTING},
    {"SHIFTING_LBL_PRVPRINTPOSITION", text::L10N_SHIFTING_LBL_PRVPRINTPOSITION},
};

}  // namespace

// The name is returned by reference, so it lives in a static that outlasts the call.
const wxString& ShiftingPanel::GetPanelName() const {
    static const wxString key = "SHIFTING";
    return key;
}

void ShiftingPanel::ListFeatures(FeatureList& features, unsigned flags) {
    ListPageFeatures(*this, kFeatures, features, flags);
}

FeatureControls ShiftingPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    return CreatePageFeature(*this, kFeatures, featureId, parent);
}

void ShiftingPanel::CreateControls() {
    Base4Panels::CreateControls();
    SetWindowLabels(*this, kLabels);
    BindPreviewWindow(*this, FindWindowByNameAndClass(this, "SHIFTING_IMG_PREVIEW", nullptr), PagePreview::kShifting);
    BindPreviewWindow(*this, FindWindowByNameAndClass(this, "SHIFTING_IMG_PRINTPOSITION", nullptr),
                      PagePreview::kPrintPosition);
}

}  // namespace kestrum
