// The authentication page against the simulated device: the capability
// gathered over SOAP with the relay server's login rows, what the rows keep
// of the user's input, the login check over TLS and its messages, and the
// settings left alone when the device cannot be asked.
#include "ui/pages/authentication/authentication_panel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/link/device_contact_records.h"
#include "hosts/device-sim/canned_device.h"
#include "hosts/device-sim/soap_answers.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/simulated_device_page_fixture.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/success_failure_panel.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using device_sim::Element;

// The page with the device's answer to a login recorded instead of shown.
class RecordingAuthenticationPanel : public kestrum::AuthenticationPanel {
public:
    // The text and the accepted flag of each answer, in the order they came, so a test can also
    // see that exactly one was given.
    std::vector<std::pair<wxString, bool>> messages;

protected:
    void ShowVerifyMessage(const wxString& message, bool accepted) override {
        messages.emplace_back(message, accepted);
    }
};

// Every message logged while it lives.
class LogRecorder : public wxLog {
public:
    // SetActiveTarget hands back the target it replaces, and that has to be kept for the
    // destructor. The text buffer is declared before previous_, so it already exists when the
    // first message can arrive.
    LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
    // The old target must be back before this object goes, or wx would log into a destroyed one.
    ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }
    std::string all;

protected:
    // The level is dropped, so that a search of the collected text covers messages of whatever
    // severity reach this target.
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { all += message.utf8_string() + "\n"; }

private:
    wxLog* previous_;
};

// One control of a relay login screen as the device describes it.
std::string Control(const std::string& id, const std::string& type, const std::string& kind,
                    const std::string& content) {
    // The content is markup already and goes in as it stands, under an element named by the kind
    // of the control. The label text is made from the id, which lets a test work out the expected
    // label of each row.
    return "<Control>" + Element("CustomName", "Label " + id) + Element("Message", "m") + Element("Id", id) +
           Element("UsageType", "1") + Element("EditType", "1") + "<Icon><No>1</No></Icon>" + Element("Type", type) +
           Element(kind, content) + "</Control>";
}

// Numbers the items from zero, so the id k7 belongs to "Item 7" at index 7. The chosen id is not
// checked against the list.
std::string SelectionOf(int items, const std::string& chosen) {
    std::string list = Element("ArraySize", std::to_string(items));
    for (int i = 0; i < items; ++i) {
        list += "<Selection>" + Element("Id", "k" + std::to_string(i)) + Element("Name", "Item " + std::to_string(i)) +
                "</Selection>";
    }
    return Element("Value", chosen) + Element("ListType", "1") + Element("SelectionList", list);
}

// A screen of six values, one of each kind that gets a row.
const std::string kSixControls =
    Control("name", "1", "StringControl", "<Value>Sales</Value><Min>0</Min><Max>200</Max>") +
    Control("pin", "1", "StringControl", "<Value>4711</Value><DisplayType>2</DisplayType><Min>0</Min><Max>8</Max>") +
    Control("copies", "2", "NumericControl", "<Value>5</Value><Min>1</Min><Max>9</Max>") +
    Control("color", "3", "ToggleControl",
            "<Value>true</Value><TrueButtonName>Yes</TrueButtonName><FalseButtonName>No</FalseButtonName>") +
    Control("hint", "7", "TextControl", "<Value>Please log in</Value>") +
    Control("site", "6", "StaticSelectionControl", SelectionOf(25, "k7"));

template <class F>
void PutText(settings::CoreData& record, const std::string& text) {
    auto bytes = settings::FieldBytes<F>(record);
    // Clears the whole field first, so that no tail of a longer old text stays behind a shorter
    // new one. The copy then stops one byte before the end, which keeps the terminator; a longer
    // text is cut.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    std::copy_n(text.begin(), std::min(text.size(), bytes.size() - 1), bytes.begin());
}

class AuthenticationPage : public testing_support::SimulatedDevicePageFixture {
protected:
    // The page loaded into a frame of its own and shown, as the dialog
    // shows it for the first time.
    RecordingAuthenticationPanel* NewPage() {
        // The frame is the page's parent and destroys it along with itself. It is kept in the
        // fixture so that a test can close one page before it opens the next.
        frame = new wxFrame(nullptr, wxID_ANY, "authentication", wxDefaultPosition, wxSize(620, 720));
        auto* page = new RecordingAuthenticationPanel();
        // The owner is set before the resource is loaded into the existing object. CreateControls
        // comes after the load, when the child windows it works with are there, and only then is
        // the page told that it is shown.
        page->SetOwner(dialog);
        if (!wxXmlResource::Get()->LoadPanel(page, frame, "AuthenticationPanel")) return nullptr;
        page->CreateControls();
        page->OnPageShow(true);
        frame->Show();
        page->SetSize(frame->GetClientSize());
        page->Layout();
        return page;
    }

    void RouteRelayScreen(const std::string& controls) {
        // The route answers later, when the device is asked, so it holds its own copy of the
        // controls. Whatever the controls are, the answer names the screen scr-6, the id a test
        // then finds in the record.
        simulator.RouteSoap("AppReqGetMiddleServerSetting", [controls](const device_sim::Request&) {
            return device_sim::Reply::Http(
                200, device_sim::SoapAnswer("GetMiddleServerSetting", device_sim::ResultElement("Ack") +
                                                                          Element("ControlList", controls) +
                                                                          "<Screen><Id>scr-6</Id></Screen>"));
        });
    }

    // A new page after a gather from a relay server with six values.
    RecordingAuthenticationPanel* GatheredFromSixValueScreen() {
        device_sim::CannedDeviceSettings device;
        device.authType = "MiddleServer";
        // The canned device is set up first, then the relay screen is routed, and only then does
        // the page gather, so both answers are ready when the page asks.
        canned.emplace(simulator, device);
        RouteRelayScreen(kSixControls);
        RecordingAuthenticationPanel* page = NewPage();
        if (page != nullptr) Gather(*page);
        return page;
    }

    static void Gather(kestrum::AuthenticationPanel& page) {
        wxCommandEvent click(wxEVT_BUTTON);
        // Calls the handler directly with an event made here. The gathering is finished when it
        // returns, so tests read the result straight away.
        page.OnGather(click);
    }
    static void Verify(kestrum::AuthenticationPanel& page) {
        wxCommandEvent click(wxEVT_BUTTON);
        page.OnVerify(click);
    }
    static void LeaveWindow(wxWindow* window) {
        // Sends only the event that the page reacts to; no real focus moves, so the result does
        // not depend on a window manager.
        wxFocusEvent lost(wxEVT_KILL_FOCUS, window->GetId());
        lost.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(lost);
    }

    // A relay screen given to the application directly: relay-server
    // authentication without public users.
    void GiveRelayScreen(const std::vector<settings::RelayServerSetting>& relay) {
        // Changes the application's capability only, not the settings record, and builds no rows:
        // a test calls BuildRelayRows itself, or stores the capability so that a new page finds
        // it.
        settings::DeviceAuthCapability& capability = app->EditAuthCapability();
        capability.Reset();
        capability.SetAuthType(4);
        capability.SetPublicMode(2);
        capability.SetRelaySettings(relay);
    }

    std::vector<settings::RelayServerSetting> RecordRelayValues() const {
        // Reads the values back from the live record. The capability holds a second copy of them,
        // and several tests compare both, because an edit in a row has to reach the two.
        std::vector<settings::RelayServerSetting> decoded;
        const auto block = settings::FieldBytes<field::RelayServerSettings>(app->Changes().Live());
        settings::DecodeRelayServerSettings(block.data(), block.size(), decoded);
        return decoded;
    }

    template <class Control>
    static Control* Find(wxWindow* page, const wxString& name) {
        return kestrum::ObjectAs<Control>(page->FindWindow(name));
    }

    // Kept in the fixture, since the device has to go on answering after the helper that set it up
    // has returned.
    std::optional<device_sim::CannedDevice> canned;
};

settings::RelayServerSetting TextValue(const std::string& text, std::uint32_t usage = 0) {
    settings::RelayServerSetting setting;
    setting.SetType(settings::kRelayTextValue);
    setting.SetCustomName("Text");
    setting.SetUsageFlag(usage);
    // The stated maximum is well above 128, so the cut that the long text test expects does not
    // come from this limit.
    setting.SetTextMaximumLength(200);
    setting.SetTextValue(text);
    return setting;
}

settings::RelayServerSetting NumberValue(std::int32_t minimum, std::int32_t maximum, std::int32_t stored) {
    settings::RelayServerSetting setting;
    setting.SetType(settings::kRelayNumberValue);
    setting.SetCustomName("Number");
    // The limits are taken as given, even with the minimum above the maximum, which one of the
    // number cases needs.
    setting.SetNumberMinimum(minimum);
    setting.SetNumberMaximum(maximum);
    setting.SetNumberValue(stored);
    return setting;
}

TEST_F(AuthenticationPage, ASixValueScreenBuildsItsRowsInDeviceOrder) {
    RecordingAuthenticationPanel* page = GatheredFromSixValueScreen();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPanelName(), "AUTHENTICATION");
    ASSERT_NE(page->GatherResult(), nullptr);
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeSuccess);
    ASSERT_EQ(page->RelayRowCount(), 6u);
    const std::array<const char*, 6> ids = {"name", "pin", "copies", "color", "hint", "site"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* label = Find<wxStaticText>(page, kestrum::RelayControlName("LBL_", i));
        // Control names are made from a row's place in the device's list: row 0 has the control
        // QUORBEL_0 and the label QUORBEL_LBL_0.
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->GetLabel(), wxString("Label ") + ids[i]);
        wxWindow* control = page->FindWindow(kestrum::RelayControlName("", i));
        ASSERT_NE(control, nullptr) << i;
        EXPECT_TRUE(control->IsEnabled()) << i;
        EXPECT_TRUE(control->IsShown()) << i;
    }
    EXPECT_EQ(Find<kestrum::PdCcTextCtrl>(page, "QUORBEL_0")->GetValue(), "Sales");
    auto* pin = Find<kestrum::PdCcPasswordCtrl>(page, "QUORBEL_1");
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->GetEntry()->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(pin->ConfirmationUsed());
    EXPECT_EQ(pin->GetLabelWindow()->GetLabel(), "Reenter");
    EXPECT_EQ(Find<kestrum::PdCcTextCtrl>(page, "QUORBEL_2")->GetValue(), "5");
    std::vector<wxRadioButton*> toggle;
    // A child that is no radio button would enter the list as null and raise its size, so the
    // count of two also shows that the panel holds nothing else.
    for (wxWindow* child : page->FindWindow("QUORBEL_3")->GetChildren())
        toggle.push_back(wxDynamicCast(child, wxRadioButton));
    ASSERT_EQ(toggle.size(), 2u);
    EXPECT_EQ(toggle[0]->GetLabel(), "Yes");
    EXPECT_TRUE(toggle[0]->GetValue());
    EXPECT_EQ(Find<wxStaticText>(page, "QUORBEL_4")->GetLabel(), "Please log in");
    auto* site = Find<kestrum::PdCcChoice>(page, "QUORBEL_5");
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetCount(), 20u) << "a selection shows at most 20 items";
    // The device sent k7 as the chosen item. It lies within the 20 items shown, so it keeps its
    // index even though the last 5 of the 25 are left out.
    EXPECT_EQ(site->GetSelection(), 7);

    const settings::CoreData& live = app->Changes().Live();
    EXPECT_EQ(settings::Get<field::UserAuthentication>(live), values::UserAuthentication::kRelayServer);
    EXPECT_EQ(settings::GetText<field::RelayServerScreenId>(live), "scr-6");
    // Gathering alone fills the record: the values the device sent are there before the user has
    // touched a row.
    const std::vector<settings::RelayServerSetting> sent = RecordRelayValues();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[1].TextValue(), "4711");
    EXPECT_EQ(sent[5].SelectionId(), "k7");
}

// The sheet confirmed with Enter while the focus is still in the entry
// sends what was typed: each confirmed edit reaches the record at once,
// an unconfirmed one never.
TEST_F(AuthenticationPage, ATypedPinReachesTheRecordWithoutTheFocusLeaving) {
    RecordingAuthenticationPanel* page = GatheredFromSixValueScreen();
    ASSERT_NE(page, nullptr);
    auto* pin = Find<kestrum::PdCcPasswordCtrl>(page, "QUORBEL_1");
    ASSERT_NE(pin, nullptr);
    // SetValue sends a text event as typing does. The entry and its confirmation differ at this
    // point, so the record has to keep 4711; the matching confirmation below then sends the new
    // PIN to both the record and the capability.
    pin->GetEntry()->SetValue("2024");
    ASSERT_EQ(RecordRelayValues().size(), 6u);
    EXPECT_EQ(RecordRelayValues()[1].TextValue(), "4711") << "not yet confirmed";
    pin->GetConfirmation()->SetValue("2024");
    EXPECT_EQ(RecordRelayValues()[1].TextValue(), "2024");
    EXPECT_EQ(app->AuthCapability().RelaySettings()[1].TextValue(), "2024");
}

TEST_F(AuthenticationPage, ADateAndTimeValueGetsNoRowAndLeavesNoLabel) {
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    settings::RelayServerSetting when;
    when.SetType(settings::kRelayDateTimeValue);
    when.SetCustomName("When");
    // The value that gets no row sits in the middle to show that names follow the device's
    // numbering: index 1 stays unused and the number is still QUORBEL_2, although only two rows
    // exist.
    GiveRelayScreen({TextValue("a"), when, NumberValue(0, 9, 3)});
    ASSERT_TRUE(page->BuildRelayRows());
    EXPECT_EQ(page->RelayRowCount(), 2u);
    EXPECT_EQ(page->FindWindow("QUORBEL_1"), nullptr);
    EXPECT_EQ(page->FindWindow("QUORBEL_LBL_1"), nullptr);
    EXPECT_NE(page->FindWindow("QUORBEL_2"), nullptr);
    // Building a second time must first remove the old rows, or the count would grow to four.
    ASSERT_TRUE(page->BuildRelayRows());
    EXPECT_EQ(page->RelayRowCount(), 2u) << "a rebuild replaces the rows";
}

TEST_F(AuthenticationPage, ASeventhValueBuildsNoRowsAndTheRebuildFails) {
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    // Two good rows are built first, so that the failing rebuild has something to clear away: a
    // refused screen must not leave the rows of the previous one standing.
    GiveRelayScreen({TextValue("a"), TextValue("b")});
    ASSERT_TRUE(page->BuildRelayRows());
    ASSERT_EQ(page->RelayRowCount(), 2u);
    // Writes the count into the raw bytes, one above the six rows a page can have, while the
    // values behind it stay those of a screen of two.
    app->EditAuthCapability().Bytes()[37] = 7;  // the stored relay value count
    EXPECT_FALSE(page->RebuildFromCapability(false));
    EXPECT_EQ(page->RelayRowCount(), 0u);
    EXPECT_EQ(page->FindWindow("QUORBEL_0"), nullptr);
    EXPECT_EQ(page->FindWindow("QUORBEL_LBL_1"), nullptr);
}

TEST_F(AuthenticationPage, ANumberRowKeepsAClampedNumberOrTheLastOne) {
    struct Case {
        std::int32_t minimum, maximum, stored;
        const char* typed;
        const char* shown;
    };
    // With the limits crossed at 10 and 5 the minimum wins, so 7 becomes 10. Letters bring back
    // the last number, 42. A number too large for 32 bits is held at the maximum of 100 instead of
    // wrapping round, and -9 is raised to -5.
    for (const Case& c :
         {Case{10, 5, 7, "7", "10"}, Case{0, 100, 42, "letters", "42"}, Case{0, 100, 42, "99999999999", "100"},
          Case{-5, 5, 0, "-9", "-5"}, Case{0, 100, 42, "17", "17"}}) {
        RecordingAuthenticationPanel* page = NewPage();
        ASSERT_NE(page, nullptr);
        GiveRelayScreen({NumberValue(c.minimum, c.maximum, c.stored)});
        ASSERT_TRUE(page->BuildRelayRows());
        auto* number = Find<kestrum::PdCcTextCtrl>(page, "QUORBEL_0");
        ASSERT_NE(number, nullptr);
        // ChangeValue sends no text event, so nothing is taken over until the focus leaves; the
        // clamping can only come from the next step.
        number->ChangeValue(c.typed);
        LeaveWindow(number);
        EXPECT_EQ(number->GetValue(), c.shown) << c.typed;
        const std::int32_t kept = std::stoi(c.shown);
        EXPECT_EQ(app->AuthCapability().RelaySettings()[0].NumberValue(), kept) << c.typed;
        ASSERT_EQ(RecordRelayValues().size(), 1u);
        EXPECT_EQ(RecordRelayValues()[0].NumberValue(), kept) << c.typed;
        // Closes the page before the next case builds its own, so that no earlier page is left
        // reacting to the same application.
        frame->Destroy();
        frame = nullptr;
    }
}

TEST_F(AuthenticationPage, ALongTextIsCutTo128BytesBetweenCharacters) {
    std::string euros;
    for (int i = 0; i < 46; ++i) euros += "\xE2\x82\xAC";
    struct Case {
        std::string typed;
        std::size_t kept;
    };
    // A euro sign takes three bytes. After "ab" there is room for 126 bytes, which is 42 whole
    // signs, so 128 are kept. After "abc" there is room for 125, which is 41 signs and two bytes
    // over; a third of a character cannot be stored, so 126 are kept.
    for (const Case& c : {Case{"ab" + euros, 128}, Case{"abc" + euros.substr(3) + "de", 126}}) {
        ASSERT_EQ(c.typed.size(), 140u);
        RecordingAuthenticationPanel* page = NewPage();
        ASSERT_NE(page, nullptr);
        GiveRelayScreen({TextValue("old")});
        ASSERT_TRUE(page->BuildRelayRows());
        auto* text = Find<kestrum::PdCcTextCtrl>(page, "QUORBEL_0");
        ASSERT_NE(text, nullptr);
        // The text event of SetValue is enough here: the entry, the capability and the record
        // agree on the cut text without the focus leaving.
        text->SetValue(wxString::FromUTF8(c.typed));
        const std::string shown = text->GetValue().utf8_string();
        EXPECT_EQ(shown, c.typed.substr(0, c.kept));
        EXPECT_EQ(app->AuthCapability().RelaySettings()[0].TextValue(), shown);
        ASSERT_EQ(RecordRelayValues().size(), 1u);
        EXPECT_EQ(RecordRelayValues()[0].TextValue(), shown);
        frame->Destroy();
        frame = nullptr;
    }
}

TEST_F(AuthenticationPage, PublicUsersDisableTheRowsAndAnUnusableRowStaysDisabled) {
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    // The second value has usage flag 3, which makes its row unusable for good, while the first
    // one follows the public user setting.
    GiveRelayScreen({TextValue("a"), TextValue("b", 3)});
    ASSERT_TRUE(page->BuildRelayRows());
    // Gives the state of the control and of its label as a pair, since the two have to be enabled
    // and disabled together.
    const auto enabled = [&](std::size_t i) {
        return std::make_pair(page->FindWindow(kestrum::RelayControlName("", i))->IsEnabled(),
                              page->FindWindow(kestrum::RelayControlName("LBL_", i))->IsEnabled());
    };
    EXPECT_EQ(enabled(0), std::make_pair(true, true));
    EXPECT_EQ(enabled(1), std::make_pair(false, false));
    app->Changes().UserSet<field::UserAuthenticationPublic>(values::UserAuthenticationPublic::kTrue);
    EXPECT_EQ(enabled(0), std::make_pair(false, false));
    EXPECT_EQ(enabled(1), std::make_pair(false, false));
    // Turning public users off again must not simply enable all the rows: the unusable one has to
    // stay as it was.
    app->Changes().UserSet<field::UserAuthenticationPublic>(values::UserAuthenticationPublic::kFalse);
    EXPECT_EQ(enabled(0), std::make_pair(true, true));
    EXPECT_EQ(enabled(1), std::make_pair(false, false));
}

TEST_F(AuthenticationPage, ALoginOverTlsIsVerifiedAndAWrongPasswordGetsTheDevicesMessage) {
    device_sim::CannedDeviceSettings device;
    device.soapOverTls = true;
    device_sim::CannedDevice canned(simulator, device);
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    app->Changes().UserSet<field::UserAuthentication>(values::UserAuthentication::kMainBody);
    app->Changes().UserSet<field::UserAuthenticationUserName>("operator");
    struct Case {
        const char* password;
        bool accepted;
        const char* message;
        std::int32_t outcome;
    };
    // The accepted password contains &, < and >, which have a meaning in XML, so the login
    // succeeds only if the request carries them escaped. The second password is plain, and its
    // failure is due to its value alone.
    for (const Case& c : {Case{"pa&ss<word>", true, "Verification has succeeded.", kestrum::kOutcomeSuccess},
                          Case{"Wr0ngSecret", false, "The specified Password of User Name is not correct.",
                               kestrum::kOutcomeFailure}}) {
        app->Changes().UserSet<field::UserAuthenticationPassword>(c.password);
        // Requests of the previous case would otherwise answer the TLS check below.
        simulator.ClearRequests();
        // Lives for one case, so the search below covers what was logged while this password was
        // set and checked.
        LogRecorder log;
        page->messages.clear();
        Verify(*page);
        ASSERT_EQ(page->messages.size(), 1u) << c.password;
        EXPECT_EQ(page->messages[0].first, c.message);
        EXPECT_EQ(page->messages[0].second, c.accepted);
        EXPECT_EQ(page->VerifyResult()->GetState(), c.outcome);
        EXPECT_EQ(log.all.find(c.password), std::string::npos) << "the password is never logged";
        // Stays false when no request went to that path, so the check also fails if the login was
        // not sent at all.
        bool overTls = false;
        for (const device_sim::Request& request : simulator.Requests()) {
            if (request.path == "/Quorbel") overTls = request.overTls;
        }
        EXPECT_TRUE(overTls) << c.password;
    }
    // A login opens a session on the device, and each check has to close what it opened, whatever
    // its outcome.
    EXPECT_EQ(canned.OpenSessions(), 0u);
    // Leaving the page clears the shown outcome, so that an old success is not taken for the state
    // of later input.
    page->OnPageShow(false);
    EXPECT_EQ(page->VerifyResult()->GetState(), kestrum::kOutcomeNone);
}

TEST_F(AuthenticationPage, ThePasswordIsTypedOnceAndShownOnlyMasked) {
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    app->Changes().UserSet<field::UserAuthentication>(values::UserAuthentication::kMainBody);
    app->Changes().UserSet<field::UserAuthenticationPublic>(values::UserAuthenticationPublic::kFalse);
    auto* password = Find<kestrum::PdCcPasswordCtrl>(page, "AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD");
    ASSERT_NE(password, nullptr);
    // Unlike the PIN of a relay row this password has no second entry, so typing brings up no
    // confirmation and leaving the field is enough to store it.
    EXPECT_FALSE(password->ConfirmationUsed());
    EXPECT_TRUE(password->GetEntry()->HasFlag(wxTE_PASSWORD));
    password->GetEntry()->SetValue("Typed1");
    EXPECT_FALSE(password->GetConfirmation()->IsShown());
    LeaveWindow(password->GetEntry());
    EXPECT_EQ(settings::GetText<field::UserAuthenticationPassword>(app->Changes().Live()), "Typed1");
    // The other direction: a value set in the settings appears in the entry. The password's label
    // and its tooltip must not repeat it, since neither of them is masked.
    app->Changes().UserSet<field::UserAuthenticationPassword>("Other2");
    EXPECT_EQ(password->GetEntry()->GetValue(), "Other2");
    for (wxWindow* label : {page->FindWindow("AUTHENTICATION_LBL_USERAUTHENTICATIONPASSWORD")}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabel().Find("Other2"), wxNOT_FOUND);
        EXPECT_EQ(label->GetToolTipText().Find("Other2"), wxNOT_FOUND);
    }
}

TEST_F(AuthenticationPage, TheVerifyButtonNeedsAuthenticationOrAccountTracking) {
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    wxWindow* verify = page->FindWindow("AUTHENTICATION_BTN_VERIFY");
    ASSERT_NE(verify, nullptr);
    app->Changes().UserSet<field::UserAuthentication>(values::UserAuthentication::kOff);
    app->Changes().UserSet<field::AccountTrack>(values::AccountTrack::kFalse);
    EXPECT_FALSE(verify->IsEnabled());
    // User authentication is still off here, so account tracking alone is enough to enable the
    // button.
    app->Changes().UserSet<field::AccountTrack>(values::AccountTrack::kTrue);
    EXPECT_TRUE(verify->IsEnabled());
}

// The device cannot be asked: the failure shows and the settings stay.
TEST_F(AuthenticationPage, AFailedGatherShowsTheFailureAndLeavesTheSettings) {
    GiveRelayScreen({TextValue("kept")});
    // Stores the capability so that the page opened below finds it, as if from an earlier gather.
    app->StoreAuthCapability();
    settings::CoreData record = app->Changes().Live();
    settings::Set<field::UserAuthentication>(record, values::UserAuthentication::kRelayServer);
    settings::Set<field::UserAuthenticationPublic>(record, values::UserAuthenticationPublic::kFalse);
    std::array<std::uint8_t, settings::kRelayServerSettingsSize> block{};
    // The record gets a value of the same type as the stored capability. That match is what lets
    // the page build its row from the stored screen, without asking the device.
    ASSERT_TRUE(settings::EncodeRelayServerSettings({TextValue("kept")}, block.data()));
    std::copy(block.begin(), block.end(), settings::FieldBytes<field::RelayServerSettings>(record).begin());
    app->LoadSettings(nullptr, &record);
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RelayRowCount(), 1u) << "the kept capability fits the settings";

    deviceAnswers = false;
    device::RecordDeviceContact(app->Device().host, true);
    Gather(*page);
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeFailure);
    // The row goes but the record keeps its value: what the page shows and what is sent with the
    // job are separate, and only the first depends on the device's answer.
    EXPECT_EQ(page->RelayRowCount(), 0u);
    const settings::CoreData& live = app->Changes().Live();
    EXPECT_EQ(settings::Get<field::UserAuthentication>(live), values::UserAuthentication::kRelayServer);
    EXPECT_EQ(settings::Get<field::UserAuthenticationPublic>(live), values::UserAuthenticationPublic::kFalse);
    ASSERT_EQ(RecordRelayValues().size(), 1u);
    EXPECT_EQ(RecordRelayValues()[0].TextValue(), "kept");
    EXPECT_FALSE(Config("/Office").HasEntry("UserAuthenticationSettings")) << "the failed answer is forgotten";
}

TEST_F(AuthenticationPage, TheDialogCreatesThePageFromItsRowWithItsTexts) {
    kestrum::PageEntry* row = dialog->FindPageEntry("AuthenticationPanel");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*row));
    auto* page = kestrum::ObjectAs<kestrum::AuthenticationPanel>(row->page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FindWindow("AUTHENTICATION_BTN_GATHER")->GetLabel(), "Acquire Authentication Information");
    EXPECT_EQ(page->FindWindow("AUTHENTICATION_BTN_VERIFY")->GetLabel(), "Verify");
    EXPECT_EQ(page->FindWindow("AUTHENTICATION_GRP_AUTHENTICATION")->GetLabel(), "Authentication");
    EXPECT_EQ(page->FindWindow("AUTHENTICATION_GRP_USERAUTHENTICATION")->GetLabel(), "");
    EXPECT_EQ(Find<kestrum::PdCcChoice>(page, "AUTHENTICATION_CH_USERAUTHENTICATION")->GetCount(), 4u);
    auto* servers = Find<kestrum::PdCcChoice>(page, "AUTHENTICATION_CH_USERAUTHENTICATIONSERVER");
    ASSERT_EQ(servers->GetCount(), 20u);
    // The names count from one and the indexes from zero, so the last of the 20 items, at index
    // 19, is "Server 20".
    EXPECT_EQ(servers->GetString(19), "Server 20");
    EXPECT_FALSE(page->FindWindow("AUTHENTICATION_PNL_DUMMYFORSOAP")->IsShown());
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeNone);
}

TEST_F(AuthenticationPage, TheDevicesServerNamesReplaceTheNumberedOnes) {
    device_sim::CannedDeviceSettings device;
    device.authType = "Server";
    device.servers = {"ldap-a", "ldap-b"};
    device_sim::CannedDevice canned(simulator, device);
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    Gather(*page);
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeSuccess);
    auto* servers = Find<kestrum::PdCcChoice>(page, "AUTHENTICATION_CH_USERAUTHENTICATIONSERVER");
    // Two names replace the first two items only; the third keeps its numbered text, so the list
    // is filled up and not shortened.
    EXPECT_EQ(servers->GetString(0), "ldap-a");
    EXPECT_EQ(servers->GetString(1), "ldap-b");
    EXPECT_EQ(servers->GetString(2), "Server 3");
    // A language switch writes the numbered names anew in the other language, and the device's
    // names have to be laid over them again. The third item shows that the switch did take place.
    app->SetLanguage(2);
    EXPECT_EQ(servers->GetString(1), "ldap-b") << "the device's names come back on top after a language switch";
    EXPECT_NE(servers->GetString(2), "Server 3");
    app->SetLanguage(0);
    // Has a name but no number, so it belongs to no place in the list. It is ignored, and the
    // first item falls back to its numbered name.
    settings::AuthServerEntry unnumbered;
    unnumbered.SetName("ignored");
    app->EditAuthCapability().SetServers({unnumbered});
    EXPECT_TRUE(page->RefreshServerChoice());
    EXPECT_EQ(servers->GetString(0), "Server 1") << "a name the device no longer gives goes";
}

TEST_F(AuthenticationPage, AKeptScreenWhoseTypesNoLongerFitBuildsNoRows) {
    GiveRelayScreen({TextValue("kept")});
    app->StoreAuthCapability();
    settings::CoreData record = app->Changes().Live();
    settings::Set<field::UserAuthentication>(record, values::UserAuthentication::kRelayServer);
    std::array<std::uint8_t, settings::kRelayServerSettingsSize> block{};
    // The stored screen holds a text where the record holds a number. Rows built from it would
    // write a value of the wrong type into the record, so none are built and the record stays as
    // it was.
    ASSERT_TRUE(settings::EncodeRelayServerSettings({NumberValue(0, 9, 1)}, block.data()));
    std::copy(block.begin(), block.end(), settings::FieldBytes<field::RelayServerSettings>(record).begin());
    app->LoadSettings(nullptr, &record);
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RelayRowCount(), 0u);
    EXPECT_EQ(settings::Get<field::UserAuthentication>(app->Changes().Live()), values::UserAuthentication::kRelayServer)
        << "an unfitting kept screen leaves the settings";
    EXPECT_EQ(RecordRelayValues()[0].Type(), settings::kRelayNumberValue);
}

// Opening the page again after a gather takes the kept capability, which
// the record holds already: the sheet hears of no change.
TEST_F(AuthenticationPage, OpeningThePageAgainChangesNothing) {
    ASSERT_NE(GatheredFromSixValueScreen(), nullptr);
    frame->Destroy();
    // Taken after the gather, which changes the record and may tell the sheet; only what the
    // second opening adds would be counted.
    const std::size_t sent = host->ChangedPages().size();
    const settings::CoreData gathered = app->Changes().Live();
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RelayRowCount(), 6u);
    EXPECT_EQ(host->ChangedPages().size(), sent);
    EXPECT_TRUE(app->Changes().Live() == gathered);
}

// A read-only record does not take a kept capability that would change it.
TEST_F(AuthenticationPage, AReadOnlyRecordKeepsItsValuesOnOpening) {
    ASSERT_TRUE(app->CreateMainDialog(host->Page(), 1));
    // The dialog has been created anew, so the fixture's pointer is fetched again before a page
    // takes it as its owner.
    dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
    GiveRelayScreen({TextValue("kept")});
    app->StoreAuthCapability();
    // A reference to the record itself, written without going through the change engine: the
    // preparation then works on a read-only record and tells the sheet nothing.
    settings::CoreData& live = app->Changes().Live();
    settings::Set<field::UserAuthentication>(live, values::UserAuthentication::kRelayServer);
    std::array<std::uint8_t, settings::kRelayServerSettingsSize> block{};
    ASSERT_TRUE(settings::EncodeRelayServerSettings({TextValue("kept")}, block.data()));
    std::copy(block.begin(), block.end(), settings::FieldBytes<field::RelayServerSettings>(live).begin());
    // Gives the record another screen id than the capability, so that taking the capability over
    // would really change something. The assertion below makes sure of that; otherwise an
    // unchanged record would prove nothing.
    PutText<field::RelayServerScreenId>(live, "scr-other");
    ASSERT_TRUE(kestrum::AuthCapabilityChangesRecord(app->AuthCapability(), app->Changes()))
        << "the kept capability names another screen";
    // This must be a copy, since live is a reference and would follow each change that the
    // comparison is meant to find.
    const settings::CoreData before = live;
    const std::size_t sent = host->ChangedPages().size();
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RelayRowCount(), 1u) << "the kept capability fits the settings";
    EXPECT_EQ(host->ChangedPages().size(), sent);
    EXPECT_TRUE(app->Changes().Live() == before);
}

// With a relay server the device is asked again; offline, the failure
// shows and the rows and the settings' relay values stay as sent.
TEST_F(AuthenticationPage, ALanguageSwitchAsksARelayServerAgain) {
    RecordingAuthenticationPanel* page = GatheredFromSixValueScreen();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->RelayRowCount(), 6u);
    page->OnPageShow(false);
    // Drops the requests of the first gather, which asked for the same capability and would make
    // the search below succeed without a new request.
    simulator.ClearRequests();
    app->SetLanguage(2);
    bool asked = false;
    for (const device_sim::Request& request : simulator.Requests()) {
        asked = asked || request.Header("SOAPAction").find("AppReqGetAuthCapability") != std::string::npos;
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(page->RelayRowCount(), 6u);
    // A repeated request that succeeds shows no outcome, because the user did not press the
    // button; the one that fails below does.
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeNone);

    deviceAnswers = false;
    app->SetLanguage(0);
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeFailure);
    EXPECT_EQ(settings::Get<field::UserAuthentication>(app->Changes().Live()),
              values::UserAuthentication::kRelayServer);
    EXPECT_EQ(RecordRelayValues().size(), 6u);
}

TEST_F(AuthenticationPage, AReadOnlyHostGathersNothingButStillVerifies) {
    device_sim::CannedDevice device(simulator, {});
    ASSERT_TRUE(app->CreateMainDialog(host->Page(), 1));
    dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
    RecordingAuthenticationPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    simulator.ClearRequests();
    Gather(*page);
    // The sheet must not be changed, so the gather stops before it contacts the device. A login
    // check changes no settings and goes ahead, with its one message.
    EXPECT_TRUE(simulator.Requests().empty());
    EXPECT_EQ(page->GatherResult()->GetState(), kestrum::kOutcomeNone);
    Verify(*page);
    EXPECT_FALSE(simulator.Requests().empty());
    EXPECT_EQ(page->messages.size(), 1u);
}

// The page with a relay screen of six rows, as a picture to look at.
TEST_F(AuthenticationPage, DrawsTheGroupsAndTheRelayRows) {
    RecordingAuthenticationPanel* page = GatheredFromSixValueScreen();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->RelayRowCount(), 6u);
    // The rows were added by the gather, after NewPage had laid the page out, so size and layout
    // are done once more before the picture is taken.
    page->SetSize(frame->GetClientSize());
    page->Layout();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "authentication_panel.png"));
}

}  // namespace
