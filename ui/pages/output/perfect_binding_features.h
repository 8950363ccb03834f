// The perfect-binding page's ten features (cover print mode, cover trim
// with the spine width, cover 2-sided, cover tray and paper name, cover
// crease, and two-side slitting with its top and bottom positions), which
// the page binds to its own controls, the cover page (the first six) and
// the general page create in panels of their own.
#pragma once

#include <wx/window.h>

#include <array>

#include "settings/record/text_rows.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

// Lengths in 1/10000 mm, shown in the measure unit with one decimal of a
// millimetre; an out-of-range spine
// width is shown as 10.0 mm, an out-of-range slit position as the minimum.
inline constexpr SpinSetup kPerfectBindTrimSpineSetup{.minimum = 10000,
                                                      .maximum = 300000,
                                                      .unitRow = settings::text::L10N_LBL_PERFECTBINDTRIMSPINEUNIT,
                                                      .inchRow = settings::text::L10N_LBL_PERFECTBINDTRIMSPINEUNITINCH,
                                                      .stepDivisor = 10,
                                                      .decimals = 1,
                                                      .outOfRangeValue = 100000};
inline constexpr SpinSetup kPerfectBindSlitPositionTopSetup{
    .minimum = 80000,
    .maximum = 260000,
    .unitRow = settings::text::L10N_LBL_PERFECTBINDSLITPOSITIONTOPUNITMM,
    .inchRow = settings::text::L10N_LBL_PERFECTBINDSLITPOSITIONTOPUNITINCH,
    .stepDivisor = 10,
    .decimals = 1};
inline constexpr SpinSetup kPerfectBindSlitPositionBottomSetup{
    .minimum = 80000,
    .maximum = 260000,
    .unitRow = settings::text::L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNITMM,
    .inchRow = settings::text::L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNITINCH,
    .stepDivisor = 10,
    .decimals = 1};

// In the page's order; all are offered to the general page.
inline constexpr std::array<PageFeature, 10> kPerfectBindingFeatures = {
    FeatureRow<settings::field::PerfectBindMode, &CreateChoiceControls<settings::field::PerfectBindMode>>(),
    FeatureRow<settings::field::PerfectBindTrim, &CreateCheckBoxControls<settings::field::PerfectBindTrim>>(),
    FeatureRow<settings::field::PerfectBindTrimSpine,
               &CreateSpinControlsWith<settings::field::PerfectBindTrimSpine, kPerfectBindTrimSpineSetup>>(),
    FeatureRow<settings::field::PerfectBindDuplex, &CreateCheckBoxControls<settings::field::PerfectBindDuplex>>(),
    FeatureRow<settings::field::PerfectBindTray, &CreateChoiceControls<settings::field::PerfectBindTray>>(),
    FeatureRow<settings::field::PerfectBindPaperName,
               &CreatePaperNameChoiceControls<settings::field::PerfectBindPaperName>>(),
    FeatureRow<settings::field::PerfectBindSlit, &CreateCheckBoxControls<settings::field::PerfectBindSlit>>(),
    FeatureRow<
        settings::field::PerfectBindSlitPositionTop,
        &CreateSpinControlsWith<settings::field::PerfectBindSlitPositionTop, kPerfectBindSlitPositionTopSetup>>(),
    FeatureRow<
        settings::field::PerfectBindSlitPositionBottom,
        &CreateSpinControlsWith<settings::field::PerfectBindSlitPositionBottom, kPerfectBindSlitPositionBottomSetup>>(),
    FeatureRow<settings::field::PerfectBindCrease, &CreateChoiceControls<settings::field::PerfectBindCrease>>(),
};

// The fields whose states decide whether the page's button is shown: the
// page has something to offer while one of them is available.
FieldList PerfectBindingButtonFields(SettingsChangeApp& app);

}  // namespace kestrum
