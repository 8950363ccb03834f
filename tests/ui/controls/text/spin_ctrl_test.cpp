/*
 * Exercises a spin control that stores lengths as scaled integers while its text shows them in a
 * unit, by sending keys, wheel turns, arrow events and typed texts. SpinCtrl loads the control
 * from XRC with 10000 per shown unit, and InchSpin builds bound controls that switch to 254000 per
 * inch. Text put in with ChangeValue waits until Enter or a step reads it. Event counters then
 * show whether a change was reported, how often and with which value.
 */
#include "ui/controls/text/spin_ctrl.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "ui/app/bindings/control_events.h"
#include "ui/controls/bound/bound_controls.h"

namespace {

using kestrum::DwCcSpinCtrl;
using testing_support::ControlFrame;
using testing_support::EventCounter;
using testing_support::SendChar;

constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="SpinPanel">
    <object class="wxBoxSizer">
      <object class="sizeritem">
        <object class="wxStaticText" name="CAPTION"><label>Width</label></object>
      </object>
      <object class="sizeritem">
        <object class="DwCcSpinCtrl" name="WIDTH"><size>90,-1</size></object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText" name="UNIT"><label>cm</label></object>
      </object>
    </object>
  </object>
</resource>
)";

// A length of the settings record (times 10000) shown as 8.0 to 26.0 with
// steps of 0.1, set up as the pages do: V first, then the range, then the
// scale.
class SpinCtrl : public ControlFrame {
protected:
    SpinCtrl() {
        loaded = LoadXrcPanel("XRC/spin_ctrl_test", kDocument, "SpinPanel");
        spin = wxDynamicCast(loaded->FindWindow("WIDTH"), DwCcSpinCtrl);
        if (spin == nullptr) return;
        spin->SetValueScale(10000);
        spin->SetRange(80000, 260000);
        kestrum::SpinScaleAndValue scale;
        scale.unitDivisor = 10000;
        scale.value = 100000;
        // 10000 / 10 makes a step of 1000, shown as 0.1.
        scale.upStepDivisor = 10;
        scale.downStepDivisor = 10;
        spin->SetScaleAndValue(scale);
        spin->ChangeValue(100000);
    }

    wxString Text() const { return spin->GetTextPart()->GetValue(); }
    bool Key(int keyCode, bool control = false) { return SendChar(spin->GetTextPart(), keyCode, WXK_NONE, control); }
    // ChangeValue sends no text event, so the typed number is read only when Enter arrives.
    void TypeAndEnter(const wxString& text) {
        spin->GetTextPart()->ChangeValue(text);
        SendChar(spin->GetTextPart(), WXK_RETURN, WXK_RETURN);
    }

    wxPanel* loaded = nullptr;
    DwCcSpinCtrl* spin = nullptr;
};

TEST_F(SpinCtrl, IsCreatedFromItsXrcClassWithTheRange) {
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetSize().GetWidth(), 90);
    EXPECT_EQ(spin->GetMin(), 80000);
    EXPECT_EQ(spin->GetMax(), 260000);
    EXPECT_EQ(spin->GetValue(), 100000);
    EXPECT_EQ(Text(), "10");
    EXPECT_EQ(spin->GetScaleAndValue().value, 100000);
}

TEST_F(SpinCtrl, ArrowKeysStepByATenthOntoTheGrid) {
    ASSERT_NE(spin, nullptr);
    EventCounter<wxCommandEvent> steps(loaded, kestrum::EVT_DWCC_SPIN_STEP);
    EXPECT_TRUE(Key(WXK_UP));
    EXPECT_EQ(spin->GetValue(), 101000);
    EXPECT_EQ(Text(), "10.1");
    // One key press reaches the panel as two step events; the last one carries the new value.
    EXPECT_EQ(steps.count, 2);
    EXPECT_EQ(steps.lastInt, 101000);
    EXPECT_EQ(steps.lastObject, spin);
    // A step lands on the next tenth and does not just subtract 0.1: 101300 goes down to 101000,
    // not to 100300.
    spin->GetTextPart()->ChangeValue("10.13");
    Key(WXK_DOWN);
    EXPECT_EQ(spin->GetValue(), 101000);
    // A page step is a whole unit, onto the grid of whole units.
    Key(WXK_PAGEUP);
    // From 101000 the next whole unit up is 110000, not 111000.
    EXPECT_EQ(spin->GetValue(), 110000);
    Key(WXK_PAGEDOWN);
    Key(WXK_PAGEDOWN);
    EXPECT_EQ(spin->GetValue(), 90000);
}

// A step by key, wheel or arrow commits the value it reaches; a step that
// cannot move (at the limit) and the focus loss after a step report nothing.
TEST_F(SpinCtrl, EveryStepThatMovesTheValueIsReportedOnce) {
    ASSERT_NE(spin, nullptr);
    EventCounter<wxCommandEvent> changes(spin, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    Key(WXK_UP);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.lastInt, 101000);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    spin->GetSpinButton()->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(changes.lastInt, 100000);
    Key(WXK_HOME, true);
    EXPECT_EQ(changes.count, 3);
    EXPECT_EQ(changes.lastInt, 260000);
    Key(WXK_UP);
    EXPECT_EQ(changes.count, 3) << "at the maximum a step changes nothing";
    spin->CommitText();
    EXPECT_EQ(changes.count, 3) << "the focus loss after a step commits nothing again";
    // The value is still 260000 here; the step starts from the typed 101300 and reports 101000,
    // with no separate report for the typed number.
    spin->GetTextPart()->ChangeValue("10.13");
    Key(WXK_DOWN);
    EXPECT_EQ(changes.count, 4) << "a step from a typed number reports where it lands";
    EXPECT_EQ(changes.lastInt, 101000);
}

// A bound length switched to inches, as the measure unit switch does it:
// its text rounds the length to two decimals, but only an edit changes it.
class InchSpin : public ControlFrame {
protected:
    // Sets the length while 10000 make a unit, then switches to 254000 for an inch with steps of
    // 254000 / 100 = 2540. The switch must leave the stored length alone, even where the text can
    // show it only roughly. The panel owns the control.
    kestrum::PdCcSpinCtrl* LengthInInches(std::int32_t maximum, std::int32_t value) {
        auto* length = new kestrum::PdCcSpinCtrl();
        length->Create(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "length");
        length->SetValueScale(10000);
        length->SetRange(0, maximum);
        length->SetScaleValueAndUnit(10000, 10, 0, 1, nullptr, 0);
        length->ChangeValue(value);
        length->SetScaleValueAndUnit(254000, 100, 2, 2, nullptr, 0);
        return length;
    }
};

TEST_F(InchSpin, AShownLengthTheUserDidNotEditCommitsNothing) {
    const struct {
        std::int32_t maximum;
        std::int32_t value;
        const char* shown;
    } cases[] = {{4800000, 2159000, "8.50"}, {200000, 100000, "0.39"}, {4833000, 1234567, "4.86"}};
    // Reading the text back would lose precision: 100000 / 254000 shows as 0.39, which is 99060,
    // and 4.86 is 1234440 in place of 1234567. The value must therefore come through CommitText
    // and Enter unchanged.
    for (const auto& c : cases) {
        kestrum::PdCcSpinCtrl* length = LengthInInches(c.maximum, c.value);
        EventCounter<wxCommandEvent> changes(length, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
        EXPECT_EQ(length->GetTextPart()->GetValue(), c.shown) << c.value;
        length->CommitText();
        SendChar(length->GetTextPart(), WXK_RETURN, WXK_RETURN);
        EXPECT_EQ(changes.count, 0) << c.value << ": the focus passing through and Enter change nothing";
        EXPECT_EQ(length->GetValue(), c.value);
        length->Destroy();
    }
}

TEST_F(InchSpin, TypedInchesAndInchStepsGiveExactLengths) {
    kestrum::PdCcSpinCtrl* length = LengthInInches(4800000, 2159000);
    EventCounter<wxCommandEvent> changes(length, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    SendChar(length->GetTextPart(), WXK_UP, WXK_NONE);
    EXPECT_EQ(changes.count, 1);
    // 8.50 goes up to 8.51, and 8.51 * 254000 = 2161540 exactly.
    EXPECT_EQ(length->GetValue(), 2161540) << "8.51 in";
    length->GetTextPart()->ChangeValue("9");
    SendChar(length->GetTextPart(), WXK_RETURN, WXK_RETURN);
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(length->GetValue(), 2286000) << "9 in";
    EXPECT_EQ(length->GetTextPart()->GetValue(), "9.00");
}

// A length finer than its inch text: the first step either way moves the
// shown number by one hundredth and reports that one change.
TEST_F(InchSpin, AStepFromAnUneditedLengthMovesTheShownInches) {
    // 2100000 is about 8.268 inches, shown as 8.27. Up goes to 8.28, or 2103120; counted from the
    // stored value the next hundredth would be 8.27, and the key would seem to do nothing. 123456
    // shows as 0.49 and goes to 0.50 or 0.48 in the same way.
    const struct {
        std::int32_t value;
        int key;
        const char* shown;
        std::int32_t reached;
    } cases[] = {
        {2100000, WXK_UP, "8.28", 2103120},
        {2100000, WXK_DOWN, "8.26", 2098040},
        {123456, WXK_UP, "0.50", 127000},
        {123456, WXK_DOWN, "0.48", 121920},
    };
    for (const auto& c : cases) {
        kestrum::PdCcSpinCtrl* length = LengthInInches(4800000, c.value);
        EventCounter<wxCommandEvent> changes(length, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
        SendChar(length->GetTextPart(), c.key, WXK_NONE);
        EXPECT_EQ(length->GetTextPart()->GetValue(), c.shown) << c.value;
        EXPECT_EQ(length->GetValue(), c.reached) << c.value;
        EXPECT_EQ(changes.count, 1) << c.value;
        length->Destroy();
    }
}

TEST_F(SpinCtrl, ControlHomeAndEndGoToTheLimitsAndHomeAloneMovesTheCaret) {
    ASSERT_NE(spin, nullptr);
    // Home goes to the maximum and End to the minimum, not the other way round.
    EXPECT_TRUE(Key(WXK_HOME, true));
    EXPECT_EQ(spin->GetValue(), 260000);
    EXPECT_EQ(Text(), "26");
    EXPECT_TRUE(Key(WXK_END, true));
    EXPECT_EQ(spin->GetValue(), 80000);
    // False means that the control did not take the key, so it is left to the text entry.
    EXPECT_FALSE(Key(WXK_HOME));
    EXPECT_EQ(spin->GetValue(), 80000);
}

TEST_F(SpinCtrl, AValueTypedBeyondTheMaximumIsClampedOnEnter) {
    ASSERT_NE(spin, nullptr);
    EventCounter<wxCommandEvent> changes(spin, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    spin->GetTextPart()->ChangeValue("30");
    // Typing alone changes nothing; Enter reads 30 as 300000 and clamps it to 260000, which is
    // also the value reported.
    EXPECT_EQ(spin->GetValue(), 100000);
    SendChar(spin->GetTextPart(), WXK_RETURN, WXK_RETURN);
    EXPECT_EQ(spin->GetValue(), 260000);
    EXPECT_EQ(Text(), "26");
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.lastInt, 260000);
}

TEST_F(SpinCtrl, TypedTextsAreReadAsFixedPointNumbers) {
    ASSERT_NE(spin, nullptr);
    // A comma works as the decimal separator, the leading blank and the trailing unit are skipped,
    // full-width digits count as digits, and a text with no number keeps the old value. 12.25
    // gives 122500, so typed numbers are not moved onto the grid of tenths.
    const std::vector<std::pair<wxString, std::int32_t>> cases = {
        {"12,5", 125000}, {" 12.25 cm", 122500}, {wxString::FromUTF8("\uFF11\uFF15"), 150000}, {"abc", 100000}};
    for (const auto& [typed, value] : cases) {
        // Reset for each text, so that "abc" is checked against 100000 and not against the result
        // before it.
        spin->ChangeValue(100000);
        TypeAndEnter(typed);
        EXPECT_EQ(spin->GetValue(), value) << typed;
    }
}

TEST_F(SpinCtrl, TheWheelStepsOnceWhateverItsRotation) {
    ASSERT_NE(spin, nullptr);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // 360 at a delta of 120 is three notches, yet the value moves by one step and not to 103000.
    wheel.m_wheelRotation = 360;
    wheel.m_wheelDelta = 120;
    spin->GetTextPart()->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(spin->GetValue(), 101000);
    wheel.m_wheelRotation = -120;
    spin->GetSpinButton()->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(spin->GetValue(), 100000);
}

TEST_F(SpinCtrl, TheNativeArrowStepsLikeAKey) {
    ASSERT_NE(spin, nullptr);
    wxSpinButton* button = spin->GetSpinButton();
    wxSpinEvent arrow(wxEVT_SPIN, button->GetId());
    arrow.SetEventObject(button);
    // The event reports a position one above the button's own; the control takes that as one step
    // of 1000, not as a value.
    arrow.SetPosition(button->GetValue() + 1);
    button->GetEventHandler()->ProcessEvent(arrow);
    EXPECT_EQ(spin->GetValue(), 101000);
}

TEST_F(SpinCtrl, AClickIntoTheTextIsTheSpinControlsFirst) {
    ASSERT_NE(spin, nullptr);
    int clicks = 0;
    spin->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent&) { ++clicks; });
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(spin->GetTextPart());
    // Mouse events do not climb to parent windows on their own, so the control has to pass the
    // click on. The handler above does not skip it, which is why it counts as processed.
    EXPECT_TRUE(spin->GetTextPart()->GetEventHandler()->ProcessEvent(click));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpinCtrl, TheLinkedWindowsFollowAndCountInTheBestSize) {
    ASSERT_NE(spin, nullptr);
    wxWindow* caption = loaded->FindWindow("CAPTION");
    wxWindow* unit = loaded->FindWindow("UNIT");
    const int alone = spin->GetBestSize().GetWidth();
    spin->SetLinkedWindows(caption, unit);
    // wxWidgets caches the best size, so without this the width from before the link could come
    // back.
    spin->InvalidateBestSize();
    EXPECT_EQ(spin->GetBestSize().GetWidth(),
              alone + caption->GetBestSize().GetWidth() + unit->GetBestSize().GetWidth() + 4);
    spin->Enable(false);
    EXPECT_FALSE(caption->IsEnabled());
    EXPECT_FALSE(spin->GetTextPart()->IsEnabled());
    spin->Show(false);
    EXPECT_FALSE(unit->IsShown());
}

// A layout that squeezes the control (a page not shown laid out with old
// minimums) must not squeeze the native arrows below what they can be drawn
// at; given room, the arrows fill the control's height.
TEST_F(SpinCtrl, TheArrowsKeepTheirLeastSizeWhenTheControlIsSqueezed) {
    ASSERT_NE(spin, nullptr);
    const wxSize least = spin->GetSpinButton()->GetBestSize();
    for (const wxSize& squeezed : {wxSize(120, 12), wxSize(120, 0), wxSize(30, 12)}) {
        spin->SetSize(squeezed);
        const wxSize arrows = spin->GetSpinButton()->GetSize();
        EXPECT_GE(arrows.GetHeight(), least.GetHeight()) << squeezed.GetWidth() << "x" << squeezed.GetHeight();
        EXPECT_GE(arrows.GetWidth(), least.GetWidth()) << squeezed.GetWidth() << "x" << squeezed.GetHeight();
    }
    // With 10 pixels to spare the arrows grow in height only; their width stays at the least.
    spin->SetSize(wxSize(120, least.GetHeight() + 10));
    EXPECT_EQ(spin->GetSpinButton()->GetSize(), wxSize(least.GetWidth(), least.GetHeight() + 10));
}

}  // namespace
