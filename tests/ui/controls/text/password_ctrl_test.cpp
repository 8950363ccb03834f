/*
 * Drives a DwCcPasswordCtrl loaded from XRC through typing, confirming, leaving and disabling. The
 * fixture settles the control on the text "secret"; Type then edits an entry, and LeaveEntry sends
 * the focus loss that ends the editing. The tests compare what the entries show, what GetText
 * returns and the flags of GetInputState. A typed text counts in GetText once the confirmation
 * matches, or at once when no confirmation is used.
 */
#include "ui/controls/text/password_ctrl.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/app/bindings/control_events.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"

namespace {

using kestrum::DwCcPasswordCtrl;
using testing_support::ControlFrame;
using testing_support::EventCounter;

constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="PasswordPanel">
    <object class="wxBoxSizer">
      <object class="sizeritem">
        <object class="DwCcPasswordCtrl" name="ACCESS_CODE"><size>300,-1</size></object>
      </object>
    </object>
  </object>
</resource>
)";

class PasswordCtrl : public ControlFrame {
protected:
    PasswordCtrl() {
        loaded = LoadXrcPanel("XRC/password_ctrl_test", kDocument, "PasswordPanel");
        control = wxDynamicCast(loaded->FindWindow("ACCESS_CODE"), DwCcPasswordCtrl);
        // The cast gives null when XRC made another class, so each test asserts control before
        // using it.
        if (control != nullptr) control->SetText("secret");
    }

    // The user's edit of an entry: the native control reports it.
    static void Type(wxTextCtrl* entry, const wxString& text) { entry->SetValue(text); }

    // Hands the focus loss straight to the entry's handlers, so the test needs no real focus and
    // sees the result on return.
    static void LeaveEntry(wxWindow* entry) {
        wxFocusEvent lost(wxEVT_KILL_FOCUS, entry->GetId());
        lost.SetEventObject(entry);
        entry->GetEventHandler()->ProcessEvent(lost);
    }

    bool ConfirmationShown() const { return control->GetConfirmation()->IsShown(); }

    wxPanel* loaded = nullptr;
    DwCcPasswordCtrl* control = nullptr;
};

TEST_F(PasswordCtrl, IsCreatedSettledFromItsXrcClass) {
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetInputState(), kestrum::kPasswordEntryShown);
    EXPECT_EQ(control->GetText(), "secret");
    EXPECT_TRUE(control->GetEntry()->HasFlag(wxTE_PASSWORD));
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_FALSE(control->GetLabelWindow()->IsShown());
}

// Laid out at its least width, settled and while the confirmation shows,
// each shown entry is wide enough for eight masked characters, or for its
// maximum length when that is less, and stays inside the panel.
TEST_F(PasswordCtrl, AtItsLeastWidthEachShownEntryShowsWhatIsTyped) {
    ASSERT_NE(control, nullptr);
    control->GetLabelWindow()->SetLabel("Reenter");
    auto masked = [](wxTextCtrl* entry, int characters) {
        // The width an entry needs for that many bullets, its borders included.
        return entry->GetSizeFromText(wxString(wxUniChar(0x25CF), characters)).GetWidth();
    };
    auto layOutAtLeastWidth = [this] {
        // The least width is read anew on each call, as the limit or the confirmation coming into
        // view may have changed it.
        control->SetSize(control->GetMinSize().GetWidth(), control->GetSize().GetHeight());
        control->Layout();
    };
    // Each maximum is paired with the smaller of itself and 8: 64 still asks for room for 8
    // characters, 3 for only 3.
    const std::pair<std::uint32_t, int> cases[] = {{kestrum::kNoLengthLimit, 8}, {64, 8}, {8, 8}, {3, 3}};
    for (const auto& [maximum, characters] : cases) {
        SCOPED_TRACE(maximum);
        control->SetMaxLength(maximum);
        layOutAtLeastWidth();
        EXPECT_GE(control->GetEntry()->GetSize().GetWidth(), masked(control->GetEntry(), characters));
        Type(control->GetEntry(), "ab");
        ASSERT_TRUE(ConfirmationShown());
        layOutAtLeastWidth();
        for (wxTextCtrl* entry :
             {static_cast<wxTextCtrl*>(control->GetEntry()), static_cast<wxTextCtrl*>(control->GetConfirmation())}) {
            EXPECT_GE(entry->GetSize().GetWidth(), masked(entry, characters));
            EXPECT_LE(entry->GetRect().GetRight(), control->GetClientSize().GetWidth());
        }
        // Each pass types the same "ab", so the text first goes back to "secret" to make that a
        // change again.
        control->SetText("secret");
        control->CommitIfValid(false);
    }
    // Typed once, the secret needs no more room than with its confirmation.
    control->SetMaxLength(kestrum::kNoLengthLimit);
    const int confirmed = control->GetMinSize().GetWidth();
    control->SetConfirmationUsed(false);
    EXPECT_LE(control->GetMinSize().GetWidth(), confirmed);
    EXPECT_GE(control->GetMinSize().GetWidth(), masked(control->GetEntry(), 8));
}

TEST_F(PasswordCtrl, SettingTheShownTextReportsNothing) {
    ASSERT_NE(control, nullptr);
    EventCounter<wxCommandEvent> changes(control, kestrum::EVT_DWCC_PASSWORD_CHANGED);
    control->SetText("secret");
    EXPECT_EQ(changes.count, 0);
    control->SetText("other");
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.lastObject, control);
}

TEST_F(PasswordCtrl, ANewTextAsksForConfirmationAndCommitsOnlyWhenConfirmed) {
    ASSERT_NE(control, nullptr);
    EventCounter<wxCommandEvent> changes(control, kestrum::EVT_DWCC_PASSWORD_CHANGED);
    Type(control->GetEntry(), "fresh");
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_TRUE(control->GetLabelWindow()->IsShown());
    EXPECT_EQ(control->GetConfirmation()->GetValue(), "");
    EXPECT_EQ(control->GetConfirmation()->GetBackgroundColour(), *wxRED);
    EXPECT_EQ(control->GetInputState(),
              kestrum::kPasswordEntryShown | kestrum::kPasswordConfirmationDiffers | kestrum::kPasswordChanged);
    EXPECT_EQ(changes.count, 1);

    // Leaving the entry must not commit: the confirmation is still empty, so GetText keeps the old
    // text and the confirmation stays in view.
    LeaveEntry(control->GetEntry());
    EXPECT_EQ(control->GetText(), "secret");
    EXPECT_TRUE(ConfirmationShown());

    // The match alone makes the new text count; the focus loss after it hides the confirmation and
    // clears the changed flag.
    Type(control->GetConfirmation(), "fresh");
    EXPECT_EQ(control->GetText(), "fresh");
    LeaveEntry(control->GetConfirmation());
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_EQ(control->GetInputState(), kestrum::kPasswordEntryShown);
    EXPECT_EQ(control->GetText(), "fresh");
}

TEST_F(PasswordCtrl, WithoutConfirmationTheTextIsTypedOnce) {
    ASSERT_NE(control, nullptr);
    control->SetConfirmationUsed(false);
    Type(control->GetEntry(), "fresh");
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_FALSE(control->GetLabelWindow()->IsShown());
    EXPECT_TRUE(control->IsInputValid());
    EXPECT_EQ(control->GetInputState(), kestrum::kPasswordEntryShown | kestrum::kPasswordChanged);
    EXPECT_EQ(control->GetText(), "fresh");
    LeaveEntry(control->GetEntry());
    EXPECT_EQ(control->GetInputState(), kestrum::kPasswordEntryShown);

    control->SetConfirmationUsed(true);
    Type(control->GetEntry(), "again");
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_FALSE(control->IsInputValid());
    // The text committed above is now the old one that an unconfirmed edit leaves in force.
    EXPECT_EQ(control->GetText(), "fresh");
}

TEST_F(PasswordCtrl, DisablingDiscardsTheTyping) {
    ASSERT_NE(control, nullptr);
    Type(control->GetEntry(), "fresh");
    control->Enable(false);
    EXPECT_EQ(control->GetEntry()->GetValue(), "secret");
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_EQ(control->GetText(), "secret");
}

TEST_F(PasswordCtrl, LengthsCountUtf16UnitsAndShowRedOutOfRange) {
    ASSERT_NE(control, nullptr);
    control->SetMinLength(2);
    control->SetMaxLength(3);
    // The emoji takes two UTF-16 units: "ab" with it is 4, over the maximum, and "a" with it is 3.
    // Counted in code points both would fit.
    EXPECT_FALSE(control->SetTextChecked(wxString::FromUTF8("ab\U0001F600")));
    EXPECT_TRUE(control->SetTextChecked(wxString::FromUTF8("a\U0001F600")));
    Type(control->GetEntry(), "x");
    EXPECT_EQ(control->GetEntry()->GetBackgroundColour(), *wxRED);
    EXPECT_NE(control->GetInputState() & kestrum::kPasswordLengthOutOfRange, 0);
}

TEST_F(PasswordCtrl, RefusedCharactersAreTakenOutWithABeep) {
    ASSERT_NE(control, nullptr);
    control->SetValidator(*kestrum::GetSharedTextValidator(0));
    // The count belongs to no single control, so only its growth is compared.
    const std::uint64_t beeps = kestrum::RefusalBeepCount();
    Type(control->GetEntry(), "a\"b");
    EXPECT_EQ(control->GetEntry()->GetValue(), "ab");
    EXPECT_EQ(kestrum::RefusalBeepCount(), beeps + 1);
}

TEST_F(PasswordCtrl, OnlyTheEntrysTextChangeTravelsOn) {
    ASSERT_NE(control, nullptr);
    EventCounter<wxCommandEvent> above(loaded, wxEVT_TEXT);
    // wxEVT_KILL_FOCUS itself does not climb to parents, so the panel learns of the focus loss by
    // this command event.
    EventCounter<wxCommandEvent> focus(loaded, wxEVT_COMMAND_KILL_FOCUS);
    Type(control->GetEntry(), "fresh");
    EXPECT_EQ(above.count, 1);
    // The confirmation's own text event must stop inside the control, or the panel would take the
    // retyping for another edit.
    Type(control->GetConfirmation(), "fre");
    EXPECT_EQ(above.count, 1);
    LeaveEntry(control->GetConfirmation());
    EXPECT_EQ(focus.count, 1);
}

}  // namespace
