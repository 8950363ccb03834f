// The output page's nine features (output tray, sort or group, face up,
// N to 1, the offsets of copies and of sheets with their counts, pile),
// which the page binds to its own controls and which the general and
// finishing pages create in panels of their own.
#pragma once

#include <wx/window.h>

#include <array>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/text_rows.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

// The two counts are whole numbers of copies and of sheets, each shown
// with its unit; a stored 0 (or a count of copies past its range) is
// shown as 1.
inline constexpr SpinSetup kOffsetCopiesCountSetup{
    .minimum = 1, .maximum = 9999, .unitRow = settings::text::L10N_LBL_OFFSETCOPIESCOUNTUNIT};
inline constexpr SpinSetup kOffsetPagesCountSetup{
    .minimum = 1, .maximum = 65535, .unitRow = settings::text::L10N_LBL_OFFSETPAGESCOUNTUNIT};

// In the page's order; the counts are never offered on their own, they
// come with their check boxes.
inline constexpr std::array<PageFeature, 9> kOutputFeatures = {
    FeatureRow<settings::field::OutputBin, &CreateChoiceControls<settings::field::OutputBin>>(),
    FeatureRow<settings::field::Collate, &CreateRadioPanelControls<settings::field::Collate>>(),
    FeatureRow<settings::field::FaceUp, &CreateCheckBoxControls<settings::field::FaceUp>>(),
    FeatureRow<settings::field::NTo1, &CreateCheckBoxControls<settings::field::NTo1>>(),
    FeatureRow<settings::field::OffsetCopies, &CreateCheckBoxControls<settings::field::OffsetCopies>>(),
    FeatureRow<settings::field::OffsetCopiesCount,
               &CreateSpinControlsWith<settings::field::OffsetCopiesCount, kOffsetCopiesCountSetup>>(false),
    FeatureRow<settings::field::OffsetPages, &CreateCheckBoxControls<settings::field::OffsetPages>>(),
    FeatureRow<settings::field::OffsetPagesCount,
               &CreateSpinControlsWith<settings::field::OffsetPagesCount, kOffsetPagesCountSetup>>(false),
    FeatureRow<settings::field::Pile, &CreateCheckBoxControls<settings::field::Pile>>(),
};

// Binds a count control to its field; its label and unit label (either
// may be null) both read "Copies" or "Sheets".
void BindOffsetCopiesCount(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, wxWindow* unit);
void BindOffsetPagesCount(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, wxWindow* unit);

// The feature's controls found below the page (no parent) or created
// hidden in the parent. Created in a parent, an offset check box is
// followed by its count control and unit label, one sizer item after it.
FeatureControls CreateOutputFeatureControls(Base4Panels& page, int featureId, wxWindow* parent);

}  // namespace kestrum
