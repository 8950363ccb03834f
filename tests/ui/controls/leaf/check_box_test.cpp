/*
 * Exercises a check box that wraps its label to its own width and can be paired with a separate
 * label window acting as part of it. The fixture builds both windows from an XRC panel, and its
 * helpers hand made-up mouse and size events straight to the windows' handlers, so each effect can
 * be checked as soon as the helper returns. The tests then compare the box's full label with the
 * native one, count the events it sends, and read its value, focus and hover state.
 */
#include "ui/controls/leaf/check_box.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/stattext.h>

#include <initializer_list>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/leaf/label_layout.h"

namespace {

using kestrum::DwCcCheckBox;
using testing_support::EventCounter;

// The subclass attribute makes the XRC loader create a DwCcCheckBox instead of a plain wxCheckBox.
// The object names must match those the fixture looks up.
constexpr char kCheckBoxPanel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="CHECK_PANEL">
    <object class="wxCheckBox" name="CHECK_OPTION" subclass="DwCcCheckBox">
      <label>Print on both sides of the paper</label>
    </object>
    <object class="wxStaticText" name="CHECK_LABEL">
      <label>Turns each sheet over</label>
      <pos>10,60</pos>
    </object>
  </object>
</resource>
)";

class CheckBox : public testing_support::ControlFrame {
protected:
    CheckBox() {
        wxPanel* page = LoadXrcPanel("check_box_test.xrc", kCheckBoxPanel, "CHECK_PANEL");
        // The cast gives null if the loaded window is of another class, which the first test
        // asserts against.
        box = wxDynamicCast(wxWindow::FindWindowByName("CHECK_OPTION", page), DwCcCheckBox);
        label = wxWindow::FindWindowByName("CHECK_LABEL", page);
        frame->Show();
    }

    void Mouse(wxWindow* window, std::initializer_list<wxEventType> types) {
        for (wxEventType type : types) {
            wxMouseEvent event(type);
            event.SetEventObject(window);
            // The left button counts as held for every type except the release, the enter and
            // leave events included.
            event.SetLeftDown(type != wxEVT_LEFT_UP);
            window->GetEventHandler()->ProcessEvent(event);
        }
    }

    // Keeps the height and sends the size event by hand, so that the label is wrapped anew before
    // the call returns.
    void Resize(int width) {
        box->SetSize(wxSize(width, box->GetSize().GetHeight()));
        wxSizeEvent event(box->GetSize(), box->GetId());
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }

    // Both windows belong to the loaded page, which destroys them as its children.
    DwCcCheckBox* box = nullptr;
    wxWindow* label = nullptr;
};

TEST_F(CheckBox, WrapsItsLabelToItsWidthAndAnswersTheFullLabel) {
    ASSERT_NE(box, nullptr);
    const wxString full = "Print on both sides of the paper";
    EXPECT_EQ(box->GetLabel(), full);
    const int indicator = kestrum::GetLabelIndicatorWidth(box);
    const int oneLineHeight = box->GetMinSize().GetHeight();
    // The full label is more than twice as wide as this text, so it needs at least three lines,
    // hence the two line breaks expected below.
    Resize(indicator + box->GetTextExtent("sides of the").GetWidth());
    const int wrapWidth = box->GetSize().GetWidth() - indicator;
    const wxString wrapped = kestrum::WrapWindowLabel(box, full, wrapWidth);
    EXPECT_GE(wrapped.Freq('\n'), 2);
    // The qualified call bypasses the override and reads the native label with its line breaks,
    // while the plain GetLabel still answers the unwrapped text.
    EXPECT_EQ(box->wxCheckBox::GetLabel(), wrapped);
    EXPECT_EQ(box->GetLabel(), full);
    // The minimum height is what the native box needs for the lines.
    EXPECT_EQ(box->GetMinSize().GetHeight(), box->GetBestSize().GetHeight());
    EXPECT_GT(box->GetMinSize().GetHeight(), oneLineHeight);
    Resize(indicator + box->GetTextExtent(full).GetWidth() + 10);
    EXPECT_EQ(box->wxCheckBox::GetLabel(), full);
    box->SetLabel("Staple");
    EXPECT_EQ(box->GetLabel(), "Staple");
    // Narrower than its indicator, the label stays as it is.
    Resize(indicator / 2);
    EXPECT_EQ(box->wxCheckBox::GetLabel(), "Staple");
}

TEST_F(CheckBox, AClickOnTheLabelTogglesOnceAndADoubleClickTwice) {
    EventCounter<wxCommandEvent> clicks(box, wxEVT_CHECKBOX);
    box->SetLabelWindow(label);
    Mouse(label, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP});
    EXPECT_TRUE(box->GetValue());
    EXPECT_EQ(clicks.count, 1);
    // The event names the box as its source although the mouse events went to the label, and the
    // click also moves the focus to the box.
    EXPECT_EQ(clicks.lastObject, box);
    EXPECT_EQ(wxWindow::FindFocus(), box);

    box->SetValue(false);
    // A double click arrives as press, release, double press, release. Each pair toggles once, so
    // the value goes from false to true and back while the count rises from 1 to 3; the SetValue
    // before it sent no event.
    Mouse(label, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP});
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(clicks.count, 3);

    box->SetLabelWindow(nullptr);
    Mouse(label, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP});
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(clicks.count, 3);

    // The value is already false, yet the count rises: the second argument alone decides whether
    // the event is sent.
    box->SetValueNotify(false, true);
    EXPECT_EQ(clicks.count, 4);
    box->SetValueNotify(true, false);
    EXPECT_EQ(clicks.count, 4);
    EXPECT_TRUE(box->GetValue());
}

TEST_F(CheckBox, BoxAndLabelHoverAsOneArea) {
    int enters = 0;
    int leaves = 0;
    box->Bind(wxEVT_ENTER_WINDOW, [&](wxMouseEvent&) { ++enters; });
    box->Bind(wxEVT_LEAVE_WINDOW, [&](wxMouseEvent&) { ++leaves; });
    box->SetLabelWindow(label);
    Mouse(box, {wxEVT_ENTER_WINDOW});
    // The pointer crosses from box to label, and the label is entered before the box is left. That
    // leave is held back because the pointer is still within the shared area; only leaving the
    // label as well reports one.
    Mouse(label, {wxEVT_ENTER_WINDOW});
    Mouse(box, {wxEVT_LEAVE_WINDOW});
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(leaves, 0);
    Mouse(label, {wxEVT_LEAVE_WINDOW});
    EXPECT_EQ(leaves, 1);

    // Reads GTK's own hover flag from the native widget, to show that entering the label alone
    // also lights up the box.
    const auto hot = [this] {
        return (gtk_widget_get_state_flags(static_cast<GtkWidget*>(box->GetHandle())) & GTK_STATE_FLAG_PRELIGHT) != 0;
    };
    Mouse(label, {wxEVT_ENTER_WINDOW});
    EXPECT_TRUE(hot());
    Mouse(label, {wxEVT_LEAVE_WINDOW});
    EXPECT_FALSE(hot());
    EXPECT_EQ(enters, 3);
    EXPECT_EQ(leaves, 2);
}

TEST_F(CheckBox, TheLabelWindowFollowsTheBox) {
    box->SetLabelWindow(label);
    EXPECT_TRUE(box->Enable(false));
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_TRUE(box->Show(false));
    EXPECT_FALSE(label->IsShown());
}

}  // namespace
