// The option-bound controls that add to their base control only the
// binding: each connects its change handlers to its own change events.
// Their value observers and change handlers are made by the pages.
#pragma once

#include "ui/controls/bitmap_choice.h"
#include "ui/controls/check_box.h"
#include "ui/controls/choice.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/option_binding.h"
#include "ui/controls/password_ctrl.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/slider.h"
#include "ui/controls/spin_ctrl.h"
#include "ui/controls/static_text.h"
#include "ui/controls/text_ctrl.h"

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

class PdCcChoice : public DwCcChoice, public PdCcOptionBinding {
public:
    using DwCcChoice::DwCcChoice;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcChoice);
};

class PdCcBitmapChoice : public DwCcBitmapChoice, public PdCcOptionBinding {
public:
    using DwCcBitmapChoice::DwCcBitmapChoice;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcBitmapChoice);
};

class PdCcComboBox : public DwCcComboBox, public PdCcOptionBinding {
public:
    using DwCcComboBox::DwCcComboBox;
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

class PdCcSpinCtrl : public DwCcSpinCtrl, public PdCcOptionBinding {
public:
    using DwCcSpinCtrl::DwCcSpinCtrl;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcSpinCtrl);
};

class PdCcTextCtrl : public DwCcTextCtrl, public PdCcOptionBinding {
public:
    using DwCcTextCtrl::DwCcTextCtrl;
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcTextCtrl);
};

// Reports a change when one of its entries lost the focus.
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

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcStaticText);
};

}  // namespace kestrum
