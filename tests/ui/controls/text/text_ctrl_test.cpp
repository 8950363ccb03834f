/*
 * Checks a text control that limits the length of its text, filters what is pasted and shows red
 * when the text is too short. The fixture loads it from XRC with the text "ab", beside a caption
 * that a test can link to it. Keys and pastes are sent as events, and the tests compare the
 * resulting text, the count of refusal beeps and the text events reported.
 */
#include "ui/controls/text/text_ctrl.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"

namespace {

using kestrum::DwCcTextCtrl;
using kestrum::RefusalBeepCount;
using testing_support::ControlFrame;
using testing_support::EventCounter;
using testing_support::TypeCharacter;

// The subclass attribute makes XRC create a DwCcTextCtrl by its run-time class name while the
// wxTextCtrl handler still sets it up.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="TextPanel">
    <object class="wxBoxSizer">
      <object class="sizeritem">
        <object class="wxStaticText" name="CAPTION"><label>Account</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxTextCtrl" name="ACCOUNT" subclass="DwCcTextCtrl"><value>ab</value></object>
      </object>
    </object>
  </object>
</resource>
)";

class TextCtrl : public ControlFrame {
protected:
    TextCtrl() {
        wxPanel* loaded = LoadXrcPanel("XRC/text_ctrl_test", kDocument, "TextPanel");
        text = wxDynamicCast(loaded->FindWindow("ACCOUNT"), DwCcTextCtrl);
        caption = loaded->FindWindow("CAPTION");
    }

    // The clipboard takes ownership of the data object. A failed ASSERT_TRUE leaves only this
    // helper, so the calling test goes on.
    static void PutOnClipboard(const wxString& clip) {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(clip));
        wxTheClipboard->Close();
    }

    void Paste() {
        wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, text->GetId());
        paste.SetEventObject(text);
        text->GetEventHandler()->ProcessEvent(paste);
    }

    DwCcTextCtrl* text = nullptr;
    wxWindow* caption = nullptr;
};

TEST_F(TextCtrl, IsCreatedFromItsSubclassNameWithoutLimits) {
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "ab");
    EXPECT_EQ(text->GetMinLength(), 0u);
    EXPECT_EQ(text->GetMaxLength(), kestrum::kNoLengthLimit);
}

TEST_F(TextCtrl, ATooShortTextShowsRedWhileEnabled) {
    ASSERT_NE(text, nullptr);
    text->SetLinkedWindow(caption);
    text->SetMinLength(1);
    text->ChangeValue(wxString());
    // White is asked for while the text is too short: red keeps showing, and white appears only
    // once the text is long enough and the control enabled.
    text->SetBackgroundColour(*wxWHITE);
    EXPECT_EQ(text->GetBackgroundColour(), *wxRED);
    text->Enable(false);
    EXPECT_EQ(text->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_FALSE(caption->IsEnabled());
    text->ChangeValue("x");
    text->Enable(true);
    EXPECT_EQ(text->GetBackgroundColour(), *wxWHITE);
    text->Show(false);
    EXPECT_FALSE(caption->IsShown());
}

TEST_F(TextCtrl, TheLimitsKeepTheMinimumBelowTheMaximum) {
    ASSERT_NE(text, nullptr);
    text->SetMinLength(4);
    text->SetMaxLength(2);
    // A maximum of 2 below the minimum of 4 is raised to 4; in turn the minimum of 9 is lowered to
    // the maximum of 6.
    EXPECT_EQ(text->GetMaxLength(), 4u);
    text->SetMaxLength(6);
    text->SetMinLength(9);
    EXPECT_EQ(text->GetMinLength(), 6u);
}

TEST_F(TextCtrl, TypingStopsAtTheMaximumUnlessASelectionIsReplaced) {
    ASSERT_NE(text, nullptr);
    text->SetMaxLength(2);
    text->SetInsertionPointEnd();
    const std::uint64_t beeps = RefusalBeepCount();
    // The text is full, so the key is taken and answered with a beep; a caret key, or a key that
    // replaces a selection, passes.
    EXPECT_TRUE(TypeCharacter(text, 'c'));
    EXPECT_EQ(RefusalBeepCount(), beeps + 1);
    EXPECT_FALSE(testing_support::SendChar(text, WXK_LEFT, WXK_NONE));
    text->SetSelection(0, 1);
    EXPECT_FALSE(TypeCharacter(text, 'c'));
    EXPECT_EQ(RefusalBeepCount(), beeps + 1);
}

TEST_F(TextCtrl, APasteInsertsOnlyWhatFitsAndReportsOnce) {
    ASSERT_NE(text, nullptr);
    EventCounter<wxCommandEvent> changes(text, wxEVT_TEXT);
    text->SetMaxLength(5);
    text->SetInsertionPoint(1);
    // The room is 5 - 2 = 3, so 123 goes in after the a and the caret ends at 1 + 3 = 4.
    PutOnClipboard("123456");
    Paste();
    EXPECT_EQ(text->GetValue(), "a123b");
    EXPECT_EQ(text->GetInsertionPoint(), 4);
    EXPECT_EQ(changes.count, 1);
}

TEST_F(TextCtrl, APasteWithoutRoomBeepsAndStillRemovesTheSelection) {
    ASSERT_NE(text, nullptr);
    // The text is set before the limit so that it is too long. Without the selected a, bcde still
    // exceeds 3: nothing of xyz goes in, and the rest is cut to bcd.
    text->SetText("abcde", false);
    text->SetMaxLength(3);
    text->SetSelection(0, 1);
    PutOnClipboard("xyz");
    const std::uint64_t beeps = RefusalBeepCount();
    Paste();
    EXPECT_EQ(RefusalBeepCount(), beeps + 1);
    EXPECT_EQ(text->GetValue(), "bcd");
}

TEST_F(TextCtrl, APasteIsFilteredByTheValidator) {
    ASSERT_NE(text, nullptr);
    text->SetValidator(*kestrum::GetSharedTextValidator(10));
    text->SetInsertionPointEnd();
    PutOnClipboard(wxString::FromUTF8("1a\uFF12"));
    Paste();
    // Only the pasted part is filtered: ab stays although kind 10 refuses letters.
    EXPECT_EQ(text->GetValue(), "ab12");
}

TEST_F(TextCtrl, LengthsCountCodePoints) {
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(kestrum::CodePointLength(wxString::FromUTF8("a\U0001F600")), 2u);
    text->SetMaxLength(2);
    EXPECT_TRUE(text->SetTextChecked(wxString::FromUTF8("a\U0001F600")));
    // False also means no change: the same text fits but is already there. "abc" is refused for
    // its 3 code points.
    EXPECT_FALSE(text->SetTextChecked(wxString::FromUTF8("a\U0001F600")));
    EXPECT_FALSE(text->SetTextChecked("abc"));
}

TEST_F(TextCtrl, SetTextReportsTheChangeOnlyWhenAsked) {
    ASSERT_NE(text, nullptr);
    EventCounter<wxCommandEvent> changes(text, wxEVT_TEXT);
    text->SetText("one", false);
    EXPECT_EQ(changes.count, 0);
    text->SetText("two", true);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.lastObject, text);
    EXPECT_EQ(text->GetValue(), "two");
}

}  // namespace
