// The authentication page: its settings controls, the gather and verify
// buttons and the device state restored at creation.
#include "ui/pages/authentication/authentication_panel.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstdint>
#include <string>

#include "settings/lists/relay/stored_relay_values.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/bound_reactions.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/success_failure_panel.h"
#include "ui/controls/text/text_validators.h"
#include "ui/pages/authentication/authentication_values.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"

namespace kestrum {

// Connects the login settings to their controls and keeps the settings record, the application's
// device capability and the page's relay rows and server names in step. CreateControls binds the
// controls and then lets RestoreDeviceState try the stored capability. Later refreshes, from the
// gather button or a language switch, pass through RebuildFromCapability, which can query the
// device before it rebuilds rows and names. The verify button turns the live settings and the
// capability into one login request. The private steps called from CreateControls use App()
// untested, since that method has already returned when there is no application.
wxIMPLEMENT_DYNAMIC_CLASS(AuthenticationPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace values = settings::values;
using namespace settings::text;

// Length limits in characters and the shared validator kind of a text or
// secret setting.
struct TextLimits {
    std::uint32_t minimum;
    std::uint32_t maximum;
    int validatorKind;
};

// No double quote, CR or LF; letters and digits; letters, digits and blank.
constexpr TextLimits kUserNameLimits{1, 64, 0};
// A minimum of 0 lets an entry stay empty; of the four limits only the user name asks for at least
// one character.
constexpr TextLimits kUserPasswordLimits{0, 64, 3};
constexpr TextLimits kDepartmentNameLimits{0, 8, 4};
constexpr TextLimits kTrackPasswordLimits{0, 8, 3};

template <class Control>
Control* FindControl(wxWindow& page, const wxString& name) {
    return ObjectAs<Control>(page.FindWindow(name));
}

template <class F>
void BindTextField(AuthenticationPanel& page, const wxString& name, const TextLimits& limits) {
    PageApp* app = page.App();
    auto* control = FindControl<PdCcTextCtrl>(page, page.MakeControlName(name, "TXT"));
    // A page without this entry leaves the field unbound, and nothing else is touched.
    if (app == nullptr || control == nullptr) return;
    control->SetLinkedWindowText(page.FindLabel(name), &app->texts, static_cast<std::uint64_t>(FieldLabelRow<F>()));
    control->SetMinLength(limits.minimum);
    control->SetMaxLength(limits.maximum);
    control->SetValidator(*GetSharedTextValidator(limits.validatorKind));
    // The record's value is put in before BindToField connects the control, so the first filling
    // happens while this binding does not exist yet.
    control->SetText(wxString::FromUTF8(ReadField<F>(app->changes.Changes().Live())), false);
    BindToField<F>(app->changes, *control);
}

// The secret is typed once; its confirmation entry and label stay hidden.
template <class F>
void BindPasswordField(AuthenticationPanel& page, const wxString& name, const TextLimits& limits) {
    PageApp* app = page.App();
    auto* control = FindControl<PdCcPasswordCtrl>(page, page.MakeControlName(name, "PW"));
    if (app == nullptr || control == nullptr) return;
    wxWindow* label = page.FindLabel(name);
    // The text entry above receives its label together with the text row. This control is linked
    // to the label window alone, so the label's row is set separately here.
    if (label != nullptr) app->texts.SetWindowLabel(label, static_cast<std::uint64_t>(FieldLabelRow<F>()));
    control->SetLinkedWindow(label);
    control->SetConfirmationUsed(false);
    control->SetMinLength(limits.minimum);
    control->SetMaxLength(limits.maximum);
    control->SetValidator(*GetSharedTextValidator(limits.validatorKind));
    control->SetText(wxString::FromUTF8(ReadField<F>(app->changes.Changes().Live())));
    BindToField<F>(app->changes, *control);
}

// The verify button needs something to verify.
class VerifyButtonRule final : public StateRule {
public:
    void operator()(int& flags, const settings::CoreData* record, const settings::InstallableOptions*, PageApp*,
                    int) override {
        // The rule replaces the incoming flags with one of two values instead of adding to them.
        flags = VerifyAllowed(record) ? change_flags::kEnabled : change_flags::kDisabled;
    }
};

void SetGroupLabel(AuthenticationPanel& page, const char* name, std::uint64_t row) {
    if (wxWindow* box = page.FindWindow(name)) page.App()->texts.SetWindowLabel(box, row);
}

void SetOutcome(PdCcSuccessFailurePanel* panel, std::int32_t state) {
    if (panel != nullptr) panel->SetState(state);
}

}  // namespace

const wxString& AuthenticationPanel::GetPanelName() const {
    static const wxString name = "AUTHENTICATION";
    return name;
}

void AuthenticationPanel::CreateControls() {
    Base4Panels::CreateControls();
    if (App() == nullptr) return;
    gatherResult_ = FindControl<PdCcSuccessFailurePanel>(*this, "AUTHENTICATION_PNL_RESULT");
    verifyResult_ = FindControl<PdCcSuccessFailurePanel>(*this, "AUTHENTICATION_PNL_VERIFYRESULT");
    BindSettingsControls();
    BindButtons();
    SetGroupLabel(*this, "AUTHENTICATION_GRP_AUTHENTICATION", L10N_AUTHENTICATION_GRP_AUTHENTICATION);
    SetGroupLabel(*this, "AUTHENTICATION_GRP_USERAUTHENTICATION", L10N_AUTHENTICATION_GRP_USERAUTHENTICATION);
    SetGroupLabel(*this, "AUTHENTICATION_GRP_ACCOUNTTRACK", L10N_AUTHENTICATION_GRP_ACCOUNTTRACK);
    // The observer is tied to the address of this one field, so that switching public users on or
    // off brings the relay rows' states up to date.
    App()->changes.Changes().AddFieldObserver(App()->changes.Changes().FieldAddress<field::UserAuthenticationPublic>(),
                                              MakeFlagsObserver(this, &AuthenticationPanel::OnPublicUserChanged));
    relayAnchor_ = FindWindow("AUTHENTICATION_PNL_DUMMYFORSOAP");
    if (relayAnchor_ != nullptr) relayAnchor_->Hide();
    // Comes last because the rebuild it can start needs the anchor and the server choice found
    // above; without the anchor no relay rows can be built.
    RestoreDeviceState();
}

void AuthenticationPanel::BindSettingsControls() {
    CreateChoiceControls<field::UserAuthentication>(*this, "UserAuthentication", nullptr);
    CreateChoiceControls<field::UserAuthenticationServer>(*this, "UserAuthenticationServer", nullptr);
    // Kept as a member because RefreshServerChoice renames its items whenever the language or the
    // capability changes.
    serverChoice_ = FindOrCreateChoice("USERAUTHENTICATIONSERVER", nullptr);
    // The empty row is given because the handler wants the notice of a language switch, not the
    // text of a particular row.
    App()->texts.BindText(MakeFlagsObserver(this, &AuthenticationPanel::OnLanguageChanged), false,
                          static_cast<std::uint64_t>(settings::kEmptyTextRow));
    CreateCheckBoxControls<field::UserAuthenticationPublic>(*this, "UserAuthenticationPublic", nullptr);
    BindTextField<field::UserAuthenticationUserName>(*this, "USERAUTHENTICATIONUSERNAME", kUserNameLimits);
    BindPasswordField<field::UserAuthenticationPassword>(*this, "USERAUTHENTICATIONPASSWORD", kUserPasswordLimits);
    CreateCheckBoxControls<field::AccountTrack>(*this, "AccountTrack", nullptr);
    BindTextField<field::AccountTrackDepartmentName>(*this, "ACCOUNTTRACKDEPARTMENTNAME", kDepartmentNameLimits);
    BindPasswordField<field::AccountTrackPassword>(*this, "ACCOUNTTRACKPASSWORD", kTrackPasswordLimits);
}

void AuthenticationPanel::BindButtons() {
    gatherButton_ = FindWindow("AUTHENTICATION_BTN_GATHER");
    if (gatherButton_ != nullptr) {
        App()->texts.SetWindowLabel(gatherButton_, L10N_AUTHENTICATION_BTN_GATHER);
        gatherButton_->Bind(wxEVT_BUTTON, &AuthenticationPanel::OnGather, this);
    }
    wxWindow* verify = FindWindow("AUTHENTICATION_BTN_VERIFY");
    // The verify button is the last thing set up here, so returning leaves nothing else undone.
    if (verify == nullptr) return;
    App()->texts.SetWindowLabel(verify, L10N_AUTHENTICATION_BTN_VERIFY);
    verify->Bind(wxEVT_BUTTON, &AuthenticationPanel::OnVerify, this);
    ChangeEngine& engine = App()->changes.Changes();
    // The rule is bound to the two fields named here, so a change of the authentication method or
    // of account tracking decides anew whether the button is enabled.
    BindStateRule({engine.FieldAddress<field::UserAuthentication>(), engine.FieldAddress<field::AccountTrack>()},
                  verify, std::make_shared<VerifyButtonRule>());
}

// The capability kept from the last gather is taken when it still fits the
// settings' relay values. Unlike a fresh answer of the device, a missing or
// unfitting one says nothing about the settings: they are left as they are
// rather than having the empty capability switch authentication off.
// Opening the page is no change: the record takes the capability only
// when that alters it, and a read-only record never.
void AuthenticationPanel::RestoreDeviceState() {
    DeviceAccessApp& device = App()->device;
    // The order matters: the relay values are applied to the capability in place, which makes
    // sense only after it has been loaded.
    const bool restored =
        device.LoadAuthCapability() &&
        settings::ApplyStoredRelayValues(device.EditAuthCapability(), App()->changes.Changes().Live());
    if (!restored) {
        device.ForgetAuthCapability();
        // The relay values may already have been worked into the capability when the fit fails, so
        // it is reset as a whole. The return then leaves the page without relay rows and the
        // server items with the names they were created with.
        device.EditAuthCapability().Reset();
        return;
    }
    // Stored again at this point, so that the kept capability includes the relay values just
    // applied to it.
    device.StoreAuthCapability();
    // Passing false builds the rows and names from the restored capability without a query to the
    // device.
    RebuildFromCapability(false);
    ChangeEngine& engine = App()->changes.Changes();
    if (App()->identity.ReadOnly() == 0 && AuthCapabilityChangesRecord(device.AuthCapability(), engine)) {
        ApplyAuthCapability(device.AuthCapability(), &engine);
    }
}

void AuthenticationPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    SetOutcome(gatherResult_, kOutcomeNone);
    SetOutcome(verifyResult_, kOutcomeNone);
}

bool AuthenticationPanel::RebuildFromCapability(bool queryDevice) {
    PageApp* app = App();
    if (app == nullptr) return false;
    // Without a query the left side is already true and the device is not asked; this step then
    // counts as a success.
    const bool gathered = !queryDevice || app->device.RefreshAuthCapability() != 0;
    // Each result is taken in its own statement, so a failure does not cut the later steps short.
    // Even after a failed query the rows and names are rebuilt from the capability the application
    // holds.
    const bool built = BuildRelayRows();
    const bool named = RefreshServerChoice();
    return gathered && built && named;
}

// Items are found by their key, the server number less one.
bool AuthenticationPanel::RefreshServerChoice() {
    PageApp* app = App();
    if (app == nullptr || serverChoice_ == nullptr) return false;
    const settings::EnumTable& table = settings::kUserAuthenticationServerValues;
    // This first pass restores the enumeration's names in the current language, which removes
    // server names left from an earlier capability. The test of the key keeps the table index in
    // range.
    for (unsigned int item = 0; item < serverChoice_->GetCount(); ++item) {
        const ChoiceKey key = serverChoice_->GetItemKey(static_cast<int>(item));
        if (key < table.valueCount) {
            serverChoice_->SetString(item, app->texts.GetText(static_cast<std::uint64_t>(table.entries[key].textId)));
        }
    }
    const settings::DeviceAuthCapability& capability = app->device.AuthCapability();
    // With too many servers the items keep the enumeration's names from the first pass and the
    // selection is not set again.
    if (capability.ServerCount() > settings::DeviceAuthCapability::kMaxServers) return false;
    for (const settings::AuthServerEntry& server : capability.Servers()) {
        // Server 3 belongs to the item with key 2. Number 0 has no key and becomes -1, so it is
        // passed over like a server without an item.
        const int item = server.Number() == 0 ? -1 : serverChoice_->FindItemByKey(server.Number() - 1);
        if (item >= 0) {
            serverChoice_->SetString(static_cast<unsigned int>(item), wxString::FromUTF8(std::string(server.Name())));
        }
    }
    // The selection is taken from the live settings and looked up by key, so it does not depend on
    // the order of the items.
    serverChoice_->SetSelection(
        serverChoice_->FindItemByKey(settings::Get<field::UserAuthenticationServer>(app->changes.Changes().Live())));
    return true;
}

void AuthenticationPanel::OnGather(wxCommandEvent&) {
    PageApp* app = App();
    // A gather is refused for a read-only record, before the device is asked.
    if (app == nullptr || app->identity.ReadOnly() != 0) return;
    wxBusyCursor busy;
    // The query runs within this handler, so the button is disabled until the outcome is known;
    // the busy cursor ends with the scope.
    if (gatherButton_ != nullptr) gatherButton_->Disable();
    const bool gathered = RebuildFromCapability(true);
    SetOutcome(gatherResult_, gathered ? kOutcomeSuccess : kOutcomeFailure);
    if (gatherButton_ != nullptr) gatherButton_->Enable();
}

void AuthenticationPanel::OnVerify(wxCommandEvent&) {
    PageApp* app = App();
    if (app == nullptr) return;
    const device::SoapLoginArguments login =
        MakeLoginArguments(app->changes.Changes().Live(), app->device.AuthCapability(), app->preferences.Language());
    // The row is preset so that there is a message to show even if the call leaves it unchanged.
    settings::text::TextRow row = L10N_LBL_AUTHENTICATION_MSG424;
    const bool accepted = app->device.Device().VerifyLogin(login, row);
    // The picture is set before the message because the modal box holds this handler until it is
    // closed.
    SetOutcome(verifyResult_, accepted ? kOutcomeSuccess : kOutcomeFailure);
    ShowVerifyMessage(app->texts.GetText(static_cast<std::uint64_t>(row)), accepted);
}

void AuthenticationPanel::ShowVerifyMessage(const wxString& message, bool accepted) {
    // App() is used without a test here; OnVerify has made that test before calling.
    const wxString caption = App()->texts.GetText(L10N_USERAUTHENTICATION_LBL_VERIFICATIONRESULTTITLE);
    wxMessageBox(message, caption, wxOK | wxCENTRE | (accepted ? wxICON_INFORMATION : wxICON_ERROR), this);
}

// A language switch asks a relay server again for its login screen in the
// new language; without one only the server names are set anew. A failed
// gather shows its failure as the button's would.
void AuthenticationPanel::OnLanguageChanged(int) {
    PageApp* app = App();
    if (app == nullptr) return;
    if (settings::Get<field::UserAuthentication>(app->changes.Changes().Live()) !=
        values::UserAuthentication::kRelayServer) {
        RefreshServerChoice();
        return;
    }
    // A success leaves the outcome picture as it was, since the user did not press the gather
    // button.
    if (!RebuildFromCapability(true)) SetOutcome(gatherResult_, kOutcomeFailure);
}

void AuthenticationPanel::OnPublicUserChanged(int flags) {
    // The flags are compared as a whole: a notification that carries other flags besides the value
    // change does not touch the rows.
    if (flags == change_flags::kValueChanged) UpdateRelayRowStates();
}

}  // namespace kestrum
