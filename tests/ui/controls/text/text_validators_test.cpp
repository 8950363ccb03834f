/*
 * Feeds key, paste and validation events to wx text entries and checks which of them the shared
 * text validators let through. Each test fetches a prototype by its kind number, hangs it on an
 * entry and reads the answer from whether the event was consumed. The refusal beep counter is
 * shared by the whole process, so tests take its value first and compare differences. The last
 * test calls the filter functions directly, without a window or an event.
 */
#include "ui/controls/text/text_validators.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/text/refusal_beep.h"

namespace {

using kestrum::GetSharedTextValidator;
using kestrum::RefusalBeepCount;
using testing_support::ControlFrame;
using testing_support::SendChar;
using testing_support::TypeCharacter;

class TextValidators : public ControlFrame {
protected:
    wxTextCtrl* Entry(int kind, long style = 0) {
        auto* entry = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
        // SetValidator stores a clone, so the entry owns its own validator and the shared
        // prototype outlives it unchanged.
        entry->SetValidator(*GetSharedTextValidator(kind));
        return entry;
    }

    static void PutOnClipboard(const wxString& text) {
        ASSERT_TRUE(wxTheClipboard->Open());
        // The clipboard takes over the data object, so it is not deleted here, and SetData needs
        // the clipboard to be open already.
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }

    // True when the paste was refused (swallowed before the native paste).
    static bool PasteRefused(wxTextCtrl* entry) {
        wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, entry->GetId());
        paste.SetEventObject(entry);
        return entry->GetEventHandler()->ProcessEvent(paste);
    }
};

TEST_F(TextValidators, TypedCharactersOutsideTheSetAreSwallowedWithABeep) {
    wxTextCtrl* digits = Entry(10);
    const std::uint64_t beeps = RefusalBeepCount();
    EXPECT_FALSE(TypeCharacter(digits, '7'));
    // U+FF11 is the fullwidth digit one: kind 10 takes it like an ASCII digit, while the ideograph
    // U+4E2D below is refused.
    EXPECT_FALSE(TypeCharacter(digits, 0xFF11));
    EXPECT_EQ(RefusalBeepCount(), beeps);
    EXPECT_TRUE(TypeCharacter(digits, 'a'));
    EXPECT_TRUE(TypeCharacter(digits, 0x4E2D));
    EXPECT_EQ(RefusalBeepCount(), beeps + 2);
}

TEST_F(TextValidators, KeysThatTypeNothingAreNeverRefused) {
    wxTextCtrl* digits = Entry(10);
    const std::uint64_t beeps = RefusalBeepCount();
    const int keys[] = {WXK_LEFT, WXK_HOME, WXK_F5, WXK_DELETE, WXK_BACK, WXK_TAB, WXK_RETURN, 22};
    // Codes below the space (32) are sent with themselves as the character, the larger key codes
    // with WXK_NONE. WXK_DELETE is 127 and so goes out without a character here; the line after
    // the loop sends it again with one.
    for (int key : keys) EXPECT_FALSE(SendChar(digits, key, key < WXK_SPACE ? key : WXK_NONE)) << key;
    EXPECT_FALSE(SendChar(digits, WXK_DELETE, WXK_DELETE));
    EXPECT_EQ(RefusalBeepCount(), beeps);
}

TEST_F(TextValidators, KindTwoRefusesACharacterAboveTheBasicPlaneWithOneBeep) {
    wxTextCtrl* names = Entry(2);
    const std::uint64_t beeps = RefusalBeepCount();
    EXPECT_TRUE(TypeCharacter(names, 0x1F600));
    EXPECT_EQ(RefusalBeepCount(), beeps + 1);
    EXPECT_TRUE(TypeCharacter(names, '|'));
    EXPECT_FALSE(TypeCharacter(names, 0x00E9));
    EXPECT_FALSE(TypeCharacter(Entry(0), 0x1F600));
}

TEST_F(TextValidators, PastesAreRefusedByWhatTheFilterWouldTakeOut) {
    wxTextCtrl* masked = Entry(0, wxTE_PASSWORD);
    wxTextCtrl* plain = Entry(0);
    const std::uint64_t beeps = RefusalBeepCount();
    PutOnClipboard("pass\"word");
    EXPECT_TRUE(PasteRefused(masked));
    EXPECT_EQ(RefusalBeepCount(), beeps + 1);
    EXPECT_FALSE(PasteRefused(plain));
    // One usable character is enough for the plain entry: pass"word goes in, but two quotes leave
    // nothing after filtering and are refused. The masked entry already refuses when a single
    // character would be lost, since the user could not see the difference.
    PutOnClipboard("\"\"");
    EXPECT_TRUE(PasteRefused(plain));
    PutOnClipboard("password");
    EXPECT_FALSE(PasteRefused(masked));
    EXPECT_EQ(RefusalBeepCount(), beeps + 2);
}

TEST_F(TextValidators, ValidateAcceptsADisabledWindowWhateverItsText) {
    wxTextCtrl* digits = Entry(10);
    digits->ChangeValue("12a");
    EXPECT_FALSE(digits->GetValidator()->Validate(panel));
    digits->ChangeValue(wxString::FromUTF8("\uFF11\uFF12"));
    EXPECT_TRUE(digits->GetValidator()->Validate(panel));
    // The refused text is put back first, so that only the disabling can explain why it now
    // passes.
    digits->ChangeValue("12a");
    digits->Disable();
    EXPECT_TRUE(digits->GetValidator()->Validate(panel));
    auto* label = new wxStaticText(panel, wxID_ANY, "a\"b");
    label->SetValidator(*GetSharedTextValidator(0));
    EXPECT_FALSE(label->GetValidator()->Validate(panel));
}

// A window initialised or confirmed with its children's validators finds
// nothing to refuse: the validators hold no data of their own.
TEST_F(TextValidators, LeaveTheTransfersOfTheirWindowToTheWindow) {
    for (const int kind : {0, 3, 6, 14}) {
        wxTextCtrl* entry = Entry(kind);
        entry->ChangeValue("Account");
        EXPECT_TRUE(panel->TransferDataToWindow()) << kind;
        EXPECT_TRUE(panel->TransferDataFromWindow()) << kind;
        EXPECT_EQ(entry->GetValue(), "Account") << kind;
        // The panel's transfers visit all its children, so the entry goes before the next kind is
        // tried.
        entry->Destroy();
    }
}

TEST_F(TextValidators, TheSharedKindsAreOnePrototypeEachAndFilterWholeTexts) {
    EXPECT_EQ(GetSharedTextValidator(3), GetSharedTextValidator(3));
    EXPECT_EQ(GetSharedTextValidator(15), GetSharedTextValidator(-1));
    EXPECT_NE(GetSharedTextValidator(14), GetSharedTextValidator(15));
    EXPECT_STREQ(GetSharedTextValidator(2)->GetClassInfo()->GetClassName(), L"DwExtendedTextValidator");
    EXPECT_EQ(kestrum::FilterTextWithValidator(wxString::FromUTF8("a\"b\U0001F600"), GetSharedTextValidator(2)), "ab");
    EXPECT_EQ(kestrum::FilterTextWithValidator("a\"b", GetSharedTextValidator(14)), "a\"b");
    EXPECT_EQ(kestrum::FilterTextWithValidator("a\"b", &wxDefaultValidator), "a\"b");
    EXPECT_EQ(kestrum::FilterTextWithValidator("a\"b", nullptr), "a\"b");
    // The bytes EF BC 92 are U+FF12, the fullwidth two. The expected "12" is plain ASCII, so the
    // filter folds the digit as well as dropping the x.
    EXPECT_EQ(kestrum::FilterUtf8TextWithValidator("1\xEF\xBC\x92x", GetSharedTextValidator(10)), "12");
    EXPECT_EQ(kestrum::FilterUtf8TextWithValidator(nullptr, GetSharedTextValidator(10)), "");
    // The byte FF cannot occur in UTF-8, and the whole text is given up: the valid "a" before it
    // does not survive either.
    EXPECT_EQ(kestrum::FilterUtf8StringWithValidator("a\xFF", GetSharedTextValidator(14)), "");
}

}  // namespace
