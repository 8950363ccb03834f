// How a page connects a feature's control to its field of the live record,
// the same way for every field of a kind of control (choice, check box,
// spin control, radio panel):
//
//     FeatureControls controls = CreateChoiceControls<settings::field::Binding>(page, "Binding", nullptr);
//
// A creator finds the control below the page (no parent), or creates a
// hidden substitute in the parent, finds or creates its label, fills the
// FeatureControls record and calls the binder. A binder loads the control
// with the field's values and current value and binds it: the field's
// notifications reach the kind's reactions (bound_reactions.h), and the
// user's pick becomes one user change of the field. Nothing of a binding
// is kept in the page: the control owns its handlers, and its observer is
// dropped with its window. Without application the controls are found and
// labelled but not bound.
#pragma once

#include <wx/sizer.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/bound/bound_reactions.h"
#include "ui/controls/bound/media_choice.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/text/text_validators.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/feature_controls.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

// The value list of an enumerated field; undefined for fields without one. Makes FieldValueTable<field::<Field>>
// for each WithValues row of core_data_fields.def.
template <class F>
struct FieldValueTable;
#define CORE_DATA_FIELD_WITH_VALUES(name)                                             \
    template <>                                                                       \
    struct FieldValueTable<settings::field::name> {                                   \
        static const settings::EnumTable& Get() { return settings::k##name##Values; } \
    };
#include "settings/record/core_data_fields.def"

template <class F>
constexpr int FeatureIdOf() {
    return kFirstFieldFeatureId + static_cast<int>(F::kIndex);
}

// The row of the field's label on its own page; -1 when it has none.
template <class F>
std::int64_t FieldLabelRow() {
    return settings::GetOptionTextRow(nullptr, FeatureIdOf<F>());
}

// A length field is held in 1/10000 mm; every other number is a count.
template <class F>
constexpr bool IsLengthField() {
    return F::kScale == 10000;
}

// What a page tells about a spin control: its range in record units, the
// rows of its unit text (-1: no unit text) and the value shown for a field
// value outside the range (without one 0 for a length, 1 for a count). A
// length whose inch row is given follows the measure unit, its unit row
// being the millimetre one. A length steps by 1/stepDivisor of its unit,
// in millimetres shown with `decimals` decimals; in inches by
// 1/inchStepDivisor inch. A number that is no length shows whole numbers,
// unless its field holds countScale units per shown unit: then it too
// steps by 1/stepDivisor and shows `decimals` decimals.
struct SpinSetup {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int64_t unitRow = -1;
    std::int64_t inchRow = -1;
    std::uint64_t stepDivisor = 100;
    std::uint64_t decimals = 2;
    std::uint64_t inchStepDivisor = 100;
    std::optional<std::int32_t> outOfRangeValue = std::nullopt;
    std::uint32_t countScale = 1;
};

// What a page tells about a text entry: its length limits in code points
// and the kind of its shared validator (GetSharedTextValidator).
struct TextSetup {
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    int validatorKind = 0;
};

// The shared steps of the families, one per kind where they differ.
namespace option_bindings_detail {

// Connects the control's kind of observer and change handler for the field.
template <class F, class Control>
void ConnectToField(PageApp* app, Control& control) {
    if (app != nullptr) BindToField<F>(app->changes, control);
}

// The field's current value; the index past the list (its default entry)
// without application.
template <class F>
std::uint64_t CurrentEntry(PageApp* app) {
    if (app == nullptr) return FieldValueTable<F>::Get().valueCount;
    return settings::Get<F>(app->changes.Changes().Live());
}

inline TextsApp* TextsOf(PageApp* app) { return app != nullptr ? &app->texts : nullptr; }

// The spin control's scale for its kind of number, and the value it starts
// with: the field's, or the substitute when that lies outside the range.
void SetSpinScale(PdCcSpinCtrl& spin, bool length, const SpinSetup& setup);
std::int32_t SpinStartValue(bool length, const SpinSetup& setup, std::int64_t fieldValue);
// A length that follows the measure unit is registered with the application.
void RegisterLengthSpin(PdCcSpinCtrl& spin, PageApp* app, const SpinSetup& setup);

// One radio button per entry of the table, as rows of the panel, the one of
// `current` selected; each is named after the panel and its value, labelled
// with its entry's row and bound by `bind`.
void CreateRadioButtons(PdCcRadioPanel& panel, const settings::EnumTable& table, std::uint64_t current, TextsApp* texts,
                        const std::function<void(PdCcRadioButton&)>& bind);
// Limits and validator of a text entry or a password, and the field's
// text as the validator keeps it.
template <class Entry>
void SetTextLimits(Entry& entry, const TextSetup& setup) {
    entry.SetMaxLength(setup.maximum);
    entry.SetMinLength(setup.minimum);
    if (const wxValidator* validator = GetSharedTextValidator(setup.validatorKind)) entry.SetValidator(*validator);
}
template <class F>
wxString FieldTextForEntry(PageApp* app, const wxValidator* validator) {
    if (app == nullptr) return {};
    return FilterUtf8StringWithValidator(std::string(settings::GetText<F>(app->changes.Changes().Live())), validator);
}

// Gives a panel without sizer a horizontal box; the caption takes the row.
void PrepareRadioPanel(PdCcRadioPanel& panel, wxWindow* label, TextsApp* texts, std::int64_t labelRow);
void FinishRadioPanel(PdCcRadioPanel& panel, TextsApp* texts);

// The record of a control: its binding, the label, and the sizer placement
// of its kind.
FeatureControls MakeFeatureControls(wxWindow* control, PdCcOptionBinding* binding, wxWindow* label, int proportion,
                                    int border);
// A created choice is never wider than 200.
void LimitCreatedWidth(wxWindow& control, wxWindow* parent);
// A created entry or choice is never narrower than 200.
void WidenCreated(wxWindow& control, wxWindow* parent);
// The label: found by name below the page, or a new hidden one in the
// parent.
wxWindow* FindOrCreateLabel(Base4Panels& page, const wxString& name, wxWindow* parent);

}  // namespace option_bindings_detail

// Binders: the control with the field's values and value, its label
// (null for none) and the label's row (-1 for none).

template <class F>
void BindChoiceControl(PdCcChoice& choice, PageApp* app, wxWindow* label, std::int64_t labelRow) {
    namespace detail = option_bindings_detail;
    choice.SetLabelWindowText(label, labelRow >= 0 ? detail::TextsOf(app) : nullptr,
                              static_cast<std::uint64_t>(labelRow));
    choice.FillFromEnumTable(FieldValueTable<F>::Get(), detail::TextsOf(app), detail::CurrentEntry<F>(app));
    detail::ConnectToField<F>(app, choice);
}

// A choice of a paper name: the field's fixed item, selected whatever the
// stored name; the catalogue's papers follow from CreatePaperNameChoiceControls.
template <class F>
void BindPaperNameChoiceControl(PdCcChoice& choice, PageApp* app, wxWindow* label, std::int64_t labelRow) {
    namespace detail = option_bindings_detail;
    const settings::EnumTable& fixedItems = FieldValueTable<F>::Get();
    choice.SetLabelWindowText(label, labelRow >= 0 ? detail::TextsOf(app) : nullptr,
                              static_cast<std::uint64_t>(labelRow));
    choice.FillFromEnumTable(fixedItems, detail::TextsOf(app), fixedItems.defaultIndex);
    detail::ConnectToField<F>(app, choice);
}

// The label row goes to the label window, or to the box itself without one.
template <class F>
void BindCheckBoxControl(PdCcCheckBox& box, PageApp* app, wxWindow* label, std::int64_t labelRow) {
    namespace detail = option_bindings_detail;
    box.SetLabelWindow(label);
    box.SetValueNotify(box.IsCheckedValue(static_cast<int>(detail::CurrentEntry<F>(app))), false);
    if (app != nullptr && labelRow >= 0)
        app->texts.SetWindowLabel(label != nullptr ? label : &box, static_cast<std::uint64_t>(labelRow));
    detail::ConnectToField<F>(app, box);
}

template <class F>
void BindSpinControl(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, std::int64_t labelRow, wxWindow* unit,
                     const SpinSetup& setup) {
    namespace detail = option_bindings_detail;
    spin.SetLabelWindowText(label, labelRow >= 0 ? detail::TextsOf(app) : nullptr,
                            static_cast<std::uint64_t>(labelRow));
    spin.SetUnitWindowText(unit, setup.unitRow >= 0 ? detail::TextsOf(app) : nullptr,
                           static_cast<std::uint64_t>(setup.unitRow));
    detail::SetSpinScale(spin, IsLengthField<F>(), setup);
    const std::int64_t value = app != nullptr
                                   ? static_cast<std::int64_t>(settings::Get<F>(app->changes.Changes().Live()))
                                   : std::int64_t{setup.minimum} - 1;
    spin.ChangeValue(detail::SpinStartValue(IsLengthField<F>(), setup, value));
    detail::ConnectToField<F>(app, spin);
}

// The entry shows the field's text when it fits the limits; shown again
// once bound, so that its label follows it.
template <class F>
void BindTextControl(PdCcTextCtrl& text, PageApp* app, wxWindow* label, std::int64_t labelRow, const TextSetup& setup) {
    namespace detail = option_bindings_detail;
    text.SetLinkedWindowText(label, labelRow >= 0 ? detail::TextsOf(app) : nullptr,
                             static_cast<std::uint64_t>(labelRow));
    detail::SetTextLimits(text, setup);
    text.SetTextChecked(detail::FieldTextForEntry<F>(app, text.GetValidator()));
    detail::ConnectToField<F>(app, text);
    text.Show(text.IsShown());
}

// Only a password control with both entries and the confirmation label is
// bound; the confirmation is hidden until the user types a new password.
template <class F>
bool BindPasswordControl(PdCcPasswordCtrl& password, PageApp* app, wxWindow* label, std::int64_t labelRow,
                         std::int64_t confirmationRow, const TextSetup& setup) {
    namespace detail = option_bindings_detail;
    wxWindow* confirmationLabel = password.GetLabelWindow();
    if (password.GetEntry() == nullptr || password.GetConfirmation() == nullptr || confirmationLabel == nullptr)
        return false;
    password.SetLinkedWindow(label);
    detail::SetTextLimits(password, setup);
    password.GetConfirmation()->Hide();
    confirmationLabel->Hide();
    password.SetTextChecked(detail::FieldTextForEntry<F>(app, password.GetValidator()));
    if (app != nullptr) {
        if (label != nullptr && labelRow >= 0) app->texts.SetWindowLabel(label, static_cast<std::uint64_t>(labelRow));
        if (confirmationRow >= 0)
            app->texts.SetWindowLabel(confirmationLabel, static_cast<std::uint64_t>(confirmationRow));
    }
    detail::ConnectToField<F>(app, password);
    password.Show(password.IsShown());
    return true;
}

// The panel follows the field's enabled and shown state; each of its
// buttons, one per value, follows and sets the value.
template <class F>
void BindRadioPanelControl(PdCcRadioPanel& panel, PageApp* app, wxWindow* label, std::int64_t labelRow) {
    namespace detail = option_bindings_detail;
    TextsApp* texts = detail::TextsOf(app);
    detail::PrepareRadioPanel(panel, label, texts, labelRow);
    if (app != nullptr) {
        static_cast<PdCcOptionBinding&>(panel).Bind(&app->changes, app->changes.Changes().template FieldAddress<F>(),
                                                    MakeFieldObserver<F>(app->changes, panel), nullptr);
    }
    detail::CreateRadioButtons(panel, FieldValueTable<F>::Get(), detail::CurrentEntry<F>(app), texts,
                               [app](PdCcRadioButton& button) { detail::ConnectToField<F>(app, button); });
    detail::FinishRadioPanel(panel, texts);
}

// Creators: the feature's controls found below the page (no parent) or
// created hidden in the parent, bound to the field; an empty record when
// the page has no such control.

namespace option_bindings_detail {

// A choice or radio panel: found or created, with its label found or
// created beside it. A created choice is never wider than 200; a radio
// panel is as wide as its buttons' labels in the language shown, which a
// cap would cut.
template <class Control>
FeatureControls CreateLabelledControls(Base4Panels& page, const wxString& optionName, wxWindow* parent,
                                       Control* (Base4Panels::*findOrCreate)(const wxString&, wxWindow*),
                                       void (*bind)(Control&, PageApp*, wxWindow*, std::int64_t), std::int64_t labelRow,
                                       int border) {
    const wxString name = optionName.Upper();
    Control* control = (page.*findOrCreate)(name, parent);
    if (control == nullptr) return {};
    if constexpr (!std::is_same_v<Control, PdCcRadioPanel>) LimitCreatedWidth(*control, parent);
    wxWindow* label = FindOrCreateLabel(page, name, parent);
    bind(*control, page.App(), label, labelRow);
    return MakeFeatureControls(control, control, label, 1, border);
}

}  // namespace option_bindings_detail

template <class F>
FeatureControls CreateChoiceControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return option_bindings_detail::CreateLabelledControls<PdCcChoice>(
        page, optionName, parent, &Base4Panels::FindOrCreateChoice, &BindChoiceControl<F>, FieldLabelRow<F>(), 0);
}

// The paper-name choice lists the device's catalogue after its fixed item
// and selects the stored name, which stays an item of its own when the
// catalogue does not hold it: binding writes no settings.
template <class F>
FeatureControls CreatePaperNameChoiceControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    FeatureControls controls = option_bindings_detail::CreateLabelledControls<PdCcChoice>(
        page, optionName, parent, &Base4Panels::FindOrCreateChoice, &BindPaperNameChoiceControl<F>, FieldLabelRow<F>(),
        0);
    auto* choice = ObjectAs<PdCcChoice>(controls.control);
    PageApp* app = page.App();
    if (choice != nullptr && app != nullptr) {
        SettingsChangeApp& changes = app->changes;
        const std::string storedName(settings::GetText<F>(changes.Changes().Live()));
        BindMediaChoice(&app->texts, choice, changes.Changes().template FieldAddress<F>(), &FieldValueTable<F>::Get(),
                        storedName.c_str());
    }
    return controls;
}

// Created in a parent, the check box is its own label.
template <class F>
FeatureControls CreateCheckBoxControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    namespace detail = option_bindings_detail;
    const wxString name = optionName.Upper();
    PdCcCheckBox* box = page.FindOrCreateCheckBox(name, parent);
    if (box == nullptr) return {};
    wxWindow* label = parent != nullptr ? nullptr : page.FindLabel(name);
    BindCheckBoxControl<F>(*box, page.App(), label, FieldLabelRow<F>());
    return detail::MakeFeatureControls(box, box, parent != nullptr ? box : label, 1, 4);
}

template <class F>
FeatureControls CreateRadioPanelControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return option_bindings_detail::CreateLabelledControls<PdCcRadioPanel>(
        page, optionName, parent, &Base4Panels::FindOrCreateRadioPanel, &BindRadioPanelControl<F>, FieldLabelRow<F>(),
        4);
}

// Created in a parent, the unit label is a sizer item after the control.
template <class F>
FeatureControls CreateSpinControls(Base4Panels& page, const wxString& optionName, wxWindow* parent,
                                   const SpinSetup& setup) {
    namespace detail = option_bindings_detail;
    const wxString name = optionName.Upper();
    PdCcSpinCtrl* spin = page.FindOrCreateSpinCtrl(name, parent);
    if (spin == nullptr) return {};
    wxWindow* label = detail::FindOrCreateLabel(page, name, parent);
    wxWindow* unit = parent != nullptr ? detail::FindOrCreateLabel(page, name, parent) : page.FindUnitLabel(name);
    FeatureControls controls = detail::MakeFeatureControls(spin, spin, label, 0, 0);
    if (parent != nullptr && unit != nullptr) controls.AddWindow(unit, 4);
    BindSpinControl<F>(*spin, page.App(), label, FieldLabelRow<F>(), unit, setup);
    if (IsLengthField<F>()) detail::RegisterLengthSpin(*spin, page.App(), setup);
    return controls;
}

// Created in a parent, the entry is at least 200 wide.
template <class F>
FeatureControls CreateTextControls(Base4Panels& page, const wxString& optionName, wxWindow* parent,
                                   const TextSetup& setup) {
    namespace detail = option_bindings_detail;
    const wxString name = optionName.Upper();
    PdCcTextCtrl* text = page.FindOrCreateTextCtrl(name, parent);
    if (text == nullptr) return {};
    detail::WidenCreated(*text, parent);
    wxWindow* label = detail::FindOrCreateLabel(page, name, parent);
    BindTextControl<F>(*text, page.App(), label, FieldLabelRow<F>(), setup);
    return detail::MakeFeatureControls(text, text, label, 1, 0);
}

// A password control lacking a part is returned unbound.
template <class F>
FeatureControls CreatePasswordControls(Base4Panels& page, const wxString& optionName, wxWindow* parent,
                                       std::int64_t confirmationRow, const TextSetup& setup) {
    namespace detail = option_bindings_detail;
    const wxString name = optionName.Upper();
    PdCcPasswordCtrl* password = page.FindOrCreatePasswordCtrl(name, parent);
    if (password == nullptr) return {};
    wxWindow* label = detail::FindOrCreateLabel(page, name, parent);
    BindPasswordControl<F>(*password, page.App(), label, FieldLabelRow<F>(), confirmationRow, setup);
    return detail::MakeFeatureControls(password, password, label, 1, 0);
}

// For controls created in a parent: the label takes the feature's row as a
// stand-alone label when the feature has one.
void LabelCreatedFeature(PageApp* app, int featureId, const FeatureControls& controls);

// An enumerated field shown as a radio group on its page, and as a choice
// at least 200 wide where another page asks for it.
template <class F>
FeatureControls CreateRadioPanelOrChoiceControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    if (parent == nullptr) return CreateRadioPanelControls<F>(page, optionName, nullptr);
    FeatureControls controls = CreateChoiceControls<F>(page, optionName, parent);
    if (controls.control != nullptr) option_bindings_detail::WidenCreated(*controls.control, parent);
    return controls;
}

// The name of the field as its controls' names carry it (upper-cased by
// the creators).
template <class F>
wxString OptionNameOf() {
    return wxString::FromUTF8(F::kName.data(), F::kName.size());
}

// A page's features in their listed order, each with the creator of its
// controls: found below the page without a parent, created in one with.
using FeatureCreator = FeatureControls (*)(Base4Panels& page, wxWindow* parent);
struct PageFeature {
    int featureId;
    FeatureCreator create;
    bool offered = true;  // to the general page; every row is created by the page itself
};

// The creators of a feature's controls under the field's own name, one
// per kind, as the feature tables name them.
template <class F>
FeatureControls CheckBoxFeature(Base4Panels& page, wxWindow* parent) {
    return CreateCheckBoxControls<F>(page, OptionNameOf<F>(), parent);
}
template <class F>
FeatureControls RadioGroupFeature(Base4Panels& page, wxWindow* parent) {
    return CreateRadioPanelOrChoiceControls<F>(page, OptionNameOf<F>(), parent);
}
// A choice created in a parent is at least 200 wide.
template <class F>
FeatureControls ChoiceFeature(Base4Panels& page, wxWindow* parent) {
    FeatureControls controls = CreateChoiceControls<F>(page, OptionNameOf<F>(), parent);
    if (controls.control != nullptr) option_bindings_detail::WidenCreated(*controls.control, parent);
    return controls;
}
template <class F, const TextSetup& setup>
FeatureControls TextFeature(Base4Panels& page, wxWindow* parent) {
    return CreateTextControls<F>(page, OptionNameOf<F>(), parent, setup);
}

// The creator of a field's controls under the field's own name, from a
// creator that takes the option name; a table's row over it.
using NamedFeatureCreator = FeatureControls (*)(Base4Panels& page, const wxString& optionName, wxWindow* parent);
template <class F, NamedFeatureCreator create>
FeatureControls NamedFeature(Base4Panels& page, wxWindow* parent) {
    return create(page, OptionNameOf<F>(), parent);
}
template <class F, NamedFeatureCreator create>
constexpr PageFeature FeatureRow(bool offered = true) {
    return {FeatureIdOf<F>(), &NamedFeature<F, create>, offered};
}

// The spin creator with the field's setup, as a named creator.
template <class F, const SpinSetup& setup>
FeatureControls CreateSpinControlsWith(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateSpinControls<F>(page, optionName, parent, setup);
}

// Appends each feature the flags select (Base4Panels::AppendFeature), in
// the table's order, offered to the general page as its row says.
void ListPageFeatures(const Base4Panels& page, std::span<const PageFeature> features, FeatureList& list,
                      unsigned flags);
// The controls of the feature with that id, labelled with the feature's
// row when created in a parent; an empty record for an id not listed.
FeatureControls CreatePageFeature(Base4Panels& page, std::span<const PageFeature> features, int featureId,
                                  wxWindow* parent);

// A window below the page, of any class, and the text row of its label;
// each window found follows the language from then on, a missing one is
// skipped, and nothing happens without application.
struct WindowLabel {
    const char* name;
    std::uint64_t row;
};
void SetWindowLabels(Base4Panels& page, std::span<const WindowLabel> labels);

}  // namespace kestrum
