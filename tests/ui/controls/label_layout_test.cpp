/*
 * Checks the functions that wrap a label to a pixel width, measure and apply the wrapped height,
 * and find the width of a toggle's indicator. The wrapping limits are measured in the window's own
 * font, so the results do not depend on the fonts of the machine.
 */
#include "ui/controls/label_layout.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "tests/ui/controls/control_test_support.h"

namespace {

using testing_support::ControlFrame;

class LabelLayout : public ControlFrame {};

TEST_F(LabelLayout, WrapsAtTheWidthOfTheWindowsFont) {
    auto* text = new wxStaticText(panel, wxID_ANY, wxString());
    wxClientDC dc(text);
    dc.SetFont(text->GetFont());
    const int oneWord = dc.GetTextExtent("finishing").GetWidth();
    const int twoWords = dc.GetTextExtent("finishing options").GetWidth();
    EXPECT_EQ(kestrum::WrapWindowLabel(text, "finishing options", twoWords), "finishing options");
    // One pixel too few for both words breaks the line at the space, which the line break
    // replaces.
    EXPECT_EQ(kestrum::WrapWindowLabel(text, "finishing options", twoWords - 1), "finishing\noptions");
    // At a width of 1000 nothing needs wrapping; the two CR LF pairs still become one line break
    // and the empty line is dropped.
    EXPECT_EQ(kestrum::WrapWindowLabel(text, "finishing\r\n\r\noptions", 1000), "finishing\noptions");
    // Without a window there is no font to measure with, so the text comes back unchanged even for
    // a width of 1.
    EXPECT_EQ(kestrum::WrapWindowLabel(nullptr, "finishing options", 1), "finishing options");
    EXPECT_EQ(kestrum::WrapTextToWidth(nullptr, "a b", 1), "a b");
    const int twoLines = kestrum::WrappedTextHeight(text, "finishing\noptions", oneWord);
    EXPECT_GT(twoLines, kestrum::WrappedTextHeight(text, "finishing", oneWord));
    EXPECT_TRUE(kestrum::ApplyWrappedHeight(text, twoLines));
    EXPECT_EQ(text->GetMinSize().GetHeight(), twoLines);
    // The result tells whether the minimum height changed: the same height gives false, and so
    // does the smaller height of 1.
    EXPECT_FALSE(kestrum::ApplyWrappedHeight(text, twoLines));
    EXPECT_FALSE(kestrum::ApplyWrappedHeight(text, 1));
}

TEST_F(LabelLayout, TheIndicatorIsMeasuredOnceForTogglesOnly) {
    // A plain panel is no toggle, so the width is 0 and no measuring window is left among its
    // children.
    EXPECT_EQ(kestrum::GetLabelIndicatorWidth(panel), 0);
    EXPECT_TRUE(panel->GetChildren().empty());
    auto* check = new wxCheckBox(panel, wxID_ANY, "check");
    auto* radio = new wxRadioButton(panel, wxID_ANY, "radio");
    const int checkWidth = kestrum::GetLabelIndicatorWidth(check);
    const int radioWidth = kestrum::GetLabelIndicatorWidth(radio);
    EXPECT_GT(checkWidth, 0);
    EXPECT_GT(radioWidth, 0);
    // The measuring windows are gone at once.
    EXPECT_EQ(panel->GetChildren().size(), 2u);
    EXPECT_EQ(kestrum::GetLabelIndicatorWidth(check), checkWidth);
    EXPECT_EQ(kestrum::GetLabelIndicatorWidth(nullptr), 0);
}

}  // namespace
