// The workflow page in a frame of its own: its feature list, the controls
// it binds on itself and in another page's window, the filters and limits
// of its texts, the password, and the enabled states that the constraints
// give its controls.
#include "ui/pages/workflow/workflow_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/framed_page.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
namespace text = settings::text;
using kestrum::FeatureControls;
using kestrum::ObjectAs;

class WorkflowPage : public testing_support::FramedPage<kestrum::WorkflowPanel> {
protected:
    // Takes an optional function that edits the record for the opening page, so a test can start
    // from a stored value that no control could produce.
    void Open(const std::function<void(settings::CoreData&)>& prepare = {}) {
        FramedPage::Open("WorkflowPanel", testing_support::kMillimetres, prepare);
    }
    // The option value that enables the entry: a notice on error, secure
    // printing, or saving in a user box (which rules out secure printing).
    void EnableEntry(const std::string& entry) {
        if (entry == "WORKFLOW_TXT_SENDEMAILADDRESS") {
            app->Changes().UserSet<field::SendEMail>(values::SendEMail::kOnError);
        } else if (entry == "WORKFLOW_TXT_WAITMODESECUREPRINTID" || entry == "WORKFLOW_PW_WAITMODEPASSWORD") {
            // The output method goes first: while the job is saved in a user box, secure printing
            // is ruled out and the print mode could not be set.
            app->Changes().UserSet<field::OutputMethod>(values::OutputMethod::kPrint);
            app->Changes().UserSet<field::WaitMode>(values::WaitMode::kSecurePrint);
        } else {
            app->Changes().UserSet<field::OutputMethod>(values::OutputMethod::kSaveInUB);
        }
        // Checked here because text typed into a disabled entry would prove nothing about what a
        // user can do. A failure names the entry and lets the test go on.
        EXPECT_TRUE(Find<wxWindow>(entry.c_str()).IsEnabled()) << entry;
    }

    kestrum::PdCcTextCtrl& Entry(const char* name) const { return Find<kestrum::PdCcTextCtrl>(name); }
    kestrum::PdCcPasswordCtrl& Password() const {
        return Find<kestrum::PdCcPasswordCtrl>("WORKFLOW_PW_WAITMODEPASSWORD");
    }
    kestrum::PdCcChoice& Choice(const char* name) const { return Find<kestrum::PdCcChoice>(name); }

    // What the user's typing leaves in the entry: the text with the caret
    // at `caret`, reported as one change.
    static void Type(kestrum::PdCcTextCtrl& entry, const wxString& typed, long caret) {
        // ChangeValue sends no event of its own, so the handler hears exactly the one sent below.
        // The caret is placed before that event because the handler works from its position when
        // it takes characters out.
        entry.ChangeValue(typed);
        entry.SetInsertionPoint(caret);
        wxCommandEvent changed(wxEVT_TEXT, entry.GetId());
        changed.SetEventObject(&entry);
        changed.SetString(typed);
        entry.GetEventHandler()->ProcessEvent(changed);
    }
    // Plain typing: the caret ends up behind the last character.
    static void Type(kestrum::PdCcTextCtrl& entry, const wxString& typed) {
        Type(entry, typed, static_cast<long>(typed.length()));
    }
    // Both entries of the password as typed, then the focus leaves them.
    void TypePassword(const wxString& typed, const wxString& confirmed) const {
        // Both entries are filled silently, so nothing is judged halfway through. The lost focus
        // of the first entry is what makes the control compare the two and store the password.
        Password().GetEntry()->ChangeValue(typed);
        Password().GetConfirmation()->ChangeValue(confirmed);
        wxFocusEvent lost(wxEVT_KILL_FOCUS, Password().GetEntry()->GetId());
        lost.SetEventObject(Password().GetEntry());
        Password().GetEntry()->GetEventHandler()->ProcessEvent(lost);
    }
    // Reads the record and not the control, since the two may differ: a text that is too short
    // stays visible but is not stored. A name not matched above the last line is taken as the file
    // name.
    std::string FieldText(const char* entry) const {
        const std::string name(entry);
        if (name == "WORKFLOW_TXT_SENDEMAILADDRESS")
            return std::string(settings::GetText<field::SendEMailAddress>(Live()));
        if (name == "WORKFLOW_TXT_WAITMODESECUREPRINTID")
            return std::string(settings::GetText<field::WaitModeSecurePrintId>(Live()));
        if (name == "WORKFLOW_TXT_OUTPUTMETHODUSERBOXNUMBER")
            return std::string(settings::GetText<field::OutputMethodUserboxNumber>(Live()));
        return std::string(settings::GetText<field::OutputMethodFileName>(Live()));
    }
};

constexpr const char* kAddress = "WORKFLOW_TXT_SENDEMAILADDRESS";
constexpr const char* kSecurePrintId = "WORKFLOW_TXT_WAITMODESECUREPRINTID";
constexpr const char* kUserBox = "WORKFLOW_TXT_OUTPUTMETHODUSERBOXNUMBER";
constexpr const char* kFileName = "WORKFLOW_TXT_OUTPUTMETHODFILENAME";

TEST_F(WorkflowPage, ListsItsNineFeaturesAsTheFlagsAsk) {
    Open();
    const std::vector<int> all{218, 219, 220, 221, 222, 223, 224, 225, 226};
    // Hides the print mode, feature 221, by its place in the record. The hidden field is left out
    // only when flags 1 and 4 are given together, which is 5; with 1 or 2 alone all nine ids are
    // listed, and with 0 or 4 alone none.
    HideField(Live().Bytes() + field::WaitMode::kOffset);
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {
        {0, {}}, {1, all}, {2, all}, {4, {}}, {5, {218, 219, 220, 222, 223, 224, 225, 226}},
    };
    for (const auto& c : cases) EXPECT_EQ(Listed(c.flags), c.ids) << "flags " << c.flags;
}

TEST_F(WorkflowPage, TheNoticeIsARadioGroupHereAndAChoiceElsewhere) {
    Open();
    std::vector<wxString> names;
    for (kestrum::PdCcRadioButton* button : Buttons("WORKFLOW_PNL_SENDEMAIL")) names.push_back(button->GetName());
    EXPECT_EQ(names, (std::vector<wxString>{"WORKFLOW_RB_SENDEMAIL_OFF", "WORKFLOW_RB_SENDEMAIL_ONERROR",
                                            "WORKFLOW_RB_SENDEMAIL_ALWAYS"}));

    // A child of the frame, which deletes it, so the test does not have to.
    auto* other = new wxPanel(frame);
    // Feature 219 is the group of three buttons on the page itself; in a foreign window the same
    // feature comes as a choice with three items.
    const FeatureControls created = page->CreateFeatureControls(219, other, nullptr);
    auto* choice = ObjectAs<kestrum::PdCcChoice>(created.control);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_GE(choice->GetMinSize().GetWidth(), 200);
    ASSERT_NE(created.label, nullptr);
    EXPECT_EQ(created.label->GetLabel(), "Send E-Mail");
    const FeatureControls address = page->CreateFeatureControls(220, other, nullptr);
    ASSERT_NE(ObjectAs<kestrum::PdCcTextCtrl>(address.control), nullptr);
    EXPECT_GE(address.control->GetMinSize().GetWidth(), 200);
    const FeatureControls password = page->CreateFeatureControls(223, other, nullptr);
    ASSERT_NE(ObjectAs<kestrum::PdCcPasswordCtrl>(password.control), nullptr);
    EXPECT_TRUE(password.binding->ObserverGiven());
    // 217 and 227 lie just outside the page's range of 218 to 226. Such ids return no control,
    // even with a null parent.
    for (int id : {0, 217, 227}) EXPECT_EQ(page->CreateFeatureControls(id, nullptr, nullptr).control, nullptr) << id;
}

// The page checks none of the buttons for a stored value past the list
// (the toolkit keeps the group's first one selected); the record keeps the
// value and the sheet hears of no change.
TEST_F(WorkflowPage, AStoredNoticeValuePastTheListIsLeftAlone) {
    // The three buttons stand for values 0 to 2, so 3 is the first value without one.
    Open([](settings::CoreData& record) { settings::Set<field::SendEMail>(record, 3); });
    EXPECT_EQ(Buttons("WORKFLOW_PNL_SENDEMAIL").size(), 3u);
    EXPECT_EQ(settings::Get<field::SendEMail>(Live()), 3);
    // Loading must not write the visible selection back, or opening the page would already alter
    // the job's settings.
    EXPECT_EQ(Sent(), 0u);
}

// Each text keeps only what its validator allows and at most its maximum
// of code points (a longer text gives way to the stored one); a refused
// character or text beeps. Only a text of at least the minimum is stored.
TEST_F(WorkflowPage, TheTextsKeepTheirCharactersAndLengths) {
    Open();
    // One code point that takes four bytes in UTF-8. Thirty of them fit and one more character is
    // refused, which shows that the limit counts code points and not bytes.
    const wxString laugh = wxString::FromUTF8("\xF0\x9F\x98\x80");
    wxString thirty;
    for (int i = 0; i < 30; ++i) thirty += laugh;
    const std::string thirtyUtf8 = thirty.utf8_string();
    // The rows run in order on the same record, so a refused text falls back to what an earlier
    // row stored: "1234567890" has ten digits and gives way to "124". An empty user box number
    // stays empty on screen while the record keeps "123456789", but an empty file name is stored,
    // as it has no minimum.
    const struct {
        const char* entry;
        wxString typed;
        wxString shown;
        std::string stored;
        bool beeped;
    } cases[] = {
        {kAddress, "a b@example.org", "ab@example.org", "ab@example.org", true},
        {kAddress, "x.y@example.org", "x.y@example.org", "x.y@example.org", false},
        {kAddress, "say\"hi\"", "sayhi", "sayhi", true},
        {kUserBox, "12", "12", "12", false},
        {kUserBox, "12a4", "124", "124", true},
        {kUserBox, "1234567890", "124", "124", true},
        {kUserBox, "123456789", "123456789", "123456789", false},
        {kUserBox, "", "", "123456789", false},
        {kSecurePrintId, "ab 12", "ab 12", "ab 12", false},
        {kSecurePrintId, "ab-12", "ab12", "ab12", true},
        {kSecurePrintId, "", "", "ab12", false},
        {kSecurePrintId, "z", "z", "z", false},
        {kSecurePrintId, "abcdefghi", "z", "z", true},
        {kFileName, "report\"1", "report1", "report1", true},
        {kFileName, thirty, thirty, thirtyUtf8, false},
        {kFileName, thirty + "x", thirty, thirtyUtf8, true},
        {kFileName, "", "", "", false},
    };
    for (const auto& c : cases) {
        // Repeated for each row because the entries need options that exclude each other: the user
        // box rows switch off what the secure print rows need.
        EnableEntry(c.entry);
        const std::uint64_t beeps = kestrum::RefusalBeepCount();
        Type(Entry(c.entry), c.typed);
        EXPECT_EQ(Entry(c.entry).GetValue(), c.shown) << c.entry << " " << c.typed;
        EXPECT_EQ(FieldText(c.entry), c.stored) << c.entry << " " << c.typed;
        // Only asks whether it beeped at all; the number of beeps for one text is left open.
        EXPECT_EQ(kestrum::RefusalBeepCount() > beeps, c.beeped) << c.entry << " " << c.typed;
    }
    // 30 characters of 4 bytes each, confirming that the text above really is longer in bytes than
    // in characters.
    EXPECT_EQ(thirtyUtf8.size(), 120u);
}

// A refused character leaves the caret behind the character before it.
TEST_F(WorkflowPage, ARefusedCharacterLeavesTheCaretInPlace) {
    Open();
    // The caret stands behind the refused character. In ab"cd it is at 3; with the quote gone the
    // text is "abcd" and the caret moves back to 2, between b and c, and does not jump to the end.
    const struct {
        const char* entry;
        const char* typed;
        long caret;
        const char* shown;
        long kept;
    } cases[] = {
        {kFileName, "ab\"cd", 3, "abcd", 2},
        {kAddress, "ab cd", 3, "abcd", 2},
        {kUserBox, "12x", 3, "12", 2},
    };
    for (const auto& c : cases) {
        EnableEntry(c.entry);
        Type(Entry(c.entry), c.typed, c.caret);
        EXPECT_EQ(Entry(c.entry).GetValue(), c.shown) << c.typed;
        EXPECT_EQ(Entry(c.entry).GetInsertionPoint(), c.kept) << c.typed;
    }
}

// Only a password of one to eight letters and digits, confirmed, is stored.
TEST_F(WorkflowPage, OnlyAValidConfirmedPasswordIsStored) {
    Open();
    EnableEntry("WORKFLOW_PW_WAITMODEPASSWORD");
    // A refused pair leaves the last valid password in the record, so "abc123" has to survive four
    // rows: empty, nine characters, a hyphen, and a confirmation that differs. "Z9" then replaces
    // it, and "abcd1234" shows that eight characters still fit.
    const struct {
        const char* typed;
        const char* confirmed;
        const char* stored;
    } cases[] = {
        {"abc123", "abc123", "abc123"},       {"", "", "abc123"},      {"abcd12345", "abcd12345", "abc123"},
        {"ab-12", "ab-12", "abc123"},         {"xyz", "xy", "abc123"}, {"Z9", "Z9", "Z9"},
        {"abcd1234", "abcd1234", "abcd1234"},
    };
    for (const auto& c : cases) {
        TypePassword(c.typed, c.confirmed);
        EXPECT_EQ(std::string(settings::GetText<field::WaitModePassword>(Live())), c.stored) << c.typed;
    }
}

// Every change of a control is one change message to the host's sheet, a
// choice's also when it picks the stored value again.
TEST_F(WorkflowPage, EachChangeIsOneChangeMessage) {
    Open();
    EnableEntry(kAddress);
    // Each row has its own check of the record, so a message sent without the value being stored
    // fails as well. The address was enabled above, which the text row needs.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool()> changed;
    } cases[] = {
        {"check box", [&] { Find<kestrum::PdCcCheckBox>("WORKFLOW_CHK_TANDEM").SetValueNotify(true, true); },
         [&] { return settings::Get<field::Tandem>(Live()) == values::Tandem::kTrue; }},
        {"radio button", [&] { Buttons("WORKFLOW_PNL_SENDEMAIL")[2]->SetValueNotify(true, true); },
         [&] { return settings::Get<field::SendEMail>(Live()) == values::SendEMail::kAlways; }},
        {"choice", [&] { Choice("WORKFLOW_CH_WAITMODE").SetSelectionNotify(values::WaitMode::kHoldPrint, true); },
         [&] { return settings::Get<field::WaitMode>(Live()) == values::WaitMode::kHoldPrint; }},
        {"same choice again",
         [&] { Choice("WORKFLOW_CH_WAITMODE").SetSelectionNotify(values::WaitMode::kHoldPrint, true); },
         [&] { return settings::Get<field::WaitMode>(Live()) == values::WaitMode::kHoldPrint; }},
        {"text", [&] { Type(Entry(kAddress), "ops@example.org"); },
         [&] { return FieldText(kAddress) == "ops@example.org"; }},
    };
    for (const auto& c : cases) {
        // Taken anew for each row; the messages caused by EnableEntry and by earlier rows do not
        // count.
        const std::size_t sent = Sent();
        c.change();
        EXPECT_TRUE(c.changed()) << c.what;
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
    // A text differs from a choice here: typing the stored address again sends nothing, while
    // picking the stored print mode again does.
    const std::size_t sent = Sent();
    Type(Entry(kAddress), "ops@example.org");
    EXPECT_EQ(Sent(), sent) << "an unchanged text is no change";
}

TEST_F(WorkflowPage, APickOfADisabledPrintModeChangesNothing) {
    Open();
    // Sets the print mode to secure print, the value the refused pick must fall back to.
    EnableEntry(kSecurePrintId);
    kestrum::PdCcChoice& choice = Choice("WORKFLOW_CH_WAITMODE");
    choice.DisableItem(values::WaitMode::kWait);
    const std::size_t sent = Sent();
    // Calls the toolkit's base class directly to put the disabled item on show, as a pick in the
    // list would, before the control's own handling has a say. Its own notification must then turn
    // the pick down and show the stored mode again.
    choice.wxOwnerDrawnComboBox::SetSelection(choice.FindItemByKey(values::WaitMode::kWait));
    // The position of an item need not equal its value, so it is looked up by key.
    choice.SetSelectionNotify(choice.FindItemByKey(values::WaitMode::kWait), true);
    EXPECT_EQ(settings::Get<field::WaitMode>(Live()), values::WaitMode::kSecurePrint);
    EXPECT_EQ(choice.GetSelection(), choice.FindItemByKey(values::WaitMode::kSecurePrint));
    EXPECT_EQ(Sent(), sent);
}

// The address, the secure-print entries and the user box entries are
// enabled only by the values that use them.
TEST_F(WorkflowPage, TheDependentEntriesFollowTheirOption) {
    Open();
    auto enabled = [this](const char* name) { return Find<wxWindow>(name).IsEnabled(); };
    // Driven through the buttons and not the record, so the whole way from a click to the enabled
    // state is covered.
    const struct {
        const char* what;
        std::function<void()> set;
        std::vector<const char*> entries;
        bool enabled;
    } cases[] = {
        {"no notice", [&] { Buttons("WORKFLOW_PNL_SENDEMAIL")[0]->SetValueNotify(true, true); }, {kAddress}, false},
        {"notice on error",
         [&] { Buttons("WORKFLOW_PNL_SENDEMAIL")[1]->SetValueNotify(true, true); },
         {kAddress},
         true},
        {"always a notice",
         [&] { Buttons("WORKFLOW_PNL_SENDEMAIL")[2]->SetValueNotify(true, true); },
         {kAddress},
         true},
    };
    for (const auto& c : cases) {
        c.set();
        for (const char* entry : c.entries) EXPECT_EQ(enabled(entry), c.enabled) << c.what << " " << entry;
        // The label has to follow its entry, or a greyed entry would stand beside a label that
        // looks active.
        EXPECT_EQ(Find<wxWindow>("WORKFLOW_LBL_SENDEMAILADDRESS").IsEnabled(), c.enabled) << c.what;
    }
    const std::vector<const char*> secure{kSecurePrintId, "WORKFLOW_PW_WAITMODEPASSWORD"};
    // Goes through each print mode up to the count, so a mode added later is checked too and
    // expected to keep the two entries closed.
    for (std::uint8_t mode = 0; mode < values::WaitMode::kCount; ++mode) {
        // Set again in each round, so that no output method stands in the way of the next mode.
        app->Changes().UserSet<field::OutputMethod>(values::OutputMethod::kPrint);
        Choice("WORKFLOW_CH_WAITMODE").SetSelectionNotify(Choice("WORKFLOW_CH_WAITMODE").FindItemByKey(mode), true);
        // Ends the test if the pick was not taken; otherwise the enabled states would be judged
        // for a mode that is not set.
        ASSERT_EQ(settings::Get<field::WaitMode>(Live()), mode);
        for (const char* entry : secure)
            EXPECT_EQ(enabled(entry), mode == values::WaitMode::kSecurePrint) << int{mode} << " " << entry;
    }
    const std::vector<const char*> userBox{kUserBox, kFileName};
    for (std::uint8_t method = 0; method < values::OutputMethod::kCount; ++method) {
        // The print mode is cleared first because the loop above may leave one behind that
        // conflicts with saving in a user box.
        app->Changes().UserSet<field::WaitMode>(values::WaitMode::kNone);
        Choice("WORKFLOW_CH_OUTPUTMETHOD")
            .SetSelectionNotify(Choice("WORKFLOW_CH_OUTPUTMETHOD").FindItemByKey(method), true);
        ASSERT_EQ(settings::Get<field::OutputMethod>(Live()), method);
        // Two of the methods save in a user box, one of them printing as well; both need the box
        // number and the file name.
        const bool saved = method == values::OutputMethod::kSaveInUB || method == values::OutputMethod::kSaveInUBAndP;
        for (const char* entry : userBox) EXPECT_EQ(enabled(entry), saved) << int{method} << " " << entry;
    }
}

TEST_F(WorkflowPage, DrawsItsControls) {
    Open();
    EnableEntry(kAddress);
    // The notice and the output method are separate options, so the address stays enabled. This
    // one call opens the file name too, which lets all three texts be filled for the picture.
    EnableEntry(kUserBox);
    Type(Entry(kAddress), "operator@example.org");
    Type(Entry(kUserBox), "42");
    Type(Entry(kFileName), "quarterly report");
    EXPECT_EQ(Find<wxWindow>("WORKFLOW_GRP_WORKFLOW").GetLabel(), Text(text::L10N_WORKFLOW_GRP_WORKFLOW));
    EXPECT_EQ(Find<wxWindow>("WORKFLOW_LBL_WAITMODE").GetLabel(), "Print Mode");
    EXPECT_EQ(Find<wxWindow>("WORKFLOW_CHK_TANDEM").GetLabel(), "Tandem Mode");
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "workflow_panel.png"));
}

}  // namespace
