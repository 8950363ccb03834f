// Every control of the library in one panel, created from XRC and shown,
// with a screenshot saved as a test artefact.
#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/leaf/success_failure_panel.h"
#include "ui/controls/text/password_ctrl.h"
#include "ui/controls/text/spin_ctrl.h"

namespace {

using testing_support::ControlFrame;

// Creates a page of text, number, radio, slider and status controls from one XRC document, gives
// three of them a value or state, and saves the shown frame as a picture. Those three are found by
// name and cast to their classes, which also proves that the loader made the right types. The
// frame is then sized around the page, shown and left to settle before the picture is taken. Only
// creation and saving are checked; the look is judged from the picture.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="AllControlsPanel">
    <object class="wxFlexGridSizer">
      <cols>2</cols>
      <vgap>6</vgap>
      <hgap>8</hgap>
      <object class="sizeritem">
        <object class="wxStaticText" subclass="DwCcStaticText"><label>Label that wraps &amp; shows an ampersand</label>
          <size>140,-1</size></object>
      </object>
      <object class="sizeritem">
        <object class="wxTextCtrl" name="TEXT" subclass="DwCcTextCtrl"><value>Account 42</value></object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Access code</label></object>
      </object>
      <object class="sizeritem">
        <object class="DwCcPasswordCtrl" name="PASSWORD"><size>240,-1</size></object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Width</label></object>
      </object>
      <object class="sizeritem">
        <object class="DwCcSpinCtrl" name="SPIN"/>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" subclass="DwCcRadioPanel">
          <object class="wxBoxSizer">
            <orient>wxVERTICAL</orient>
            <object class="sizeritem">
              <object class="wxRadioButton" subclass="DwCcRadioButton"><label>Left edge</label>
                <style>wxRB_GROUP</style></object>
            </object>
            <object class="sizeritem">
              <object class="wxRadioButton" subclass="DwCcRadioButton"><label>Right edge</label></object>
            </object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxSlider" subclass="DwCcSlider"><value>4</value><min>0</min><max>10</max>
          <size>160,-1</size></object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" name="OUTCOME" subclass="DwCcSuccessFailurePanel"><size>20,20</size></object>
      </object>
      <object class="sizeritem">
        <object class="wxScrolledWindow" subclass="DwCcToolsScroller"><size>160,40</size></object>
      </object>
    </object>
  </object>
</resource>
)";

class ControlsScreenshot : public ControlFrame {};

TEST_F(ControlsScreenshot, EveryControlIsCreatedAndShown) {
    // The document names library classes in two ways. A subclass attribute replaces a standard
    // wxWidgets class, while DwCcPasswordCtrl and DwCcSpinCtrl stand as the class itself, which
    // needs an XRC handler registered before the load.
    wxPanel* loaded = LoadXrcPanel("XRC/controls_screenshot_test", kDocument, "AllControlsPanel");
    ASSERT_NE(loaded, nullptr);
    auto* spin = wxDynamicCast(loaded->FindWindow("SPIN"), kestrum::DwCcSpinCtrl);
    auto* password = wxDynamicCast(loaded->FindWindow("PASSWORD"), kestrum::DwCcPasswordCtrl);
    auto* outcome = wxDynamicCast(loaded->FindWindow("OUTCOME"), kestrum::DwCcSuccessFailurePanel);
    // The cast gives null both for a missing name and for a window of another class, so these
    // checks have to come before the first use.
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(password, nullptr);
    ASSERT_NE(outcome, nullptr);
    // With a scale of 10000 the range below runs from 8 to 26 units, and the value 123000 is 12.3
    // units.
    spin->SetValueScale(10000);
    spin->SetRange(80000, 260000);
    kestrum::SpinScaleAndValue scale;
    scale.unitDivisor = 10000;
    spin->SetScaleAndValue(scale);
    spin->ChangeValue(123000);
    password->SetText("secret");
    // The entry field is given another text directly, so the picture shows the control after its
    // preset text was changed.
    password->GetEntry()->SetValue("new");
    outcome->SetState(kestrum::kOutcomeSuccess);
    // Adds 16 pixels each way to the size the page's sizer asks for.
    frame->SetClientSize(loaded->GetBestSize() + wxSize(16, 16));
    // A wxFrame fits its child to the client area only when it has a single one. This frame also
    // holds the fixture's panel, so the page is sized by hand.
    loaded->SetSize(frame->GetClientSize());
    frame->Show();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "controls.png"));
}

}  // namespace
