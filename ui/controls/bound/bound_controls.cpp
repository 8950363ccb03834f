// The option-bound controls: their change events, their value-list
// filling and the texts of their label, unit and linked windows.
#include "ui/controls/bound/bound_controls.h"

#include <cstring>
#include <memory>

#include "settings/util/arithmetic.h"
#include "ui/app/bindings/control_events.h"

namespace kestrum {

// Registration lets the toolkit create these classes by name, which needs their default
// constructors. Only the DwCc base is named, so the toolkit's own type queries do not see
// PdCcOptionBinding.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCheckBox, DwCcCheckBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcChoice, DwCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcBitmapChoice, DwCcBitmapChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcComboBox, DwCcComboBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioButton, DwCcRadioButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSlider, DwCcSlider);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSpinCtrl, DwCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTextCtrl, DwCcTextCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPasswordCtrl, DwCcPasswordCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcStaticText, DwCcStaticText);

// Copies the state once, at the time of the call. IsEnabled is also false while a parent is
// disabled, whereas IsShown is the control's own flag.
wxWindow* MatchControlState(wxWindow* window, const wxWindow& control) {
    if (window == nullptr) return nullptr;
    window->Enable(control.IsEnabled());
    window->Show(control.IsShown());
    return window;
}

namespace {

// The index of the first entry whose PPD option keyword is the text; the
// default entry for no text or no match.
std::uint64_t EntryIndexOfKeyword(const settings::EnumTable& table, const char* keyword) {
    if (keyword == nullptr) return table.defaultIndex;
    for (std::uint32_t entry = 0; entry < table.valueCount; ++entry) {
        const char* option = table.entries[entry].ppdOption;
        // Entries without a keyword are passed over, as strcmp needs two strings; the comparison
        // is case-sensitive.
        if (option != nullptr && std::strcmp(option, keyword) == 0) return entry;
    }
    return table.defaultIndex;
}

}  // namespace

void PdCcChoice::FillFromEnumTableByName(const settings::EnumTable& table, TextsApp* app, const char* keyword) {
    FillFromEnumTable(table, app, EntryIndexOfKeyword(table, keyword));
}

void PdCcSpinCtrl::SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewestDecimals,
                                        std::uint64_t mostDecimals, TextsApp* app, std::uint64_t unitRow) {
    const SpinScaleAndValue current = GetScaleAndValue();
    SpinScaleAndValue next = current;
    next.unitDivisor = scale;
    // Converts from the old divisor to the new one: 254 at 10 units per millimetre becomes 2540 at
    // 100. Both divisors must fit in 32 bits.
    next.value = settings::RescaleSigned(current.value, static_cast<std::uint32_t>(current.unitDivisor),
                                         static_cast<std::uint32_t>(scale));
    next.upStepDivisor = step;
    next.downStepDivisor = step;
    next.minimumDecimals = fewestDecimals;
    next.maximumDecimals = mostDecimals;
    // Scale, value, steps and decimals go in together, so the control is not left with the new
    // scale and the old value. What is not set above keeps its current setting, as next began as a
    // copy.
    SetScaleAndValue(next);
    SetUnitText(app, unitRow);
}

void PdCcSpinCtrl::SetUnitText(TextsApp* app, std::uint64_t row) {
    if (app != nullptr && GetTrailingWindow() != nullptr) app->SetWindowLabel(GetTrailingWindow(), row);
    // Runs even without an application or a unit window, so that a change of scale is always
    // followed by the sync.
    SyncFromSpinButton(1);
}

wxWindow* PdCcSpinCtrl::SetLabelWindowText(wxWindow* label, TextsApp* app, std::uint64_t row) {
    // Both links are set in one call, so the present unit window is passed back in; otherwise
    // setting the label would drop it. SetUnitWindowText does the same for the label.
    SetLinkedWindows(label, GetTrailingWindow());
    return FollowWithText(label, app, row);
}

wxWindow* PdCcSpinCtrl::SetUnitWindowText(wxWindow* unit, TextsApp* app, std::uint64_t row) {
    SetLinkedWindows(GetLeadingWindow(), unit);
    return FollowWithText(unit, app, row);
}

wxWindow* PdCcSpinCtrl::FollowWithText(wxWindow* window, TextsApp* app, std::uint64_t row) {
    // The window is already linked by now; without an application it keeps its text and its
    // present state.
    if (window == nullptr || app == nullptr) return window;
    app->SetWindowLabel(window, row);
    return MatchControlState(window, *this);
}

void PdCcTextCtrl::SetLinkedWindowText(wxWindow* window, TextsApp* app, std::uint64_t row) {
    SetLinkedWindow(window);
    if (app != nullptr && window != nullptr) app->SetWindowLabel(window, row);
}

void PdCcStaticText::SetLinkedWindowText(wxWindow* window, TextsApp* app, std::uint64_t row) {
    SetLinkedWindow(window);
    if (app != nullptr && window != nullptr) app->SetWindowLabel(window, row);
}

void PdCcStaticText::SetTextFromEnumEntry(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    // An empty table has no entry to read, not even a default one.
    if (app == nullptr || table.valueCount == 0) return;
    app->SetWindowLabel(this, static_cast<std::uint64_t>(table.entries[EnumEntryIndex(table, index)].textId));
}

void PdCcCheckBox::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_CHECKBOX}, handler);
}

void PdCcChoice::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_CHOICE}, handler);
}

void PdCcBitmapChoice::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // A pick in this drop-down is heard as a combo box event, not as the choice event PdCcChoice
    // uses.
    Handlers().Connect(*this, {wxEVT_COMBOBOX}, handler);
}

void PdCcComboBox::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // Covers picking, typing and Enter. One user action can raise more than one of these, so a
    // handler must bear being called again with the same value.
    Handlers().Connect(*this, {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER, wxEVT_CHOICE}, handler);
}

void PdCcRadioButton::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {wxEVT_RADIOBUTTON}, handler);
}

void PdCcSlider::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // Thumb tracking reports throughout a drag, and release and the final change follow, so one
    // drag calls the handler many times.
    Handlers().Connect(*this,
                       {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                        wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                        wxEVT_SCROLL_CHANGED},
                       handler);
}

void PdCcSpinCtrl::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    Handlers().Connect(*this, {EVT_DWCC_SPIN_VALUE_CHANGED}, handler);
}

void PdCcTextCtrl::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // The text event also comes when the program sets a value, and the focus loss also when
    // nothing was typed; unlike the password control, no check for an edit is made here.
    Handlers().Connect(*this, {wxEVT_TEXT, wxEVT_KILL_FOCUS, wxEVT_TEXT_ENTER}, handler);
}

void PdCcPasswordCtrl::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    // Checked here because the wrapper below is never null itself and would call an empty handler.
    if (handler == nullptr) return;
    Handlers().Connect(*this, {EVT_DWCC_PASSWORD_CHANGED, wxEVT_COMMAND_KILL_FOCUS},
                       std::make_shared<ChangeHandler>([this, handler](wxEvent& event) {
                           // Asked when the event arrives, not when connecting. The wrapper holds
                           // the bare control pointer, so it must not be called after the control
                           // is gone.
                           if (IsEdited()) {
                               (*handler)(event);
                           } else {
                               // With no edit the event is passed on, so that the toolkit's own
                               // handling, of a focus loss above all, still takes place.
                               event.Skip();
                           }
                       }));
}

}  // namespace kestrum
