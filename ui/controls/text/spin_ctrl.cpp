#include "ui/controls/text/spin_ctrl.h"

#include <wx/sizer.h>

#include <algorithm>
#include <limits>

#include "settings/util/arithmetic.h"
#include "ui/app/bindings/control_events.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/model/input_normalization.h"
#include "ui/controls/model/validator_kinds.h"
#include "ui/controls/text/text_validators.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcSpinCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(DwCcSpinCtrlXmlHandler, wxXmlResourceHandler);

wxBEGIN_EVENT_TABLE(DwCcSpinText, DwCcTextCtrl)
    EVT_LEFT_DOWN(DwCcSpinText::OnLeftDown)
    EVT_MOUSEWHEEL(DwCcSpinText::OnMouseWheel)
    EVT_KILL_FOCUS(DwCcSpinText::OnKillFocus)
    EVT_CHAR(DwCcSpinText::OnChar)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(DwCcSpinButton, wxSpinButton)
    EVT_SPIN(wxID_ANY, DwCcSpinButton::OnSpin)
    EVT_MOUSEWHEEL(DwCcSpinButton::OnMouseWheel)
wxEND_EVENT_TABLE()

namespace {
constexpr std::int64_t kToMinimum = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kToMaximum = std::numeric_limits<std::int64_t>::max();
// Without a given width the text part gets the room it would have beside
// narrow stacked arrows (80 pixels in all, 16 of them arrows); the
// toolkit's arrows here lie side by side and take their own width.
constexpr int kDefaultTextWidth = 64;
constexpr int kLinkedGap = 2;
constexpr int kInitialRangeMaximum = 100;

// The key steps of the text part; none for keys that are not steps.
std::optional<std::int64_t> KeySteps(const wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_UP: return 1;
    case WXK_DOWN: return -1;
    case WXK_PAGEUP: return 10;
    case WXK_PAGEDOWN: return -10;
    case WXK_END: return event.ControlDown() ? std::optional<std::int64_t>(kToMinimum) : std::nullopt;
    case WXK_HOME: return event.ControlDown() ? std::optional<std::int64_t>(kToMaximum) : std::nullopt;
    default: return std::nullopt;
    }
}

wxSize BestSizeOf(const wxWindow* window) { return window != nullptr ? window->GetBestSize() : wxSize(0, 0); }

}  // namespace

DwCcSpinText::DwCcSpinText(DwCcSpinCtrl* owner)
    : DwCcTextCtrl(owner, wxString(), wxWANTS_CHARS | wxTE_RIGHT, wxDefaultValidator, "text"), owner_(owner) {
    SetValidator(*GetSharedTextValidator(kNumberValidatorKind));
    SetBackgroundColour(*wxWHITE);
}

// A click into the text is the spin control's first, so that its owner
// can take it.
void DwCcSpinText::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    if (owner_ == nullptr) return;
    wxMouseEvent forwarded(event);
    forwarded.SetEventObject(owner_);
    if (owner_->GetEventHandler()->ProcessEvent(forwarded)) event.Skip(false);
}

void DwCcSpinText::OnMouseWheel(wxMouseEvent& event) {
    if (button_ == nullptr) {
        event.Skip();
        return;
    }
    button_->GetEventHandler()->ProcessEvent(event);
}

void DwCcSpinText::OnKillFocus(wxFocusEvent& event) {
    if (owner_ != nullptr) owner_->CommitText();
    event.Skip();
}

void DwCcSpinText::OnChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (owner_ != nullptr) owner_->CommitText();
        event.Skip();
        return;
    }
    const std::optional<std::int64_t> steps = KeySteps(event);
    if (!steps.has_value()) {
        event.Skip();
        return;
    }
    if (button_ != nullptr) button_->StepBy(*steps);
}

DwCcSpinButton::DwCcSpinButton(DwCcSpinCtrl* owner)
    : wxSpinButton(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL, "wxSpinButton"), owner_(owner) {
    // The arrows are worked with the mouse; the keyboard goes to the text.
    SetCanFocus(false);
    wxSpinButton::SetRange(0, kInitialRangeMaximum);
    SetPositionSilently(0);
}

void DwCcSpinButton::SetPositionSilently(int position) {
    wxSpinButton::SetValue(std::clamp(position, GetMin(), GetMax()));
    lastReported_ = wxSpinButton::GetValue();
}

void DwCcSpinButton::SetValue(int position) {
    const int clamped = std::clamp(position, GetMin(), GetMax());
    SendStep(clamped);
    SetPositionSilently(clamped);
}

void DwCcSpinButton::SendStep(std::int32_t position) {
    if (owner_ == nullptr) return;
    wxCommandEvent step(EVT_DWCC_SPIN_STEP, GetId());
    step.SetEventObject(owner_);
    step.SetInt(owner_->GetScale().ValueOf(position));
    GetEventHandler()->ProcessEvent(step);
}

// A step is a committed change: the value it reaches is reported once,
// whether or not the text had to snap it.
void DwCcSpinButton::StepBy(std::int64_t steps) {
    if (owner_ == nullptr || steps == 0) return;
    const std::int32_t committed = GetValue();
    const SpinStep step = PlanSpinStep(owner_->GetScale(), owner_->ParseTextPosition(), GetMin(), GetMax(), steps);
    SendStep(step.start);
    if (!step.broughtIntoRange) SendStep(step.target);
    SetPositionSilently(step.target);
    if (!owner_->SyncFromSpinButton(0) && GetValue() != committed) owner_->SendValueChanged(GetValue());
}

// The native arrows moved the position by one; the step is taken again
// from the text's number, so that it follows the step size and the grid.
void DwCcSpinButton::OnSpin(wxSpinEvent& event) {
    event.Skip();
    if (owner_ == nullptr || !IsEnabled()) return;
    const std::int32_t position = event.GetPosition();
    const std::int32_t last = lastReported_;
    const std::int32_t shown = std::clamp(owner_->ParseTextPosition(), GetMin(), GetMax());
    std::int64_t steps = position - last;
    if (position == last) steps = last < shown ? -1 : last > shown ? 1 : 0;
    if (steps == 0) {
        owner_->ShowPosition(last, false);
    } else {
        StepBy(steps);
    }
    const wxWindow* focus = FindFocus();
    if (focus != owner_ && focus != owner_->GetTextPart() && focus != this) owner_->GetTextPart()->SetFocus();
}

void DwCcSpinButton::OnMouseWheel(wxMouseEvent& event) {
    if (owner_ == nullptr || !IsEnabled()) return;
    const int rotation = event.GetWheelRotation();
    if (rotation < 0) StepBy(-1);
    if (rotation > 0) StepBy(1);
}

// The parts are destroyed after the panel; what they report on the way (a
// focus loss) must not reach it.
DwCcSpinCtrl::~DwCcSpinCtrl() {
    if (text_ != nullptr) text_->ForgetOwner();
    if (button_ != nullptr) button_->ForgetOwner();
}

bool DwCcSpinCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                          const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, wxTAB_TRAVERSAL | wxNO_BORDER, name)) return false;
    text_ = new DwCcSpinText(this);
    button_ = new DwCcSpinButton(this);
    text_->SetButton(button_);
    auto* textSizer = new wxBoxSizer(wxHORIZONTAL);
    textSizer->Add(text_, 1, wxALIGN_CENTRE_VERTICAL);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(textSizer, 1, wxEXPAND);
    sizer->Add(button_, 0, wxEXPAND);
    SetSizer(sizer);
    sizer->SetSizeHints(this);
    const int width =
        size.GetWidth() != wxDefaultCoord ? size.GetWidth() : kDefaultTextWidth + button_->GetBestSize().GetWidth();
    // As high as the arrows need: lower, the toolkit squeezes them below
    // their least height.
    const wxSize initial(width, std::max(text_->GetSize().GetHeight(), button_->GetBestSize().GetHeight()));
    SetSize(initial);
    SetMinSize(initial);
    return true;
}

// A layout may squeeze the panel for a moment (a page not shown, laid out
// while its rows still hold the minimums of an earlier size); its parts are
// then laid out as high as they need and at least as wide as the arrows,
// and the panel clips them: the toolkit cannot draw the arrows smaller and
// complains when asked to. The text alone gives up width, as it does in
// every narrow layout.
bool DwCcSpinCtrl::Layout() {
    wxSizer* sizer = GetSizer();
    if (sizer == nullptr) return wxPanel::Layout();
    const wxSize given = GetClientSize();
    const int width = std::max(given.GetWidth(), button_->GetBestSize().GetWidth());
    const int height = std::max(given.GetHeight(), sizer->GetMinSize().GetHeight());
    sizer->SetDimension(wxPoint(0, 0), wxSize(width, height));
    return true;
}

bool DwCcSpinCtrl::Show(bool show) {
    for (wxWindow* window : {static_cast<wxWindow*>(button_), static_cast<wxWindow*>(text_), leading_, trailing_}) {
        if (window != nullptr) window->Show(show);
    }
    return wxPanel::Show(show);
}

bool DwCcSpinCtrl::Enable(bool enable) {
    for (wxWindow* window : {static_cast<wxWindow*>(button_), static_cast<wxWindow*>(text_), leading_, trailing_}) {
        if (window != nullptr) window->Enable(enable);
    }
    return wxPanel::Enable(enable);
}

wxSize DwCcSpinCtrl::DoGetBestSize() const {
    const wxSize text = BestSizeOf(text_);
    const wxSize button = BestSizeOf(button_);
    const wxSize leading = BestSizeOf(leading_);
    const wxSize trailing = BestSizeOf(trailing_);
    int width = text.GetWidth() + button.GetWidth() + kLinkedGap;
    if (trailing_ != nullptr) width += trailing.GetWidth() + kLinkedGap;
    if (leading_ != nullptr) width += leading.GetWidth() + kLinkedGap;
    const int height = std::max({text.GetHeight(), button.GetHeight(), leading.GetHeight(), trailing.GetHeight()});
    return {width, height};
}

std::int32_t DwCcSpinCtrl::SetValueNotify(std::int32_t value, bool notify) {
    if (button_ == nullptr) return 0;
    button_->SetPositionSilently(scale_.PositionOf(value));
    const std::int32_t shown = ShowPosition(button_->GetValue(), false);
    if (!notify) return shown;
    SendValueChanged(button_->GetValue());
    return 0;
}

void DwCcSpinCtrl::SetRange(std::int32_t minimum, std::int32_t maximum) {
    if (button_ == nullptr) return;
    const SpinRange range = ResolutionForRange(scale_, minimum, maximum);
    const std::int32_t position = settings::RescaleSigned(button_->GetValue(), scale_.resolution, range.resolution);
    storedPosition_ = settings::RescaleSigned(storedPosition_, scale_.resolution, range.resolution);
    scale_.resolution = range.resolution;
    button_->wxSpinButton::SetRange(range.minimumPosition, range.maximumPosition);
    button_->SetPositionSilently(position);
}

std::int32_t DwCcSpinCtrl::GetMin() const { return button_ != nullptr ? scale_.ValueOf(button_->GetMin()) : 0; }

std::int32_t DwCcSpinCtrl::GetMax() const { return button_ != nullptr ? scale_.ValueOf(button_->GetMax()) : 0; }

void DwCcSpinCtrl::SetScaleAndValue(const SpinScaleAndValue& scale) {
    scale_.unitDivisor = scale.unitDivisor;
    storedPosition_ =
        settings::RescaleSigned(scale.value, static_cast<std::uint32_t>(scale.unitDivisor), scale_.resolution);
    scale_.upStepDivisor = scale.upStepDivisor == 0 ? 1 : scale.upStepDivisor;
    scale_.downStepDivisor = scale.downStepDivisor == 0 ? 1 : scale.downStepDivisor;
    scale_.minimumDecimals = scale.minimumDecimals;
    scale_.maximumDecimals = scale.maximumDecimals;
    extra_ = scale.extra;
}

SpinScaleAndValue DwCcSpinCtrl::GetScaleAndValue() const {
    return {scale_.unitDivisor,
            settings::RescaleSigned(storedPosition_, scale_.resolution, static_cast<std::uint32_t>(scale_.unitDivisor)),
            scale_.upStepDivisor,
            scale_.downStepDivisor,
            scale_.minimumDecimals,
            scale_.maximumDecimals,
            extra_};
}

std::int32_t DwCcSpinCtrl::GetValue() const { return button_ != nullptr ? scale_.ValueOf(button_->GetValue()) : 0; }

void DwCcSpinCtrl::SetLinkedWindows(wxWindow* leading, wxWindow* trailing) {
    leading_ = leading;
    trailing_ = trailing;
}

void DwCcSpinCtrl::ClearText() {
    if (text_ != nullptr) text_->SetText(wxString(), false);
    shownText_.clear();
}

bool DwCcSpinCtrl::TextEdited() const { return text_ != nullptr && text_->GetValue() != shownText_; }

// A shown number stands for the button's position, not for the rounded
// number it reads as: a value shown with fewer decimals than it has (a
// length in inches) keeps its exact position until the user edits it.
std::int32_t DwCcSpinCtrl::ParseTextPosition() const {
    if (text_ == nullptr || button_ == nullptr) return storedPosition_;
    if (!TextEdited() && !shownText_.empty()) return button_->GetValue();
    wxString text = FromUtf16(NormalizeInputText(ToUtf16(text_->GetValue())));
    text.Replace(",", ".");
    return scale_.TextPosition(text.utf8_string()).value_or(storedPosition_);
}

std::int32_t DwCcSpinCtrl::ShowPosition(std::int32_t position, bool keepText) {
    const wxString text = wxString::FromUTF8(scale_.DisplayText(position));
    if (!keepText && text_ != nullptr) {
        if (text_->GetValue() != text) text_->SetText(text, false);
        shownText_ = text;
    }
    return scale_.ShownPosition(position);
}

bool DwCcSpinCtrl::SyncFromSpinButton(int mode) {
    if (button_ == nullptr) return false;
    const std::int32_t position = button_->GetValue();
    const std::int32_t shown = ShowPosition(position, false);
    if (mode == 1 || shown == position) return false;
    button_->SetPositionSilently(shown);
    SendValueChanged(button_->GetValue());
    return true;
}

// Only an edited text is a change: the focus passing through a shown
// value commits nothing, even when the text rounds it.
void DwCcSpinCtrl::CommitText() {
    if (button_ == nullptr || !TextEdited()) return;
    const std::int32_t old = button_->GetValue();
    button_->SetPositionSilently(ParseTextPosition());
    const std::int32_t shown = ShowPosition(button_->GetValue(), false);
    if (shown == old) return;
    button_->SetPositionSilently(shown);
    SendValueChanged(button_->GetValue());
}

void DwCcSpinCtrl::SendValueChanged(std::int32_t position) {
    wxCommandEvent changed(EVT_DWCC_SPIN_VALUE_CHANGED, GetId());
    changed.SetEventObject(this);
    changed.SetInt(scale_.ValueOf(position));
    GetEventHandler()->ProcessEvent(changed);
}

bool DwCcSpinCtrlXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "DwCcSpinCtrl"); }

wxObject* DwCcSpinCtrlXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(control, DwCcSpinCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName());
    SetupWindow(control);
    return control;
}

}  // namespace kestrum
