// The option-bound controls: each connects its change handlers to its own
// change events; the drop-downs fill themselves from an option's value
// list, and the labels, units and linked windows take their texts from the
// localised table. Their value observers and change handlers are made by
// the pages (bound_reactions.h has the common ones).
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>

#include "settings/record/enum_table.h"
#include "ui/app/bindings/text_bound_controls.h"
#include "ui/app/views/texts_app.h"
#include "ui/controls/bound/enum_filling.h"
#include "ui/controls/bound/option_binding.h"
#include "ui/controls/choices/bitmap_choice.h"
#include "ui/controls/choices/choice.h"
#include "ui/controls/choices/combo_box.h"
#include "ui/controls/leaf/check_box.h"
#include "ui/controls/leaf/radio_button.h"
#include "ui/controls/leaf/slider.h"
#include "ui/controls/leaf/static_text.h"
#include "ui/controls/text/password_ctrl.h"
#include "ui/controls/text/spin_ctrl.h"
#include "ui/controls/text/text_ctrl.h"

namespace kestrum {

// Its field is checked exactly when it holds 1.
class PdCcCheckBox : public DwCcCheckBox, public PdCcOptionBinding {
public:
    using DwCcCheckBox::DwCcCheckBox;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;
    virtual bool IsCheckedValue(int value) const { return value == 1; }
    virtual int CheckedToValue(bool checked) const { return checked ? 1 : 0; }

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcCheckBox);
};

// The window is shown and enabled as the control is; null for no window.
wxWindow* MatchControlState(wxWindow* window, const wxWindow& control);

// What the three option drop-downs share: filled from an option's value
// list by ClearItems, AppendEnumItems and SelectFilledItem, each of which
// a subclass may take over, and a label window whose text follows the
// language.
template <class DropDown>
class PdCcEnumDropDown : public DropDown, public PdCcOptionBinding {
public:
    using DropDown::DropDown;

    // The label window is shown and enabled with the control from now on;
    // its text is the row's when an application is given.
    virtual wxWindow* SetLabelWindowText(wxWindow* label, TextsApp* app, std::uint64_t row) {
        LinkLabelWindow(label, app, row);
        return MatchControlState(label, *this);
    }
    // Whether event handling was on; off until SelectFilledItem.
    virtual bool ClearItems(int mode) { return BeginEnumRefill(*this, mode); }
    virtual int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
        return AppendEnumEntries(*this, labels_, table, app, index);
    }
    virtual void SelectFilledItem(int item, bool handlingWasEnabled) { EndEnumRefill(*this, item, handlingWasEnabled); }

    // Refills the control with the table's values and selects the one of
    // `index` (the default for an index past the values) without an event;
    // each step through the control's own operation.
    void FillFromEnumTable(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
        const bool handlingWasEnabled = ClearItems(1);
        const int item = AppendEnumItems(table, app, index);
        SelectFilledItem(item, handlingWasEnabled);
    }
    bool SetItemTextIfChanged(int item, const wxString& text) {
        return kestrum::SetItemTextIfChanged(*this, item, text);
    }

protected:
    void LinkLabelWindow(wxWindow* label, TextsApp* app, std::uint64_t row) {
        this->SetLabelWindow(label);
        if (app != nullptr && label != nullptr) app->SetWindowLabel(label, row);
    }
    EnumItemLabels& ItemLabels() { return labels_; }

private:
    EnumItemLabels labels_;
};

class PdCcChoice : public PdCcEnumDropDown<DwCcChoice> {
public:
    using PdCcEnumDropDown::PdCcEnumDropDown;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

    // The label window follows the control's later changes of state.
    wxWindow* SetLabelWindowText(wxWindow* label, TextsApp* app, std::uint64_t row) override {
        LinkLabelWindow(label, app, row);
        return label;
    }
    // Fills the control as FillFromEnumTable does, selecting the value
    // whose PPD option keyword is `keyword`.
    void FillFromEnumTableByName(const settings::EnumTable& table, TextsApp* app, const char* keyword);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcChoice);
};

// Its items start without a picture.
class PdCcBitmapChoice : public PdCcEnumDropDown<DwCcBitmapChoice> {
public:
    using PdCcEnumDropDown::PdCcEnumDropDown;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcBitmapChoice);
};

class PdCcComboBox : public PdCcEnumDropDown<DwCcComboBox> {
public:
    using PdCcEnumDropDown::PdCcEnumDropDown;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcComboBox);
};

// Its value index is the page's untyped client data.
class PdCcRadioButton : public DwCcRadioButton, public PdCcOptionBinding {
public:
    using DwCcRadioButton::DwCcRadioButton;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcRadioButton);
};

class PdCcSlider : public DwCcSlider, public PdCcOptionBinding {
public:
    using DwCcSlider::DwCcSlider;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcSlider);
};

// Its label window leads it and its unit window trails it; both are shown
// and enabled with it.
class PdCcSpinCtrl : public DwCcSpinCtrl, public PdCcOptionBinding, public UnitSpinControl {
public:
    using DwCcSpinCtrl::DwCcSpinCtrl;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

    // Keeps the shown quantity: the value is re-expressed in `scale`, the
    // step is the line and page step, and the text shows between the
    // fewest and the most decimals; the unit window takes the row's text.
    virtual void SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewestDecimals,
                                      std::uint64_t mostDecimals, TextsApp* app, std::uint64_t unitRow);
    virtual void SetUnitText(TextsApp* app, std::uint64_t row);
    virtual wxWindow* SetLabelWindowText(wxWindow* label, TextsApp* app, std::uint64_t row);
    virtual wxWindow* SetUnitWindowText(wxWindow* unit, TextsApp* app, std::uint64_t row);

    wxWindow& SpinWindow() override { return *this; }
    void SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewestDecimals,
                              std::uint64_t mostDecimals, TextsApp& app, std::uint64_t unitRow) override {
        SetScaleValueAndUnit(scale, step, fewestDecimals, mostDecimals, &app, unitRow);
    }

private:
    // Shown and enabled with the control, with the row's text when an
    // application is given.
    wxWindow* FollowWithText(wxWindow* window, TextsApp* app, std::uint64_t row);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcSpinCtrl);
};

class PdCcTextCtrl : public DwCcTextCtrl, public PdCcOptionBinding {
public:
    PdCcTextCtrl() = default;
    // Created with no style.
    PdCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxValidator& validator,
                 const wxString& name)
        : DwCcTextCtrl(parent, value, 0, validator, name) {
        SetId(id);
    }
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

    virtual void SetLinkedWindowText(wxWindow* window, TextsApp* app, std::uint64_t row);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcTextCtrl);
};

// Reports a change after every edit of either entry and after a focus
// loss that follows one, so that a sheet confirmed with Enter in the entry
// takes what was typed; a text the program set is no change of the user's.
class PdCcPasswordCtrl : public DwCcPasswordCtrl, public PdCcOptionBinding {
public:
    using DwCcPasswordCtrl::DwCcPasswordCtrl;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcPasswordCtrl);
};

// A label has no change event: only its observer is bound.
class PdCcStaticText : public DwCcStaticText, public PdCcOptionBinding {
public:
    using DwCcStaticText::DwCcStaticText;
    void ConnectChangeHandler(const ChangeHandlerPtr&) override {}

    virtual void SetLinkedWindowText(wxWindow* window, TextsApp* app, std::uint64_t row);
    // The label becomes the text of the entry's row (the default entry's
    // for an index past the values), following the language.
    virtual void SetTextFromEnumEntry(const settings::EnumTable& table, TextsApp* app, std::uint64_t index);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcStaticText);
};

}  // namespace kestrum
