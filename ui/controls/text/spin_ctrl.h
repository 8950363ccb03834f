// The number entry of the settings pages: a right-aligned text part and a
// vertical spin button, showing a fixed-point number between a minimum and
// a maximum, stepped by the arrows, keys and the wheel. Values cross the
// interface in the units of the settings record; the button holds an
// integer position at a resolution that fits the whole range
// (model/spin_scale.h). Committed values are reported with
// EVT_DWCC_SPIN_VALUE_CHANGED, every step with EVT_DWCC_SPIN_STEP.
#pragma once

#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

#include "ui/controls/model/spin_scale.h"
#include "ui/controls/text/text_ctrl.h"

namespace kestrum {

class DwCcSpinButton;
class DwCcSpinCtrl;

// The text part: digits and the signs of a number; Enter and the focus
// loss commit what was typed.
class DwCcSpinText : public DwCcTextCtrl {
public:
    explicit DwCcSpinText(DwCcSpinCtrl* owner);
    void SetButton(DwCcSpinButton* button) { button_ = button; }
    void ForgetOwner() {
        owner_ = nullptr;
        button_ = nullptr;
    }

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChar(wxKeyEvent& event);

    DwCcSpinCtrl* owner_;
    DwCcSpinButton* button_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};

class DwCcSpinButton : public wxSpinButton {
public:
    explicit DwCcSpinButton(DwCcSpinCtrl* owner);

    // Clamped to the range and reported as a step.
    void SetValue(int position) override;
    // Steps from the text's number: +1 or -1 for an arrow or the wheel,
    // +10 or -10 for the page keys, the extremes of 64 bits for the limits.
    void StepBy(std::int64_t steps);
    // Sets the position without a report and remembers it as reported.
    void SetPositionSilently(int position);

    void ForgetOwner() { owner_ = nullptr; }

private:
    void OnSpin(wxSpinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void SendStep(std::int32_t position);

    DwCcSpinCtrl* owner_;
    std::int32_t lastReported_ = 0;

    wxDECLARE_EVENT_TABLE();
};

// What SetScaleAndValue stores and GetScaleAndValue gives back.
struct SpinScaleAndValue {
    std::uint64_t unitDivisor = 1;
    std::int32_t value = 0;
    std::uint64_t upStepDivisor = 1;
    std::uint64_t downStepDivisor = 1;
    std::uint64_t minimumDecimals = 0;
    std::uint64_t maximumDecimals = kAutomaticDecimals;
    // Kept for the owner; the control does not use it.
    std::int64_t extra = 0;
};

class DwCcSpinCtrl : public wxPanel {
public:
    DwCcSpinCtrl() = default;
    ~DwCcSpinCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, const wxString& name);

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    bool Layout() override;

    // Sets the value (clamped by the range) and shows it; with notify the
    // value is reported and 0 returned, else the shown position returned.
    std::int32_t SetValueNotify(std::int32_t value, bool notify);
    std::int32_t ChangeValue(std::int32_t value) { return SetValueNotify(value, false); }
    // The range in record units; the resolution is chosen to fit it.
    void SetRange(std::int32_t minimum, std::int32_t maximum);
    std::int32_t GetMin() const;
    std::int32_t GetMax() const;
    void SetScaleAndValue(const SpinScaleAndValue& scale);
    SpinScaleAndValue GetScaleAndValue() const;
    // The committed value: a typed but uncommitted number is not yet it.
    std::int32_t GetValue() const;
    // Record units per base unit (10000 for the record's lengths); set
    // before the range.
    void SetValueScale(std::uint32_t scale) { scale_.valueScale = scale; }
    void SetLinkedWindows(wxWindow* leading, wxWindow* trailing);
    wxWindow* GetLeadingWindow() const { return leading_; }
    wxWindow* GetTrailingWindow() const { return trailing_; }
    void ClearText();

    DwCcSpinText* GetTextPart() const { return text_; }
    DwCcSpinButton* GetSpinButton() const { return button_; }
    const SpinScale& GetScale() const { return scale_; }

    // The position the text stands for: the button's while the text is the
    // one shown for it, the stored one without a number.
    std::int32_t ParseTextPosition() const;
    // The text differs from the one the control last showed.
    bool TextEdited() const;
    // Shows the position (unless keepText) and returns the position its
    // text stands for.
    std::int32_t ShowPosition(std::int32_t position, bool keepText);
    // Rewrites the text from the button; unless mode is 1, a position the
    // text cannot show is snapped and reported. True when it was reported.
    bool SyncFromSpinButton(int mode);
    // Makes the typed number the value; an unedited text commits nothing.
    void CommitText();
    void SendValueChanged(std::int32_t position);

protected:
    wxSize DoGetBestSize() const override;

private:
    wxWindow* leading_ = nullptr;
    wxWindow* trailing_ = nullptr;
    std::int32_t storedPosition_ = 0;
    std::int64_t extra_ = 0;
    SpinScale scale_;
    wxString shownText_;
    DwCcSpinText* text_ = nullptr;
    DwCcSpinButton* button_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DwCcSpinCtrl);
};

class DwCcSpinCtrlXmlHandler : public wxXmlResourceHandler {
public:
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(DwCcSpinCtrlXmlHandler);
};

}  // namespace kestrum
