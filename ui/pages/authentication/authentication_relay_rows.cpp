// The authentication page's rows of a relay server's login screen: one row
// of label and value control per value the device describes, built below
// the user-authentication group, and the handlers that keep what the user
// types in the application's capability.
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/model/validator_kinds.h"
#include "ui/controls/text/text_validators.h"
#include "ui/pages/authentication/authentication_panel.h"
#include "ui/pages/authentication/authentication_values.h"
#include "ui/pages/framework/main_dialog.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// The device's usage code of a value that cannot be used, and the edit code
// of a value shown for editing.
constexpr std::uint32_t kUnusableValue = 3;
constexpr std::uint32_t kEditableValue = 0;
constexpr std::int32_t kMaskedText = 1;
constexpr int kRowBorder = 2;
const int kRowFlags = wxALIGN_CENTRE_VERTICAL | wxTOP | wxBOTTOM;

// The value types that get a row; a date and time or an unknown type gets
// nothing, not even its label.
bool HasRow(std::int32_t type) {
    // The five types match the switch in MakeRelayControl. A type added to only one of the two
    // switches still gets no row, because AddRelayRow needs both to accept it.
    switch (type) {
    case settings::kRelayTextValue:
    case settings::kRelayNumberValue:
    case settings::kRelayToggleValue:
    case settings::kRelayStaticTextValue:
    case settings::kRelaySelectionValue: return true;
    default: return false;
    }
}

// Takes the length from the view, so the text needs no terminating zero. wxString::FromUTF8 gives
// an empty string for bytes that are not valid UTF-8.
wxString FromUtf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// The device's length limits in the entry's 32-bit range.
std::uint32_t LengthLimit(std::int64_t value) {
    // Clamps before narrowing: -1 becomes 0, and 5000000000 becomes 4294967295 instead of wrapping
    // to 705032704.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

// The window itself or its nearest ancestor that is one of the rows'
// controls.
template <class Row>
const Row* RowHolding(const std::vector<Row>& rows, const wxWindow* window) {
    // Climbs from the window through its parents, so an event raised by a child inside a composite
    // control still finds the row. The result points into the vector and holds only until rows are
    // added or removed.
    for (; window != nullptr; window = window->GetParent()) {
        for (const Row& row : rows) {
            if (row.control == window) return &row;
        }
    }
    return nullptr;
}

}  // namespace

// For index 2 the control is named "QUORBEL_2" and its label "QUORBEL_LBL_2". UpdateRelayRowStates
// finds both windows again by these names, so creation and lookup must both go through this
// function.
wxString RelayControlName(const wxString& kind, std::size_t index) {
    return "QUORBEL_" + kind + wxString::Format("%zu", index);
}

// Rebuilds all rows from the capability's current settings. False means that no rows were built:
// either the application or a placed anchor is lacking, or the capability holds too many settings.
bool AuthenticationPanel::BuildRelayRows() {
    PageApp* app = App();
    // Has to come before RemoveRelayRows, which uses the anchor and its sizer unchecked.
    if (app == nullptr || relayAnchor_ == nullptr || relayAnchor_->GetContainingSizer() == nullptr) return false;
    // The old rows go before the count is checked, so a refused capability leaves the page without
    // relay rows rather than with rows of earlier settings.
    RemoveRelayRows();
    settings::DeviceAuthCapability& capability = app->device.EditAuthCapability();
    if (capability.RelaySettingCount() > settings::DeviceAuthCapability::kMaxRelaySettings) return false;
    std::vector<settings::RelayServerSetting*> relaySettings;
    capability.RelaySettingPointers(relaySettings);
    for (std::size_t i = 0; i < relaySettings.size(); ++i) AddRelayRow(*relaySettings[i], i);
    if (Owner() != nullptr) Owner()->RouteMouseWheel(this);
    if (wxSizer* sizer = GetContainingSizer()) sizer->Layout();
    Layout();
    Refresh();
    // AddRelayRow enables a control by its usage code alone. This pass needs the finished rows and
    // adds the public-user rule, and it covers the labels too.
    UpdateRelayRowStates();
    return true;
}

void AuthenticationPanel::RemoveRelayRows() {
    wxSizer* container = relayAnchor_->GetContainingSizer();
    while (!relayRows_.empty()) {
        wxSizer* row = relayRows_.back().item->GetSizer();
        // Removing the row's sizer deletes the sizer and its items but not the windows in it. The
        // windows are therefore collected first and destroyed afterwards; the stored item pointer
        // is dead from the removal until pop_back drops it.
        std::vector<wxWindow*> windows;
        for (wxSizerItem* item : row->GetChildren()) {
            if (item->GetWindow() != nullptr) windows.push_back(item->GetWindow());
        }
        container->Remove(row);
        for (wxWindow* window : windows) window->Destroy();
        relayRows_.pop_back();
    }
}

void AuthenticationPanel::AddRelayRow(settings::RelayServerSetting& setting, std::size_t index) {
    if (!HasRow(setting.Type())) return;
    wxWindow* parent = relayAnchor_->GetParent();
    // The control is made before the label and the sizer, so a control that cannot be created
    // leaves nothing half-built on the page.
    wxWindow* control = MakeRelayControl(setting, parent);
    if (control == nullptr) return;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(parent, wxID_ANY, FromUtf8(setting.CustomName()), wxDefaultPosition, wxDefaultSize,
                                   0, RelayControlName("LBL_", index));
    row->Add(label, 1, kRowFlags, kRowBorder);
    control->SetName(RelayControlName("", index));
    control->Enable(setting.UsageFlag() != kUnusableValue);
    row->Add(control, 2, kRowFlags, kRowBorder);
    // A row that is not for editing is hidden, label and control together, but still added and
    // recorded, so RemoveRelayRows takes it away like the others.
    row->ShowItems(setting.EditType() == kEditableValue);
    wxSizerItem* item = relayAnchor_->GetContainingSizer()->Add(row, 1, wxEXPAND, 0);
    // The index is the setting's place in the capability's list, not the row's place on the page.
    // With a text, a date and a number, the rows carry 0 and 2.
    relayRows_.push_back({item, control, index});
}

wxWindow* AuthenticationPanel::MakeRelayControl(settings::RelayServerSetting& setting, wxWindow* parent) {
    switch (setting.Type()) {
    case settings::kRelayTextValue: return MakeRelayTextControl(setting, parent);
    case settings::kRelayNumberValue: {
        auto* text = new PdCcTextCtrl(parent, wxID_ANY, std::to_string(setting.NumberValue()),
                                      *GetSharedTextValidator(kNumberValidatorKind), "text");
        // A number is stored only when the entry loses focus. Stored at each key, it would be
        // clamped while unfinished: with a minimum of 10, the first key of "25" would already turn
        // into 10.
        text->wxEvtHandler::Bind(wxEVT_KILL_FOCUS, &AuthenticationPanel::OnRelayValueChanged, this);
        return text;
    }
    case settings::kRelayToggleValue: return MakeRelayToggle(setting, parent);
    case settings::kRelayStaticTextValue: return new wxStaticText(parent, wxID_ANY, FromUtf8(setting.StaticText()));
    case settings::kRelaySelectionValue: return MakeRelaySelection(setting, parent);
    default: return nullptr;
    }
}

// A masked value is typed twice, in a secret entry with its confirmation.
wxWindow* AuthenticationPanel::MakeRelayTextControl(settings::RelayServerSetting& setting, wxWindow* parent) {
    const DwExtendedTextValidator& validator =
        *GetSharedTextValidator(RelayTextValidatorKind(setting.TextKeyboardType()));
    const std::uint32_t minimum = LengthLimit(setting.TextMinimumLength());
    const std::uint32_t maximum = LengthLimit(setting.TextMaximumLength());
    if (setting.TextDisplayType() == kMaskedText) {
        auto* secret = new PdCcPasswordCtrl();
        if (!secret->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "password")) {
            // No parent owns a window whose creation failed, so it is freed here; the null makes
            // AddRelayRow skip the setting.
            delete secret;
            return nullptr;
        }
        App()->texts.SetWindowLabel(secret->GetLabelWindow(), settings::text::L10N_LBL_QUORBELPASSWORDAGAIN);
        secret->SetMinLength(minimum);
        secret->SetMaxLength(maximum);
        secret->SetValidator(validator);
        secret->SetText(FromUtf8(setting.TextValue()));
        // Connected after the stored text is set, so filling the entry does not write back to the
        // setting.
        secret->ConnectChangeHandler(
            std::make_shared<ChangeHandler>([this](wxEvent& event) { OnRelayValueChanged(event); }));
        return secret;
    }
    auto* text = new PdCcTextCtrl(parent, wxID_ANY, FromUtf8(setting.TextValue()), validator, "text");
    text->SetMinLength(minimum);
    text->SetMaxLength(maximum);
    // Text is stored at each edit, unlike a number, and once more when the entry is left.
    text->wxEvtHandler::Bind(wxEVT_TEXT, &AuthenticationPanel::OnRelayValueChanged, this);
    text->wxEvtHandler::Bind(wxEVT_KILL_FOCUS, &AuthenticationPanel::OnRelayValueChanged, this);
    return text;
}

// Returns the panel around the two buttons as the row's control. Each handler carries its own
// value, 1 or 0, so it does not have to ask which button is set. Any stored value other than 0
// selects the first button and stays as it is until a click.
wxWindow* AuthenticationPanel::MakeRelayToggle(settings::RelayServerSetting& setting, wxWindow* parent) {
    // A panel of its own keeps the two buttons a separate radio group, so toggles in other rows do
    // not clear them.
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    auto* on = new wxRadioButton(panel, wxID_ANY, FromUtf8(setting.ToggleTrueText()), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    auto* off = new wxRadioButton(panel, wxID_ANY, FromUtf8(setting.ToggleFalseText()));
    (setting.ToggleValue() != 0 ? on : off)->SetValue(true);
    on->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { OnRelayToggle(event, 1); });
    off->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { OnRelayToggle(event, 0); });
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(on, 1, wxALIGN_CENTRE_VERTICAL);
    sizer->Add(off, 1, wxALIGN_CENTRE_VERTICAL);
    panel->SetSizer(sizer);
    return panel;
}

// The items carry the device's ids as value names; a stored id that is not
// among them selects the first item and stays stored until the user picks.
PdCcChoice* AuthenticationPanel::MakeRelaySelection(settings::RelayServerSetting& setting, wxWindow* parent) {
    auto* choice = new PdCcChoice();
    if (!choice->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "choice")) {
        delete choice;
        return nullptr;
    }
    const std::size_t count = std::min<std::size_t>(setting.ChoiceCount(), settings::RelayServerSetting::kMaxChoices);
    int selected = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The copy gives the id a terminating zero for c_str().
        const std::string id(setting.ChoiceId(i));
        const wxString name = FromUtf8(setting.ChoiceName(i));
        choice->Append(name, DwCcChoiceBase::NewItemData(i, id.c_str(), name));
        // The loop does not stop at a match, so among equal ids the last one is selected: a stored
        // "b" in "a", "b", "b" gives index 2.
        if (id == setting.SelectionId()) selected = static_cast<int>(i);
    }
    if (count > 0) choice->SetSelection(selected);
    // Connected only after the initial selection, which therefore does not replace a stored id
    // that is not in the list.
    choice->ConnectChangeHandler(
        std::make_shared<ChangeHandler>([this](wxEvent& event) { OnRelayValueChanged(event); }));
    return choice;
}

// Enables each row's control and label unless the login is a public user's or the device marks the
// value unusable. It walks the settings, not the rows; a setting without a row has no window of
// that name and is passed over.
void AuthenticationPanel::UpdateRelayRowStates() {
    PageApp* app = App();
    if (app == nullptr) return;
    const bool publicUser = settings::Get<field::UserAuthenticationPublic>(app->changes.Changes().Live()) ==
                            values::UserAuthenticationPublic::kTrue;
    const std::vector<settings::RelayServerSetting> relaySettings = app->device.AuthCapability().RelaySettings();
    for (std::size_t i = 0; i < relaySettings.size(); ++i) {
        const bool enable = !publicUser && relaySettings[i].UsageFlag() != kUnusableValue;
        for (const wxString& name : {RelayControlName("", i), RelayControlName("LBL_", i)}) {
            if (wxWindow* window = FindWindow(name)) window->Enable(enable);
        }
    }
}

// Finds the setting behind an event's source, or null when the source is in no row. The pointers
// are fetched anew at each call, since rows keep only an index and a pointer held from building
// time could outlive its list.
settings::RelayServerSetting* AuthenticationPanel::RelaySettingOf(const wxObject* source) {
    const RelayRow* row = RowHolding(relayRows_, wxDynamicCast(source, wxWindow));
    if (row == nullptr || App() == nullptr) return nullptr;
    std::vector<settings::RelayServerSetting*> relaySettings;
    App()->device.EditAuthCapability().RelaySettingPointers(relaySettings);
    // The capability's list can be shorter now than when the rows were built.
    return row->index < relaySettings.size() ? relaySettings[row->index] : nullptr;
}

void AuthenticationPanel::OnRelayValueChanged(wxEvent& event) {
    // Skipped before any early return, so the control's own handling of the event, such as the
    // loss of focus, still runs.
    event.Skip();
    settings::RelayServerSetting* setting = RelaySettingOf(event.GetEventObject());
    if (setting == nullptr) return;
    switch (setting->Type()) {
    case settings::kRelayTextValue: StoreRelayText(*setting, event.GetEventObject()); break;
    case settings::kRelayNumberValue: StoreRelayNumber(*setting, event.GetEventObject()); break;
    case settings::kRelaySelectionValue: {
        auto* choice = ObjectAs<PdCcChoice>(event.GetEventObject());
        const int selected = choice != nullptr ? choice->GetSelection() : wxNOT_FOUND;
        // A null choice leaves the selection at wxNOT_FOUND, so the choice is not dereferenced
        // then. Without a selection the stored id is cleared.
        setting->SetSelectionId(selected == wxNOT_FOUND ? std::string() : choice->GetItemValueNameNarrow(selected));
        break;
    }
    default: break;
    }
    // Runs even when the store step left early; the setting then goes out with the value it
    // already had.
    ApplyRelayValues();
}

// What will be sent is what the control shows: a text cut to its stored
// size is put back.
void AuthenticationPanel::StoreRelayText(settings::RelayServerSetting& setting, wxObject* source) {
    if (auto* secret = ObjectAs<PdCcPasswordCtrl>(source)) {
        // While the entry reports its input as invalid, the value stored before stays.
        if (!secret->IsInputValid()) return;
        const wxString typed = secret->GetText();
        const wxString kept = FromUtf8(KeepRelayText(setting, typed.utf8_string()));
        if (kept != typed) secret->SetText(kept);
        return;
    }
    auto* text = ObjectAs<PdCcTextCtrl>(source);
    if (text == nullptr) return;
    const wxString typed = text->GetValue();
    const wxString filtered = FilterTextWithValidator(typed, text->GetValidator());
    const wxString kept = FromUtf8(KeepRelayText(setting, filtered.utf8_string()));
    // Compared with the typed text, not the filtered one, so that characters the filter dropped
    // also vanish from the entry. Equal text is left alone.
    if (kept != typed) text->SetText(kept, false);
}

void AuthenticationPanel::StoreRelayNumber(settings::RelayServerSetting& setting, wxObject* source) {
    auto* text = ObjectAs<PdCcTextCtrl>(source);
    if (text == nullptr) return;
    const RelayNumberOutcome outcome = KeepRelayNumber(setting, text->GetValue().utf8_string());
    if (outcome.rewrite) text->SetText(outcome.shown, false);
}

void AuthenticationPanel::OnRelayToggle(wxCommandEvent& event, std::uint8_t value) {
    event.Skip();
    auto* button = wxDynamicCast(event.GetEventObject(), wxRadioButton);
    // The row's control is the panel, so the search starts at the button's parent.
    settings::RelayServerSetting* setting = button != nullptr ? RelaySettingOf(button->GetParent()) : nullptr;
    if (setting == nullptr) return;
    setting->SetToggleValue(value);
    ApplyRelayValues();
}

// Hands the edited capability to the change engine. App() is not checked here: both callers first
// get a setting from RelaySettingOf, which gives none without an application.
void AuthenticationPanel::ApplyRelayValues() {
    ApplyAuthCapability(App()->device.AuthCapability(), &App()->changes.Changes());
}

}  // namespace kestrum
