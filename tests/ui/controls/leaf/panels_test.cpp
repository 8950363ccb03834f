/*
 * Tests panels that hide themselves once no child is shown, panels with a minimum size, and a
 * notebook that sizes its pages at once. The fixture loads them from XRC, shows the frame and
 * handles the posted events, so that each test starts from a settled state. Showing, hiding,
 * adding or deleting a child changes the panel's own visibility only through a posted event, so
 * the tests call HandlePosted before they expect the change.
 */
#include "ui/controls/leaf/panels.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

using kestrum::DwCcMinSizePanel;

constexpr char kPanelsDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="PANELS_PANEL">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxPanel" name="ROW" subclass="DwCcMinHeightLikeComboBoxPanel">
          <style>wxNO_BORDER|wxTAB_TRAVERSAL</style>
          <object class="wxBoxSizer">
            <orient>wxHORIZONTAL</orient>
            <object class="sizeritem">
              <object class="wxStaticText" name="ROW_LABEL"><label>Copies</label></object>
            </object>
            <object class="sizeritem">
              <object class="wxStaticText" name="ROW_VALUE"><label>1</label></object>
            </object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText" name="BELOW"><label>below the row</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxNotebook" name="NOTEBOOK" subclass="DwCcNotebook">
          <size>200,120</size>
          <object class="notebookpage">
            <label>Preview</label>
            <object class="wxPanel" name="PREVIEW" subclass="DwCcParentDrawnPanel"/>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)";

class Panels : public testing_support::ControlFrame {
protected:
    Panels() {
        page = LoadXrcPanel("panels_test.xrc", kPanelsDocument, "PANELS_PANEL");
        page->SetSize(frame->GetClientSize());
        frame->Show();
        row = wxDynamicCast(Find("ROW"), DwCcMinSizePanel);
        HandlePosted();
    }

    wxWindow* Find(const char* name) const { return wxWindow::FindWindowByName(name, page); }
    // Runs the queued events without an event loop, which makes the moment of the deferred work
    // explicit in the tests.
    static void HandlePosted() { wxTheApp->ProcessPendingEvents(); }

    wxPanel* page = nullptr;
    DwCcMinSizePanel* row = nullptr;
};

TEST_F(Panels, AreCreatedFromXrcByTheirSubclasses) {
    EXPECT_NE(wxDynamicCast(row, kestrum::DwCcMinHeightLikeComboBoxPanel), nullptr);
    EXPECT_NE(wxDynamicCast(Find("NOTEBOOK"), kestrum::DwCcNotebook), nullptr);
    EXPECT_NE(wxDynamicCast(Find("PREVIEW"), kestrum::DwCcParentDrawnPanel), nullptr);
}

// A notebook its layout resizes gives its page the new size at once, the
// size the toolkit gives the page when it lays the notebook out later: a
// page laid out in between lays its controls out for the room they get.
TEST_F(Panels, ANotebookResizedByItsLayoutSizesItsPagesAtOnce) {
    wxWindow* notebook = Find("NOTEBOOK");
    wxWindow* preview = Find("PREVIEW");
    // The page must first have the size the toolkit gives it, or the comparison below would start
    // from a provisional one.
    testing_support::Settle();
    const wxSize before = preview->GetSize();
    ASSERT_GT(before.GetWidth(), 0);
    const wxSize growth(60, 40);
    // The space taken by tabs and borders stays the same, so the page should grow by exactly what
    // the notebook grows.
    notebook->SetSize(notebook->GetSize() + growth);
    const wxSize atOnce = preview->GetSize();
    EXPECT_EQ(atOnce, before + growth);
    testing_support::Settle();
    EXPECT_EQ(preview->GetSize(), atOnce);
}

TEST_F(Panels, ARowHidesWhenAllItsChildrenAreHiddenAndItsParentLaysOutAgain) {
    ASSERT_NE(row, nullptr);
    wxWindow* below = Find("BELOW");
    const int belowShown = below->GetPosition().y;
    Find("ROW_LABEL")->Hide();
    HandlePosted();
    // One child is still shown, so the row stays.
    EXPECT_TRUE(row->IsShown());
    Find("ROW_VALUE")->Hide();
    // Hiding the last child has only queued the check; the row disappears when the posted event is
    // handled, and the parent's new layout then moves the text below it up.
    EXPECT_TRUE(row->IsShown());
    HandlePosted();
    EXPECT_FALSE(row->IsShown());
    EXPECT_LT(below->GetPosition().y, belowShown);
    // Showing a child inside the hidden row is enough to bring the row back, and the text below
    // returns to its old position.
    Find("ROW_VALUE")->Show();
    HandlePosted();
    EXPECT_TRUE(row->IsShown());
    EXPECT_EQ(below->GetPosition().y, belowShown);
}

TEST_F(Panels, APanelWhoseLastChildWentIsHidden) {
    auto* panel = new DwCcMinSizePanel(page);
    auto* text = new wxStaticText(panel, wxID_ANY, "text");
    HandlePosted();
    EXPECT_TRUE(panel->IsShown());
    // Deleting the only child counts like hiding it, and a child created later shows the panel
    // again.
    delete text;
    HandlePosted();
    EXPECT_FALSE(panel->IsShown());
    new wxStaticText(panel, wxID_ANY, "again");
    HandlePosted();
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(Panels, TheMinimumRaisesTheBestSize) {
    auto* sized = new DwCcMinSizePanel(page);
    // A negative minimum is stored as -1 and sets no limit. The width therefore stays that of a
    // plain panel, while the height becomes the larger of the plain height and 70.
    sized->SetMinimum(wxSize(-5, 70));
    EXPECT_EQ(sized->GetMinimumWidth(), -1);
    EXPECT_EQ(sized->GetMinimumHeight(), 70);
    const wxSize plain = wxPanel().GetBestSize();
    EXPECT_EQ(sized->GetBestSize(), wxSize(plain.GetWidth(), std::max(plain.GetHeight(), 70)));
}

TEST_F(Panels, EveryComboBoxHighPanelReportsOneMeasuredHeight) {
    // The pointer destroys the combo box at the end of the test, while its parent page still
    // exists; a wxWindow removes itself from its parent when deleted, so the page does not delete
    // it again.
    const std::unique_ptr<wxComboBox> combo(new wxComboBox(page, wxID_ANY));
    auto* other = new kestrum::DwCcMinHeightLikeComboBoxPanel(page);
    EXPECT_EQ(static_cast<DwCcMinSizePanel*>(row)->GetMinimumHeight(), combo->GetSize().GetHeight());
    EXPECT_EQ(other->GetMinimumHeight(), row->GetMinimumHeight());
    // Measuring leaves no helper window behind in the panel, where a leftover child would also
    // count for its visibility.
    EXPECT_TRUE(other->GetChildren().empty());
    EXPECT_GE(row->GetBestSize().GetHeight(), combo->GetSize().GetHeight());
}

}  // namespace
