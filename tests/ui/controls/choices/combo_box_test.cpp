/*
 * Exercises an editable drop-down through its calls and through synthetic events: choosing by name
 * or free text, the accepted selection, the keys, the change between painted face and edit field,
 * and the layout of the face. The fixture creates the box from an XRC string and shows the frame;
 * tests that need list items append them first. Event counters bound to the box tell calls that
 * notify from calls that stay silent. A derived class overrides two drawing hooks to catch the
 * text rectangle used while painting.
 */
#include "ui/controls/choices/combo_box.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include <string>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/drop_down_test_support.h"

namespace {

using kestrum::DwCcComboBox;
using testing_support::EventCounter;

// The subclass attribute makes the loader create a DwCcComboBox where the class attribute names a
// wxComboBox. If it did not, the fixture's wxDynamicCast would give null.
constexpr char kComboBoxPanel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="COMBO_PANEL">
    <object class="wxComboBox" name="FAVOURITES" subclass="DwCcComboBox">
      <size>200,-1</size>
      <value>Default settings</value>
      <style>wxCB_DROPDOWN</style>
    </object>
  </object>
</resource>
)";

// A favourites box that draws a note after the text and says whether the
// text is cut with an ellipsis.
class NotedComboBox : public DwCcComboBox {
public:
    using DwCcComboBox::DwCcComboBox;

    // Paints into a bitmap of the client size, so no paint event is needed. The rectangle returned
    // is the one DrawDecoration receives during PaintClosedControl.
    wxRect PaintFace(bool ellipsis) {
        ellipsis_ = ellipsis;
        wxBitmap face(GetClientSize());
        wxMemoryDC dc(face);
        PaintClosedControl(dc);
        return textRect_;
    }

    static constexpr int kNoteWidth = 30;

private:
    // Draws nothing; it keeps the rectangle for PaintFace and reports the width that a note would
    // take.
    int DrawDecoration(wxDC&, const wxRect& textRect) override {
        textRect_ = textRect;
        return kNoteWidth;
    }
    bool UseEndEllipsis(const wxRect&) override { return ellipsis_; }

    wxRect textRect_;
    bool ellipsis_ = true;
};

class ComboBox : public testing_support::ControlFrame {
protected:
    ComboBox() {
        wxPanel* page = LoadXrcPanel("combo_box_test.xrc", kComboBoxPanel, "COMBO_PANEL");
        combo = wxDynamicCast(wxWindow::FindWindowByName("FAVOURITES", page), DwCcComboBox);
        frame->Show();
    }

    void AppendFavourites(DwCcComboBox* box) {
        for (const char* name : {"Draft", "Booklet", "Photo", "Poster"}) {
            // GetCount is read before the item is added, so the four items get the numbers 0 to 3,
            // equal to their indexes.
            box->Append(name, DwCcComboBox::NewItemData(box->GetCount(), name, {}));
        }
    }

    DwCcComboBox* combo = nullptr;
};

TEST_F(ComboBox, SelectsByValueNameOrTakesTheTextAsTyped) {
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetValue(), "Default settings");
    AppendFavourites(combo);
    EventCounter<wxCommandEvent> selections(combo, wxEVT_COMBOBOX);
    EventCounter<wxCommandEvent> texts(combo, wxEVT_TEXT);
    combo->SelectOrSetValue("Photo", false);
    EXPECT_EQ(combo->GetSelection(), 2);
    EXPECT_EQ(selections.count, 0);
    combo->SelectOrSetValue("Photo", true);
    EXPECT_EQ(selections.count, 1);
    // The event carries 0 although item 2 is selected, so a handler has to ask the box for the
    // selection.
    EXPECT_EQ(selections.lastInt, 0);

    // No item has this name, so the text itself becomes the value and a text event is sent in
    // place of a selection event.
    combo->SelectOrSetValue("My own settings", true);
    EXPECT_EQ(combo->GetValue(), "My own settings");
    EXPECT_EQ(texts.count, 1);
    combo->SetValueNotify("Other", false);
    EXPECT_EQ(combo->GetValue(), "Other");
    EXPECT_EQ(texts.count, 1);
}

TEST_F(ComboBox, ItsSelectionIsTheItemTheUserAcceptedAndFollowsDeletions) {
    AppendFavourites(combo);
    EXPECT_EQ(combo->GetLastAcceptedSelection(), -1);
    combo->SetSelection(3);
    EXPECT_EQ(combo->GetSelection(), 3);
    testing_support::PickWithMouse(combo, 1);
    EXPECT_EQ(combo->GetLastAcceptedSelection(), 1);
    combo->SetSelection(3);
    // Before the pick the same SetSelection call moved the selection to 3. Once the user has
    // accepted an item, GetSelection reports that one.
    EXPECT_EQ(combo->GetSelection(), 1);
    EXPECT_EQ(combo->GetString(combo->GetSelection()), "Booklet");

    // The accepted item moves up with the items before it, and goes with
    // its own deletion or the emptying of the list.
    combo->DeleteItem(0);
    // Booklet was accepted at index 1; with Draft gone it stands at 0, and the next deletion
    // removes Booklet itself.
    EXPECT_EQ(combo->GetSelection(), 0);
    EXPECT_EQ(combo->GetString(combo->GetSelection()), "Booklet");
    combo->DeleteItem(0);
    EXPECT_EQ(combo->GetLastAcceptedSelection(), -1);
    combo->Clear();
    EXPECT_EQ(combo->GetSelection(), -1);
}

TEST_F(ComboBox, TheListKeysMoveTheSelectionAndTheEditKeysStayWithTheText) {
    AppendFavourites(combo);
    EventCounter<wxCommandEvent> selections(combo, wxEVT_COMBOBOX);
    combo->SetSelection(1);
    EXPECT_TRUE(testing_support::PressKey(combo, WXK_DOWN));
    EXPECT_EQ(combo->GetSelection(), 2);
    // The counter was bound before SetSelection(1), so a count of 1 also shows that SetSelection
    // sent no event.
    EXPECT_EQ(selections.count, 1);
    // Taken as list keys, Home and End would have moved the selection to 0 and 3.
    testing_support::PressKey(combo, WXK_HOME);
    testing_support::PressKey(combo, WXK_END);
    EXPECT_EQ(combo->GetSelection(), 2);
    EXPECT_EQ(selections.count, 1);
}

TEST_F(ComboBox, TheEditFieldShowsOnlyWhileTheBoxHasTheFocus) {
    EXPECT_FALSE(combo->IsEditShown());
    combo->SetFocus();
    EXPECT_TRUE(combo->IsEditShown());
    EXPECT_EQ(combo->GetValue(), "Default settings");
    // The focus goes elsewhere: the face is painted again. The virtual
    // display has no window manager to move the focus, so the edit
    // field's loss of it is sent as the toolkit sends it.
    auto* other = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(0, 120));
    other->SetFocus();
    wxFocusEvent lost(wxEVT_KILL_FOCUS, combo->GetTextCtrl()->GetId());
    lost.SetEventObject(combo->GetTextCtrl());
    lost.SetWindow(other);
    combo->GetTextCtrl()->GetEventHandler()->ProcessEvent(lost);
    // Runs the pending events, so that hiding the field later than in the handler itself would
    // also be seen.
    wxYield();
    EXPECT_FALSE(combo->IsEditShown());
}

TEST_F(ComboBox, TheFaceLeavesRoomForTheDecorationAndCutsTheText) {
    auto* noted = new NotedComboBox(panel, wxID_ANY, "A very long name of a favourite that does not fit",
                                    wxPoint(0, 80), wxSize(150, -1));
    const wxRect text = noted->PaintFace(true);
    EXPECT_GT(text.width, NotedComboBox::kNoteWidth);
    // The text has to end before the drop-down button begins.
    EXPECT_LT(text.GetRight(), noted->GetClientSize().GetWidth() - noted->GetButtonSize().GetWidth());
    EXPECT_EQ(text.x, 4);
}

}  // namespace
