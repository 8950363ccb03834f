// The layouts create the option family's controls by their subclass
// names, each over the toolkit class or control the layout names.
#include <gtest/gtest.h>
#include <wx/window.h>

#include <string>

#include "tests/ui/controls/control_test_support.h"

namespace {

// Each object gives the class it is built on, the subclass the loader must create, and a name,
// which the test uses as its lookup key: PdCcChoice sits on wxChoice and is found as PDCCCHOICE.
// The last three objects build on DwCc controls instead of wx classes. A new pair needs both an
// object here and its subclass in the test's list; an object left out of that list is loaded, but
// its class goes unchecked.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="BoundPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxStaticText" subclass="PdCcStaticText" name="PDCCSTATICTEXT"><label>Label</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxChoice" subclass="PdCcChoice" name="PDCCCHOICE"></object>
      </object>
      <object class="sizeritem">
        <object class="wxCheckBox" subclass="PdCcCheckBox" name="PDCCCHECKBOX"><label>Check</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxBitmapButton" subclass="PdCcBitmapButton" name="PDCCBITMAPBUTTON"></object>
      </object>
      <object class="sizeritem">
        <object class="wxTextCtrl" subclass="PdCcTextCtrl" name="PDCCTEXTCTRL"></object>
      </object>
      <object class="sizeritem">
        <object class="wxRadioButton" subclass="PdCcRadioButton" name="PDCCRADIOBUTTON"><label>Radio</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxSlider" subclass="PdCcSlider" name="PDCCSLIDER"></object>
      </object>
      <object class="sizeritem">
        <object class="wxNotebook" subclass="PdCcNotebook" name="PDCCNOTEBOOK"></object>
      </object>
      <object class="sizeritem">
        <object class="wxButton" subclass="PdCcSplitButton" name="PDCCSPLITBUTTON"><label>Load</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxScrolledWindow" subclass="PdCcToolsScroller" name="PDCCTOOLSSCROLLER"></object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" subclass="PdCcParentDrawnPanel" name="PDCCPARENTDRAWNPANEL"></object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" subclass="PdCcRadioPanel" name="PDCCRADIOPANEL"></object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" subclass="PdCcSuccessFailurePanel" name="PDCCSUCCESSFAILUREPANEL"></object>
      </object>
      <object class="sizeritem">
        <object class="wxPanel" subclass="PdCcMismatchPanel" name="PDCCMISMATCHPANEL"></object>
      </object>
      <object class="sizeritem">
        <object class="DwCcSpinCtrl" subclass="PdCcSpinCtrl" name="PDCCSPINCTRL"></object>
      </object>
      <object class="sizeritem">
        <object class="DwCcListCtrl" subclass="PdCcListCtrl" name="PDCCLISTCTRL"></object>
      </object>
      <object class="sizeritem">
        <object class="DwCcPasswordCtrl" subclass="PdCcPasswordCtrl" name="PDCCPASSWORDCTRL"></object>
      </object>
    </object>
  </object>
</resource>
)";

class BoundXrc : public testing_support::ControlFrame {};

// Each object is named after its subclass, upper-cased.
TEST_F(BoundXrc, EveryPairOfTheLayoutsCreatesItsSubclass) {
    wxPanel* loaded = LoadXrcPanel("XRC/bound_controls_test", kDocument, "BoundPanel");
    // The loop calls through this pointer, so a layout that fails to load has to end the test
    // here.
    ASSERT_NE(loaded, nullptr);
    for (const char* subclass : {
             "PdCcStaticText",
             "PdCcChoice",
             "PdCcCheckBox",
             "PdCcBitmapButton",
             "PdCcTextCtrl",
             "PdCcRadioButton",
             "PdCcSlider",
             "PdCcNotebook",
             "PdCcSplitButton",
             "PdCcToolsScroller",
             "PdCcParentDrawnPanel",
             "PdCcRadioPanel",
             "PdCcSuccessFailurePanel",
             "PdCcMismatchPanel",
             "PdCcSpinCtrl",
             "PdCcListCtrl",
             "PdCcPasswordCtrl",
         }) {
        // Upper-casing the subclass gives the object's name, so the list needs no second column of
        // names.
        const wxWindow* window = loaded->FindWindow(wxString(subclass).Upper());
        // A null window ends the test before the next line dereferences it, and the streamed
        // subclass says which object was not found.
        ASSERT_NE(window, nullptr) << subclass;
        // XRC falls back to the plain class when it cannot create the subclass, so finding a
        // window of the right name proves little. The run-time class information must carry the
        // subclass's own name; a subclass without its own wxWidgets class declaration would report
        // its base class here.
        EXPECT_EQ(window->GetClassInfo()->GetClassName(), wxString(subclass)) << subclass;
    }
    // The streamed part is evaluated just when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
