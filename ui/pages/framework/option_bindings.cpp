// The steps of the option bindings that do not depend on the field.
#include "ui/pages/framework/option_bindings.h"

#include <algorithm>

#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/hidden_controls.h"

namespace kestrum::option_bindings_detail {

namespace {

// Record units per millimetre of a length.
constexpr std::uint64_t kLengthScale = 10000;
constexpr int kCreatedWidth = 200;
constexpr int kSizerFlags = wxTOP | wxBOTTOM;
// The flags are wxTOP (64) and wxBOTTOM (128), so the border applies above and below a control and
// not at its sides; the build stops if the sum is ever not 192.
static_assert(kSizerFlags == 192);

}  // namespace

// The range is given in record units, and the scale record turns them into shown units. A length
// with a stepDivisor of 100 steps by 10000 / 100 = 100 record units, which is 0.01 mm. A count
// with a countScale of 1 ignores stepDivisor and decimals.
void SetSpinScale(PdCcSpinCtrl& spin, bool length, const SpinSetup& setup) {
    const bool scaledCount = !length && setup.countScale > 1;
    spin.SetValueScale(length ? static_cast<std::uint32_t>(kLengthScale) : setup.countScale);
    spin.SetRange(setup.minimum, setup.maximum);
    SpinScaleAndValue scale;
    if (length) {
        scale = {kLengthScale, 0, setup.stepDivisor, setup.stepDivisor, setup.decimals, setup.decimals, 0};
    } else if (scaledCount) {
        scale = {setup.countScale, 0, setup.stepDivisor, setup.stepDivisor, setup.decimals, setup.decimals, 0};
    } else {
        scale = {1, 0, 1, 1, 0, 0, 0};
    }
    spin.SetScaleAndValue(scale);
}

std::int32_t SpinStartValue(bool length, const SpinSetup& setup, std::int64_t fieldValue) {
    // Both bounds are allowed values. Without application the binder passes minimum - 1, so this
    // branch supplies the start value: with a minimum of 0 it gets -1, and a count without
    // outOfRangeValue starts at 1.
    if (fieldValue < setup.minimum || fieldValue > setup.maximum) return setup.outOfRangeValue.value_or(length ? 0 : 1);
    return static_cast<std::int32_t>(fieldValue);
}

void RegisterLengthSpin(PdCcSpinCtrl& spin, PageApp* app, const SpinSetup& setup) {
    // Both rows must be present, since a row of -1 would turn into a huge unsigned number in the
    // casts below.
    if (app == nullptr || setup.unitRow < 0 || setup.inchRow < 0) return;
    app->texts.RegisterUnitSpinCtrl(&spin, kLengthScale, static_cast<std::uint64_t>(setup.unitRow), setup.stepDivisor,
                                    setup.decimals, setup.decimals, static_cast<std::uint64_t>(setup.inchRow),
                                    setup.inchStepDivisor);
}

void CreateRadioButtons(PdCcRadioPanel& panel, const settings::EnumTable& table, std::uint64_t current, TextsApp* texts,
                        const std::function<void(PdCcRadioButton&)>& bind) {
    const int count = static_cast<int>(table.valueCount);
    for (int entry = 0; entry < count; ++entry) {
        auto* button = new PdCcRadioButton();
        wxBoxSizer* row =
            panel.CreateRadioButtonRow(button, panel.MakeButtonName(table.entries[entry].valueName), entry);
        // The entry's index is stored in the pointer itself, so there is nothing to free, and
        // entry 0 reads back as null.
        button->SetClientData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(entry)));
        // Without application `current` equals valueCount, so no button is selected. The selection
        // comes before `bind` connects the button to the field.
        if (current < table.valueCount && current == static_cast<std::uint64_t>(entry))
            button->SetValueNotify(true, false);
        if (texts != nullptr) texts->SetWindowLabel(button, static_cast<std::uint64_t>(table.entries[entry].textId));
        bind(*button);
        panel.AddRadioButtonRow(row, entry, count);
    }
}

void PrepareRadioPanel(PdCcRadioPanel& panel, wxWindow* label, TextsApp* texts, std::int64_t labelRow) {
    // An existing sizer is kept, because SetSizer would delete it along with its layout.
    if (panel.GetSizer() == nullptr) panel.SetSizer(new wxBoxSizer(wxHORIZONTAL));
    panel.SetCaptionWindow(label);
    if (label != nullptr && texts != nullptr && labelRow >= 0)
        texts->SetWindowLabel(label, static_cast<std::uint64_t>(labelRow));
}

void FinishRadioPanel(PdCcRadioPanel& panel, TextsApp* texts) {
    // Needs PrepareRadioPanel to have run, which guarantees the sizer used here.
    panel.GetSizer()->Layout();
    panel.KeepMinWidth(texts);
}

// The creators pass the same object as control and binding, once as a window and once as its
// binding base.
FeatureControls MakeFeatureControls(wxWindow* control, PdCcOptionBinding* binding, wxWindow* label, int proportion,
                                    int border) {
    FeatureControls controls;
    controls.control = control;
    controls.binding = binding;
    controls.label = label;
    controls.proportion = proportion;
    controls.flags = kSizerFlags;
    controls.border = border;
    return controls;
}

// The parent only tells a created control from a found one, whose size stays as the page set it;
// -1 leaves the height free.
void LimitCreatedWidth(wxWindow& control, wxWindow* parent) {
    if (parent != nullptr) control.SetMaxSize(wxSize(kCreatedWidth, -1));
}

// A choice that also went through LimitCreatedWidth ends up with 200 as both its least and
// greatest width.
void WidenCreated(wxWindow& control, wxWindow* parent) {
    if (parent != nullptr) control.SetMinSize(wxSize(kCreatedWidth, -1));
}

wxWindow* FindOrCreateLabel(Base4Panels& page, const wxString& name, wxWindow* parent) {
    // The name is not used here and each call makes another text, which is how a spin control gets
    // separate label and unit windows.
    if (parent != nullptr) return CreateHiddenStaticText(parent);
    return page.FindLabel(name);
}

}  // namespace kestrum::option_bindings_detail

namespace kestrum {

void ListPageFeatures(const Base4Panels& page, std::span<const PageFeature> features, FeatureList& list,
                      unsigned flags) {
    for (const PageFeature& feature : features)
        page.AppendFeature(list, flags, feature.featureId, feature.offered, true);
}

FeatureControls CreatePageFeature(Base4Panels& page, std::span<const PageFeature> features, int featureId,
                                  wxWindow* parent) {
    for (const PageFeature& feature : features) {
        // The first row with the id wins, so a later duplicate would never be created.
        if (feature.featureId != featureId) continue;
        FeatureControls controls = feature.create(page, parent);
        // Runs after the creator has bound the control, so this row is the last one set on the
        // label.
        if (parent != nullptr) LabelCreatedFeature(page.App(), featureId, controls);
        return controls;
    }
    return {};
}

void SetWindowLabels(Base4Panels& page, std::span<const WindowLabel> labels) {
    PageApp* app = page.App();
    if (app == nullptr) return;
    for (const WindowLabel& label : labels) {
        if (wxWindow* window = FindWindowByNameAndClass(&page, label.name, nullptr))
            app->texts.SetWindowLabel(window, label.row);
    }
}

void LabelCreatedFeature(PageApp* app, int featureId, const FeatureControls& controls) {
    if (app == nullptr || controls.label == nullptr) return;
    const std::int64_t row = settings::GetOptionTextRow(&app->texts, featureId);
    // -1 must be caught before the cast, which would make it a huge row number.
    if (row != -1) app->texts.SetWindowLabel(controls.label, static_cast<std::uint64_t>(row));
}

}  // namespace kestrum
