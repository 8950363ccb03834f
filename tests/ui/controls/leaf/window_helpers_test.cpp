/*
 * Checks helper functions for windows and sizers: changes applied only where the state differs,
 * content hidden and searched through nested windows, positions, fonts, the clipboard, and a text
 * comparison. Apart from that comparison, which needs no window, the tests build their controls on
 * the panel of a ControlFrame. Several helpers tell by their return value whether they changed or
 * found something, so the tests check that result along with the state of the window, and also
 * pass null.
 */
#include "ui/controls/leaf/window_helpers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "tests/ui/controls/control_test_support.h"

namespace {

using testing_support::ControlFrame;

class WindowHelpers : public ControlFrame {};

TEST_F(WindowHelpers, ChangeStateOnlyWhenItDiffers) {
    auto* button = new wxButton(panel, wxID_ANY, "One");
    // A new button is already shown, so this call has nothing to do and returns false. True means
    // that the state was really changed.
    EXPECT_FALSE(kestrum::ShowWindowIfChanged(button, true));
    EXPECT_TRUE(kestrum::ShowWindowIfChanged(button, false));
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(kestrum::EnableWindowIfChanged(button, false));
    EXPECT_FALSE(kestrum::EnableWindowIfChanged(button, false));
    EXPECT_FALSE(kestrum::SetLabelIfChanged(button, "One"));
    EXPECT_TRUE(kestrum::SetLabelIfChanged(button, "Two"));
    EXPECT_EQ(button->GetLabel(), "Two");
    // Null counts as nothing changed and returns false, the same answer as for a window already in
    // the wanted state.
    EXPECT_FALSE(kestrum::ShowWindowIfChanged(nullptr, true));
    EXPECT_FALSE(kestrum::SetLabelIfChanged(nullptr, "x"));
    EXPECT_FALSE(kestrum::RelayoutWindow(nullptr));
}

TEST_F(WindowHelpers, AButtonOfAFixedWidthWidensForALongerLabelAndReturnsForAShortOne) {
    auto* button = new wxButton(panel, wxID_ANY, "Size", wxDefaultPosition, wxSize(112, -1));
    // wxWidgets keeps a size given at creation as the minimum size. The rest of the test depends
    // on it, hence the fatal check.
    ASSERT_EQ(button->GetMinSize().x, 112);

    kestrum::SetLabelIfChanged(button, "Benutzerdefiniertes Format...");
    const int needed = button->GetBestSize().x;
    ASSERT_GT(needed, 112);
    EXPECT_EQ(button->GetEffectiveMinSize().x, needed);

    kestrum::SetLabelIfChanged(button, "Custom");
    // The width given at creation remains the lower limit: the helper must not let the widened
    // size become the new minimum, or the button would stay wide for good.
    EXPECT_EQ(button->GetEffectiveMinSize().x, 112);

    // Created without a width, so the helper must not pin one: the minimum stays unset and the
    // best size goes on following the label.
    auto* free = new wxButton(panel, wxID_ANY, "Free");
    kestrum::SetLabelIfChanged(free, "A label much longer than the first");
    EXPECT_EQ(free->GetMinSize().x, wxDefaultCoord);
    EXPECT_EQ(free->GetEffectiveMinSize().x, free->GetBestSize().x);
}

TEST_F(WindowHelpers, SizerContentIsHiddenOnlyWhenNothingInsideIsShown) {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new wxStaticText(panel, wxID_ANY, "label");
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, "box");
    // The button is a child of the static box, not of the panel, so the helpers have to go through
    // both the nested sizer and the box window to reach it.
    auto* boxed = new wxButton(box->GetStaticBox(), wxID_ANY, "in box");
    box->Add(boxed);
    inner->Add(text);
    outer->Add(inner);
    outer->Add(box);
    panel->SetSizer(outer);
    EXPECT_FALSE(kestrum::IsSizerContentHidden(outer, false));
    EXPECT_FALSE(kestrum::RelayoutWindow(panel));

    kestrum::ShowSizerItems(inner, false);
    EXPECT_FALSE(text->IsShown());
    EXPECT_TRUE(kestrum::IsSizerContentHidden(inner, true));
    // The outer sizer still holds the visible static box; it counts as hidden only once that
    // branch is hidden as well.
    EXPECT_FALSE(kestrum::IsSizerContentHidden(outer, true));
    kestrum::ShowSizerItems(box, false);
    EXPECT_FALSE(box->GetStaticBox()->IsShown());
    EXPECT_FALSE(boxed->IsShown());
    EXPECT_TRUE(kestrum::IsSizerContentHidden(outer, true));
    EXPECT_TRUE(kestrum::AreAllChildrenHidden(panel, true));
    kestrum::ShowSizerItems(inner, true);
    EXPECT_FALSE(kestrum::AreAllChildrenHidden(panel, false));
    // A null sizer is not reported as hidden.
    EXPECT_FALSE(kestrum::IsSizerContentHidden(nullptr, true));
}

TEST_F(WindowHelpers, FindsWindowsByNameAndClassDepthFirst) {
    auto* inner = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "target");
    auto* text = new wxStaticText(inner, wxID_ANY, "a", wxDefaultPosition, wxDefaultSize, 0, "target");
    auto* button =
        new wxButton(panel, wxID_ANY, "b", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "target");
    // The panel named "target" is met before the text inside it. A match by name with the wrong
    // class must not end the search, nor keep it from going on into the children.
    EXPECT_EQ(kestrum::FindWindowByNameAndClass(panel, "target", wxCLASSINFO(wxStaticText)), text);
    EXPECT_EQ(kestrum::FindWindowByNameAndClass(panel, "target", wxCLASSINFO(wxButton)), button);
    EXPECT_EQ(kestrum::FindWindowByNameAndClass(panel, "target", wxCLASSINFO(wxPanel)), inner);
    // The window the search starts from is a candidate itself, and a null class accepts a window
    // of whatever class.
    EXPECT_EQ(kestrum::FindWindowByNameAndClass(inner, "target", nullptr), inner);
    EXPECT_NE(kestrum::FindWindowByNameAndClass(panel, "target", nullptr), nullptr);
    EXPECT_EQ(kestrum::FindWindowByNameAndClass(panel, "none", nullptr), nullptr);
    std::vector<wxWindow*> controls;
    kestrum::FindChildrenOfClass(panel, wxCLASSINFO(wxControl), controls);
    // Derived classes count: the text and the button are both wxControl, the panel between them is
    // not. The text comes first because the inner panel is searched through before its sibling.
    EXPECT_EQ(controls, (std::vector<wxWindow*>{text, button}));
}

TEST_F(WindowHelpers, PositionsConvertBetweenWindows) {
    auto* inner = new wxPanel(panel, wxID_ANY, wxPoint(30, 40), wxSize(100, 100));
    auto* child = new wxPanel(inner, wxID_ANY, wxPoint(5, 6), wxSize(10, 10));
    frame->Show();
    wxYield();
    // The offsets of the nested panels add up: 30 + 5 and 40 + 6.
    EXPECT_EQ(kestrum::GetPositionInWindow(child, panel), wxPoint(35, 46));
    // The frame does not lie inside the panel, so there is no position to give. The answer is the
    // origin, as for a null window, and cannot be told from a real position of (0, 0).
    EXPECT_EQ(kestrum::GetPositionInWindow(frame, panel), wxPoint(0, 0));
    EXPECT_EQ(kestrum::GetPositionInWindow(child, nullptr), wxPoint(0, 0));
}

TEST_F(WindowHelpers, FontsChangeOnlyTheirOneAttribute) {
    auto* text = new wxStaticText(panel, wxID_ANY, "label");
    kestrum::SetWindowFontBold(text);
    kestrum::SetWindowFontUnderlined(text);
    // Bold must outlast the underlining set after it, so each helper has to start from the font
    // the window has now, not from a default one.
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(text->GetFont().GetUnderlined());
    EXPECT_NE(text->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    kestrum::SetWindowFontItalic(text);
    EXPECT_EQ(text->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
}

TEST_F(WindowHelpers, ABitmapGoesOnTheClipboardAndAnInvalidOneDoesNot) {
    EXPECT_FALSE(kestrum::CopyBitmapToClipboard(wxBitmap()));
    ASSERT_TRUE(kestrum::CopyBitmapToClipboard(wxBitmap(16, 16)));
    // Opening works only if the helper has closed the clipboard again after copying.
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxTheClipboard->Close();
}

TEST(TextLessIgnoringCase, IgnoresCaseWidthAndKanaType) {
    // The pairs differ in case, in a full-width P against a plain one, in hiragana against
    // katakana, and in half-width against full-width katakana.
    const std::pair<wxString, wxString> equal[] = {{"Paper", "PAPER"},
                                                   {wxString::FromUTF8("\uFF30aper"), "paper"},
                                                   {wxString::FromUTF8("\u3042"), wxString::FromUTF8("\u30A2")},
                                                   {wxString::FromUTF8("\uFF71"), wxString::FromUTF8("\u30A2")}};
    // For an ordering, two texts are equal when neither is less than the other, so both directions
    // are asked.
    for (const auto& [a, b] : equal) {
        EXPECT_FALSE(kestrum::TextLessIgnoringCase(a, b)) << a;
        EXPECT_FALSE(kestrum::TextLessIgnoringCase(b, a)) << a;
    }
    EXPECT_TRUE(kestrum::TextLessIgnoringCase("apple", "Banana"));
    EXPECT_FALSE(kestrum::TextLessIgnoringCase("Banana", "apple"));
}

}  // namespace
