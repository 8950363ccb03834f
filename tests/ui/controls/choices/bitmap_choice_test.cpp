/*
 * Checks the drop-down that shows a picture beside each text, using a control loaded from an XRC
 * panel in a real frame. The tests fill it in a batch, then look at the width and height it
 * reserves for pictures, at the data kept with its items, and at the events sent by keys and mouse
 * picks. Event counters have to be attached before the action they count.
 */
#include "ui/controls/choices/bitmap_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/drop_down_test_support.h"
#include "ui/app/bindings/control_events.h"

namespace {

using kestrum::DwCcBitmapChoice;
using testing_support::EventCounter;

constexpr char kBitmapChoicePanel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="BITMAP_CHOICE_PANEL">
    <object class="wxBitmapComboBox" name="BITMAP_CHOICE" subclass="DwCcBitmapChoice">
      <size>160,-1</size>
    </object>
  </object>
</resource>
)";

class BitmapChoice : public testing_support::ControlFrame {
protected:
    BitmapChoice() {
        wxPanel* page = LoadXrcPanel("bitmap_choice_test.xrc", kBitmapChoicePanel, "BITMAP_CHOICE_PANEL");
        // The cast gives null if the XRC handler did not create the subclass.
        choice = wxDynamicCast(wxWindow::FindWindowByName("BITMAP_CHOICE", page), DwCcBitmapChoice);
        frame->Show();
    }

    void AppendColours(const wxSize& pictureSize) {
        // The widest item is measured when the guard ends, after the pictures are in.
        kestrum::DwCcChoiceUpdateGuard batch(choice);
        for (const char* name : {"Cyan", "Magenta", "Yellow and black"}) {
            choice->Append(name, wxBitmap(pictureSize), DwCcBitmapChoice::NewItemData(choice->GetCount(), name, {}));
        }
    }

    int RowHeight() {
        const int height = testing_support::OpenList(choice)->GetItemRect(0).GetHeight();
        // The list is closed again so that the next call opens it anew with the current items.
        choice->Dismiss();
        return height;
    }

    DwCcBitmapChoice* choice = nullptr;
};

TEST_F(BitmapChoice, ItsDropDownHoldsTheWidestTextWithItsPicture) {
    ASSERT_NE(choice, nullptr);
    AppendColours(wxSize(16, 16));
    EXPECT_EQ(choice->GetBitmapSize(), wxSize(16, 16));
    // Text width, two average characters of margin and the 16 pixels of the picture.
    EXPECT_EQ(choice->GetWidestItemWidth(),
              choice->GetTextExtent("Yellow and black").GetWidth() + 2 * choice->GetCharWidth() + 16);
    EXPECT_TRUE(choice->GetItemBitmap(2).IsOk());
    // Later items move down by one together with their pictures and names. Deleting also differs
    // from hiding: no hidden item is left.
    choice->DeleteItem(0);
    EXPECT_EQ(choice->GetItemBitmap(0).GetWidth(), 16);
    EXPECT_EQ(choice->GetItemValueNameNarrow(0), "Magenta");
    EXPECT_EQ(choice->FindItemByValueName("Yellow and black"), 1);
    EXPECT_EQ(choice->FindHiddenItem(1), nullptr);
    choice->Clear();
    EXPECT_EQ(choice->GetWidestItemWidth(), 0);
    EXPECT_FALSE(choice->GetItemBitmap(0).IsOk());
}

TEST_F(BitmapChoice, ItemsAreAsHighAsThePicturesOnceThereAreAny) {
    choice->Append("plain", DwCcBitmapChoice::NewItemData(0, "PLAIN", {}));
    EXPECT_EQ(RowHeight(), choice->GetEffectiveMinSize().GetHeight() - 6);
    AppendColours(wxSize(16, 20));
    // The 20 pixel picture needs at least 2 pixels more.
    EXPECT_GE(RowHeight(), 22);
}

TEST_F(BitmapChoice, KeysAndPicksSendTheComboBoxEventOnly) {
    AppendColours(wxSize(16, 16));
    EventCounter<wxCommandEvent> selections(choice, wxEVT_COMBOBOX);
    EventCounter<wxCommandEvent> notifications(choice, kestrum::EVT_DWCC_CHOICE_NOTIFY);
    choice->SetSelectionNotify(0, false);
    EXPECT_TRUE(testing_support::PressKey(choice, WXK_END));
    EXPECT_EQ(choice->GetSelection(), 2);
    // Already on the last item: the key is still handled, but no second event follows.
    EXPECT_TRUE(testing_support::PressKey(choice, WXK_DOWN));
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(selections.count, 1);
    testing_support::PickWithMouse(choice, 1);
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(selections.count, 2);
    EXPECT_EQ(selections.lastInt, 1);
    EXPECT_EQ(notifications.count, 0);
}

}  // namespace
