// The cover page's eleven features (banner tray; front and back cover
// trays with their printed flags and paper names; the post inserter's
// trays with their sheet counts) and the six perfect-binding features it
// shows while the perfect-binding page does not. The page binds them to its
// own controls; the general page creates them in panels of its own, where
// each tray brings its sheet count or printed flag along and each paper
// name keeps its cover's media in step.
#pragma once

#include <array>
#include <span>

#include "settings/record/text_rows.h"
#include "ui/pages/framework/hidden_controls.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/output/perfect_binding_features.h"

namespace kestrum {

// Whole sheets the post inserter adds, 1 to 40; an out-of-range count is
// shown as 1 until the user changes it.
inline constexpr SpinSetup kPIFrontSheetsSetup{
    .minimum = 1, .maximum = 40, .unitRow = settings::text::L10N_LBL_PIFRONTSHEETSUNIT};
inline constexpr SpinSetup kPIBackSheetsSetup{
    .minimum = 1, .maximum = 40, .unitRow = settings::text::L10N_LBL_PIBACKSHEETSUNIT};

namespace cover_features_detail {

// A hidden spin control and unit label beside the tray, bound to the count.
template <class Sheets, const SpinSetup& setup>
void AddSheetsCompanion(Base4Panels& page, const wxString& name, wxWindow* parent, FeatureControls& controls) {
    PdCcSpinCtrl* spin = page.FindOrCreateSpinCtrl(name, parent);
    if (spin == nullptr) return;
    wxWindow* unit = CreateHiddenStaticText(parent);
    BindSpinControl<Sheets>(*spin, page.App(), nullptr, -1, unit, setup);
    controls.AddWindow(spin, 0);
    controls.AddWindow(unit, 4);
}

// A hidden check box beside the tray, its own label, bound to the flag.
template <class Printed>
void AddPrintedCompanion(Base4Panels& page, const wxString& name, wxWindow* parent, FeatureControls& controls) {
    PdCcCheckBox* box = page.FindOrCreateCheckBox(name, parent);
    if (box == nullptr) return;
    BindCheckBoxControl<Printed>(*box, page.App(), nullptr, FieldLabelRow<Printed>());
    controls.AddWindow(box, 4);
}

// Sets the cover's media from its paper name after a value change of the
// name; registered for the name's field and owned by the paper-name
// choice, so that the follow ends with the choice.
void FollowPaperNameMedia(PageApp* app, wxWindow* choice, const void* nameField, void (*follow)(PageApp&));
void FollowFrontCoverPaperName(PageApp& app);
void FollowBackCoverPaperName(PageApp& app);

}  // namespace cover_features_detail

// The tray's choice; created in a parent, its sheet count comes along.
template <class Tray, class Sheets, const SpinSetup& setup>
FeatureControls TrayWithSheetsFeature(Base4Panels& page, wxWindow* parent) {
    const wxString name = OptionNameOf<Tray>();
    FeatureControls controls = CreateChoiceControls<Tray>(page, name, parent);
    if (parent != nullptr && controls.control != nullptr)
        cover_features_detail::AddSheetsCompanion<Sheets, setup>(page, OptionNameOf<Sheets>(), parent, controls);
    return controls;
}

// The tray's choice; created in a parent, its printed flag comes along.
template <class Tray, class Printed>
FeatureControls TrayWithPrintedFeature(Base4Panels& page, wxWindow* parent) {
    FeatureControls controls = CreateChoiceControls<Tray>(page, OptionNameOf<Tray>(), parent);
    if (parent != nullptr && controls.control != nullptr)
        cover_features_detail::AddPrintedCompanion<Printed>(page, OptionNameOf<Printed>(), parent, controls);
    return controls;
}

// The paper-name choice with the catalogue's papers, whose pick also sets
// the cover's media.
template <class Name, void (*follow)(PageApp&)>
FeatureControls CoverPaperNameFeature(Base4Panels& page, wxWindow* parent) {
    FeatureControls controls = CreatePaperNameChoiceControls<Name>(page, OptionNameOf<Name>(), parent);
    PageApp* app = page.App();
    if (app != nullptr)
        cover_features_detail::FollowPaperNameMedia(app, controls.control, app->changes.Changes().FieldAddress<Name>(),
                                                    follow);
    return controls;
}

template <class F, FeatureCreator create>
constexpr PageFeature CoverFeatureRow(bool offered = true) {
    return {FeatureIdOf<F>(), create, offered};
}

// In the page's order; the sheet counts and the printed flags are not
// offered to the general page, which gets them with their trays.
inline constexpr std::array<PageFeature, 11> kCoverFeatures = [] {
    namespace field = settings::field;
    namespace detail = cover_features_detail;
    return std::array<PageFeature, 11>{
        FeatureRow<field::HeaderPage, &CreateChoiceControls<field::HeaderPage>>(),
        CoverFeatureRow<field::PIFrontCoverTray,
                        &TrayWithSheetsFeature<field::PIFrontCoverTray, field::PIFrontSheets, kPIFrontSheetsSetup>>(),
        FeatureRow<field::PIFrontSheets, &CreateSpinControlsWith<field::PIFrontSheets, kPIFrontSheetsSetup>>(false),
        CoverFeatureRow<field::FrontCoverTray,
                        &TrayWithPrintedFeature<field::FrontCoverTray, field::FrontCoverPrinted>>(),
        FeatureRow<field::FrontCoverPrinted, &CreateCheckBoxControls<field::FrontCoverPrinted>>(false),
        CoverFeatureRow<field::FrontCoverPaperName,
                        &CoverPaperNameFeature<field::FrontCoverPaperName, &detail::FollowFrontCoverPaperName>>(),
        CoverFeatureRow<field::BackCoverTray, &TrayWithPrintedFeature<field::BackCoverTray, field::BackCoverPrinted>>(),
        FeatureRow<field::BackCoverPrinted, &CreateCheckBoxControls<field::BackCoverPrinted>>(false),
        CoverFeatureRow<field::BackCoverPaperName,
                        &CoverPaperNameFeature<field::BackCoverPaperName, &detail::FollowBackCoverPaperName>>(),
        CoverFeatureRow<field::PIBackCoverTray,
                        &TrayWithSheetsFeature<field::PIBackCoverTray, field::PIBackSheets, kPIBackSheetsSetup>>(),
        FeatureRow<field::PIBackSheets, &CreateSpinControlsWith<field::PIBackSheets, kPIBackSheetsSetup>>(false),
    };
}();

// The perfect binder's cover settings (mode, trim with the spine width,
// 2-sided, tray and paper name), shown on this page unless the
// perfect-binding page carries them.
inline constexpr std::span<const PageFeature> kCoverPerfectBindingFeatures =
    std::span(kPerfectBindingFeatures).first<6>();

}  // namespace kestrum
