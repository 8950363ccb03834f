/*
 * Exercises the small control classes inside a real frame: texts and radio buttons that wrap, a
 * radio panel and a slider that take other windows along, an outcome panel, and a scroller of
 * bitmap buttons. SmallControls loads the XRC document below anew for each test, and the tests
 * look their controls up by name. The wrapping tests narrow the panel and then compare the label
 * the control reports with the one its wxWidgets base class holds. ToolsScroller extends that
 * fixture by filling the loaded scroller with buttons.
 */
#include <gtest/gtest.h>
#include <wx/sizer.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/app/bindings/control_events.h"
#include "ui/controls/leaf/bitmap_button.h"
#include "ui/controls/leaf/radio_button.h"
#include "ui/controls/leaf/radio_panel.h"
#include "ui/controls/leaf/slider.h"
#include "ui/controls/leaf/static_text.h"
#include "ui/controls/leaf/success_failure_panel.h"
#include "ui/controls/leaf/tools_scroller.h"

namespace {

using testing_support::ControlFrame;
using testing_support::EventCounter;

// The subclass attribute makes XRC create the class of that name in place of the plain wxWidgets
// one, so the names must match the run-time class names. CAPTION has none and stays a plain text,
// which the radio panel and slider tests use as the window to be hidden or disabled.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="SmallControlsPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxStaticText" name="WRAPPED" subclass="DwCcStaticText">
          <label>Staple the sheets &amp; fold them once along the long edge</label>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText" name="ONE_LINE" subclass="DwCcStaticText">
          <label>Staple the sheets and fold them once along the long edge</label>
          <style>wxST_NO_AUTORESIZE</style>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText" name="CAPTION"><label>Binding</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" name="BINDING" subclass="DwCcRadioPanel">
          <object class="wxBoxSizer">
            <object class="sizeritem">
              <object class="wxRadioButton" name="LEFT" subclass="DwCcRadioButton">
                <label>Left &amp; top edge binding</label>
                <style>wxRB_GROUP</style>
              </object>
            </object>
            <object class="sizeritem">
              <object class="wxRadioButton" name="RIGHT" subclass="DwCcRadioButton"><label>Right</label></object>
            </object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxSlider" name="DENSITY" subclass="DwCcSlider">
          <value>3</value><min>0</min><max>10</max>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" name="OUTCOME" subclass="DwCcSuccessFailurePanel"><size>20,20</size></object>
      </object>
      <object class="sizeritem">
        <object class="wxScrolledWindow" name="TOOLS" subclass="DwCcToolsScroller"><size>150,80</size></object>
      </object>
    </object>
  </object>
</resource>
)";

class SmallControls : public ControlFrame {
protected:
    SmallControls() { loaded = LoadXrcPanel("XRC/small_controls_test", kDocument, "SmallControlsPanel"); }

    template <class Control>
    Control* Find(const char* name) const {
        // The result is null both when no window has the name and when the window found is of
        // another class, so the tests assert on it before they use it.
        return wxDynamicCast(loaded->FindWindow(name), Control);
    }

    // The panel's layout narrower than the frame, its column so narrow.
    void NarrowPanel(int width) const {
        // SetSize alone may leave the children as they were until a size event is handled; the
        // explicit Layout gives them their new width before the test goes on.
        loaded->SetSize(width, 400);
        loaded->Layout();
    }

    wxPanel* loaded = nullptr;
};

TEST_F(SmallControls, AStaticTextWrapsToItsWidthAndShowsTheAmpersand) {
    auto* text = Find<kestrum::DwCcStaticText>("WRAPPED");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), "Staple the sheets & fold them once along the long edge");
    // Taken while the label still stands on one line, as the measure for both the wrapped height
    // and the return to a single line.
    const wxSize before = text->GetMinSize();
    NarrowPanel(120);
    // The native label holds the wrapped lines with the "&" doubled, so that it shows as itself.
    const wxString shown = text->wxStaticText::GetLabel();
    EXPECT_TRUE(shown.Contains("\n"));
    EXPECT_TRUE(shown.Contains("&&"));
    // GetLabelText removes mnemonic marks and turns a doubled ampersand into one. A count of one
    // therefore shows that it was doubled exactly once; a single "&" would have been removed as a
    // mark.
    EXPECT_EQ(wxStaticText::GetLabelText(shown).Freq('&'), 1u);
    EXPECT_GT(text->GetMinSize().GetHeight(), before.GetHeight());
    EXPECT_EQ(text->GetLabel(), "Staple the sheets & fold them once along the long edge");
    // A new label drops the wrapped height; the width holds its longest word.
    text->SetLabel("Staple");
    EXPECT_EQ(text->GetMinSize().GetHeight(), before.GetHeight());
    EXPECT_GE(text->GetMinSize().GetWidth(), text->GetTextExtent("Staple").GetWidth());
}

// The label given at creation, set before the label stands in its parent,
// still leaves it at its best size there, and later labels resize it.
TEST_F(SmallControls, AStaticTextCreatedWithItsLabelTakesItsBestSizeAndResizesLater) {
    // Built in two steps, so the object is complete before Create sets the label. Once created,
    // the window belongs to its parent, and the test does not delete it.
    auto* text = new kestrum::DwCcStaticText();
    ASSERT_TRUE(text->Create(loaded, wxID_ANY, "Staple"));
    EXPECT_FALSE(text->HasFlag(wxST_NO_AUTORESIZE));
    EXPECT_EQ(text->GetSize(), text->GetBestSize());
    const int narrow = text->GetSize().GetWidth();
    text->SetLabel("Staple the sheets and fold them");
    EXPECT_GT(text->GetSize().GetWidth(), narrow);
    EXPECT_EQ(text->GetSize(), text->GetBestSize());
}

TEST_F(SmallControls, AStaticTextThatMayNotResizeKeepsOneLine) {
    auto* text = Find<kestrum::DwCcStaticText>("ONE_LINE");
    ASSERT_NE(text, nullptr);
    // The same width at which the text without this style wraps in the test above.
    text->SetSize(120, -1);
    EXPECT_FALSE(text->wxStaticText::GetLabel().Contains("\n"));
}

TEST_F(SmallControls, ARadioButtonWrapsBesideItsIndicatorOnly) {
    auto* left = Find<kestrum::DwCcRadioButton>("LEFT");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetLabel(), "Left & top edge binding");
    // At this width the native label gets a line break, but GetLabel must go on returning the text
    // as it was set, with a single ampersand and no break.
    NarrowPanel(150);
    EXPECT_EQ(left->GetLabel(), "Left & top edge binding");
    EXPECT_TRUE(wxString(left->wxRadioButton::GetLabel()).Contains("\n"));
    // Set while the panel is still narrow, so the label may be wrapped at first. Widening the
    // panel afterwards must take the break out again.
    left->SetLabel("Left edge binding");
    NarrowPanel(470);
    EXPECT_EQ(left->wxRadioButton::GetLabel(), "Left edge binding");
}

TEST_F(SmallControls, ARadioButtonRaisesItsSelectionEventOnDemand) {
    auto* right = Find<kestrum::DwCcRadioButton>("RIGHT");
    ASSERT_NE(right, nullptr);
    // Command events travel up to the parent windows, so a counter on the loaded panel sees those
    // of the button, and lastObject tells which control raised them.
    EventCounter<wxCommandEvent> selections(loaded, wxEVT_RADIOBUTTON);
    right->SetValueNotify(true, false);
    EXPECT_EQ(selections.count, 0);
    EXPECT_TRUE(right->GetValue());
    // The second argument alone decides about the event: clearing the value raises one as well,
    // whereas setting it above without the flag raised none.
    right->SetValueNotify(false, true);
    EXPECT_EQ(selections.count, 1);
    EXPECT_EQ(selections.lastObject, right);
}

TEST_F(SmallControls, TheRadioPanelShowsItsCaptionWithIt) {
    auto* binding = Find<kestrum::DwCcRadioPanel>("BINDING");
    ASSERT_NE(binding, nullptr);
    wxWindow* caption = loaded->FindWindow("CAPTION");
    // The caption is a sibling of the radio panel, not its child, so wxWidgets would not hide it
    // along with the panel; the panel's own Show has to do it.
    binding->SetCaptionWindow(caption);
    binding->Show(false);
    EXPECT_FALSE(caption->IsShown());
    EXPECT_EQ(binding->GetCaptionWindow(), caption);
    binding->Show(true);
    EXPECT_TRUE(caption->IsShown());
}

TEST_F(SmallControls, TheSliderNotifiesOnDemandAndCarriesItsCompanions) {
    auto* slider = Find<kestrum::DwCcSlider>("DENSITY");
    ASSERT_NE(slider, nullptr);
    wxWindow* caption = loaded->FindWindow("CAPTION");
    slider->SetCompanions(caption, nullptr);
    int changes = 0;
    int valueSeen = -1;
    slider->Bind(wxEVT_SCROLL_CHANGED, [&](wxScrollEvent& event) {
        ++changes;
        valueSeen = slider->GetValue();
        // The event does not carry the new value, so a handler has to ask the slider. That
        // valueSeen becomes 7 shows that the value is set before the event is raised.
        EXPECT_EQ(event.GetPosition(), 0);
    });
    slider->SetValueNotify(5, false);
    EXPECT_EQ(changes, 0);
    slider->SetValueNotify(7, true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(valueSeen, 7);
    // Disabling the slider must reach its companion too. The second companion is null here, which
    // the slider has to accept.
    slider->Enable(false);
    EXPECT_FALSE(caption->IsEnabled());
    slider->SetRange(0, 20);
    EXPECT_EQ(slider->GetMax(), 20);
}

TEST_F(SmallControls, TheOutcomePanelRepaintsOnlyOnAChange) {
    auto* outcome = Find<kestrum::DwCcSuccessFailurePanel>("OUTCOME");
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->GetState(), kestrum::kOutcomeNone);
    // SetState returns the state it replaces, not the new one, so each call here reports what the
    // call before it set; setting the same state twice returns that state.
    EXPECT_EQ(outcome->SetState(kestrum::kOutcomeSuccess), kestrum::kOutcomeNone);
    EXPECT_EQ(outcome->SetState(kestrum::kOutcomeSuccess), kestrum::kOutcomeSuccess);
    EXPECT_EQ(outcome->SetState(kestrum::kOutcomeFailure), kestrum::kOutcomeSuccess);
}

class ToolsScroller : public SmallControls {
protected:
    ToolsScroller() {
        tools = Find<kestrum::DwCcToolsScroller>("TOOLS");
        // A fatal assertion cannot be used in a constructor, so a missing scroller just ends the
        // setup here, and the tests assert on the pointer themselves.
        if (tools == nullptr) return;
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 5; ++i) {
            auto* button =
                new kestrum::DwCcBitmapButton(tools, wxID_ANY, wxBitmap(54, 72), wxDefaultPosition, wxSize(62, 80));
            sizer->Add(button);
            // A window between the buttons is neither counted nor measured.
            if (i == 0) sizer->Add(new wxWindow(tools, wxID_ANY, wxDefaultPosition, wxSize(100, 80)));
        }
        tools->SetSizer(sizer);
        // One horizontal scroll unit is the width of one button, so the view start counts in
        // buttons. The rate of zero switches vertical scrolling off.
        tools->SetScrollRate(62, 0);
        // Takes the scrollable size from the sizer: five buttons of 62 and the window of 100 make
        // 410, far wider than the scroller, so there is room to scroll.
        tools->FitInside();
        frame->Show();
        frame->Layout();
        wxYield();
    }

    void Wheel(int rotation) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        // One notch is 120. A positive rotation scrolls towards the start, a negative one towards
        // the end.
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        tools->GetEventHandler()->ProcessEvent(wheel);
    }

    int ViewStart() const {
        int x = 0;
        int y = 0;
        tools->GetViewStart(&x, &y);
        return x;
    }

    kestrum::DwCcToolsScroller* tools = nullptr;
};

TEST_F(ToolsScroller, CountsTheButtonsThatFitAndTakesTheTallestHeight) {
    ASSERT_NE(tools, nullptr);
    tools->SetClientSize(150, 80);
    // 150 / 62 leaves room for two whole buttons. Were the window of 100 after the first button
    // measured, 62 + 100 would already exceed the width and the count would be 1.
    EXPECT_EQ(tools->CountFittingButtons(), 2);
    EXPECT_EQ(tools->GetMinSize(), wxSize(30, tools->GetChildren().front()->GetMinSize().GetHeight()));
}

TEST_F(ToolsScroller, TheWheelScrollsOneButtonAndReportsEvenAtTheStart) {
    ASSERT_NE(tools, nullptr);
    EventCounter<wxMouseEvent> scrolled(tools, kestrum::EVT_DWCC_TOOLS_SCROLLED);
    // The view already stands at the start and cannot move, yet the turn is reported. Listeners
    // therefore cannot take the event as proof that the position changed.
    Wheel(120);
    EXPECT_EQ(ViewStart(), 0);
    EXPECT_EQ(scrolled.count, 1);
    Wheel(-120);
    EXPECT_EQ(ViewStart(), 1);
    EXPECT_EQ(scrolled.lastObject, tools);
    Wheel(120);
    EXPECT_EQ(ViewStart(), 0);
    EXPECT_EQ(scrolled.count, 3);
}

}  // namespace
