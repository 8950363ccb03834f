/*
 * Checks the plain drop-down choice: item data looked up by key, hidden and disabled items,
 * selection by keys, wheel, letters and mouse, the linked label, the tooltip in the list, the
 * width of the list and the theme colours. Each test gets a fresh control loaded from XRC in a
 * shown frame. Tests about order record notifications and selection events in one shared vector,
 * which they clear between actions so that it holds only the codes of the next one. The theme test
 * changes a setting of the whole process and has to put it back.
 */
#include "ui/controls/choices/choice.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/odcombo.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/drop_down_test_support.h"
#include "ui/app/bindings/control_events.h"

namespace {

using kestrum::DwCcChoice;
using testing_support::EventCounter;
using testing_support::PickWithMouse;
using testing_support::PressKey;

constexpr char kChoicePanel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="CHOICE_PANEL">
    <object class="wxChoice" name="CHOICE_OPTION" subclass="DwCcChoice">
      <pos>10,10</pos>
      <size>160,-1</size>
    </object>
  </object>
</resource>
)";

class Choice : public testing_support::ControlFrame {
protected:
    Choice() {
        wxPanel* page = LoadXrcPanel("choice_test.xrc", kChoicePanel, "CHOICE_PANEL");
        // Null if the name is not found or the object is of another class, which the first test
        // asserts against.
        choice = wxDynamicCast(wxWindow::FindWindowByName("CHOICE_OPTION", page), DwCcChoice);
        frame->Show();
    }

    // An option's choice: one item per value, the key its index.
    void AppendValues(int count) {
        // Measuring the widest item waits until this guard is destroyed at the end of the
        // function.
        kestrum::DwCcChoiceUpdateGuard batch(choice);
        for (int key = 0; key < count; ++key) {
            const std::string name = "VALUE_" + std::to_string(key);
            choice->Append(wxString::Format("Value %d", key),
                           DwCcChoice::NewItemData(key, name.c_str(), wxString::Format("tip %d", key)));
        }
    }

    std::vector<wxString> Labels() const {
        std::vector<wxString> labels;
        for (unsigned index = 0; index < choice->GetCount(); ++index) labels.push_back(choice->GetString(index));
        return labels;
    }

    // The notification codes and selection events in the order they came.
    void RecordEvents() {
        // Both handlers append to the same vector, so a test can compare the order across the two
        // event types and not just their numbers.
        choice->Bind(kestrum::EVT_DWCC_CHOICE_NOTIFY,
                     [this](wxCommandEvent& event) { events.push_back(event.GetInt()); });
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { events.push_back(kSelected); });
    }

    // Marks a wxEVT_CHOICE among the notification codes.
    static constexpr int kSelected = -100;
    DwCcChoice* choice = nullptr;
    std::vector<int> events;
};

TEST_F(Choice, IsCreatedFromXrcAndAnswersForItsItemsByKey) {
    ASSERT_NE(choice, nullptr);
    AppendValues(5);
    // Item 5 has no data of its own, so its key is kNoChoiceKey and it refuses an object. Index 9
    // below is past the end and gives an empty name.
    choice->Append("no data");
    // An empty choice has a best width of 40. The parent panel owns this extra control and deletes
    // it.
    EXPECT_EQ((new DwCcChoice(panel, wxID_ANY))->GetBestSize().GetWidth(), 40);
    EXPECT_EQ(choice->GetItemKey(3), 3u);
    EXPECT_EQ(choice->GetItemKey(5), kestrum::kNoChoiceKey);
    EXPECT_EQ(choice->GetItemValueNameNarrow(2), "VALUE_2");
    EXPECT_EQ(choice->GetItemToolTip(1), "tip 1");
    EXPECT_EQ(choice->GetItemValueNameNarrow(9), "");
    EXPECT_FALSE(choice->HasItemData(5));
    EXPECT_FALSE(choice->SetItemObject(5, this));
    EXPECT_TRUE(choice->SetItemObject(4, this));
    EXPECT_EQ(choice->GetItemObject(4), this);
    EXPECT_TRUE(choice->DetachItemObject(4));
    EXPECT_EQ(choice->GetItemObject(4), nullptr);
    EXPECT_EQ(choice->FindItemByValueName("VALUE_4"), 4);
    EXPECT_EQ(choice->FindItemByValueName(nullptr), -1);

    EXPECT_TRUE(choice->HideItem(2));
    // A hidden item leaves the list, so it is not found by key, and key 3 moves up from index 3 to
    // index 2.
    EXPECT_EQ(choice->FindItemByKey(2), -1);
    EXPECT_EQ(choice->FindItemByKey(3), 2);
    // The item returns to its old place between its neighbours, with its tooltip, instead of being
    // added at the end.
    EXPECT_TRUE(choice->ShowItem(2));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"Value 0", "Value 1", "Value 2", "Value 3", "Value 4", "no data"}));
    EXPECT_EQ(choice->GetItemToolTip(2), "tip 2");

    // One item is disabled and one hidden before the list is emptied, to show that neither state
    // outlives the items: nothing can be shown again and index 0 is no longer disabled.
    choice->DisableItem(0);
    choice->HideItem(1);
    choice->RemoveAllItems();
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_FALSE(choice->IsItemDisabled(0));
    EXPECT_FALSE(choice->ShowItem(1));
    EXPECT_EQ(choice->GetWidestItemWidth(), 0);
}

TEST_F(Choice, ArrowsPassOverDisabledItemsAndSendOneSelection) {
    AppendValues(5);
    EventCounter<wxCommandEvent> selections(choice, wxEVT_CHOICE);
    choice->DisableItem(3);
    choice->SetSelection(2);
    // Setting the selection in code sends no event; only user input does.
    EXPECT_EQ(selections.count, 0);
    EXPECT_TRUE(PressKey(choice, WXK_DOWN));
    EXPECT_EQ(choice->GetSelection(), 4);
    EXPECT_EQ(selections.count, 1);
    // The counter's last value is 0 although item 4 is selected, so a handler should ask the
    // control for its selection.
    EXPECT_EQ(selections.lastInt, 0);

    choice->SetSelection(2);
    // With 3 and 4 both disabled there is nothing below 2. Down and End are handled but leave the
    // selection alone, and no event is sent.
    choice->DisableItem(4);
    EXPECT_TRUE(PressKey(choice, WXK_DOWN));
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(selections.count, 1);
    EXPECT_TRUE(PressKey(choice, WXK_END));
    EXPECT_EQ(choice->GetSelection(), 2);
    choice->EnableItem(4);
    EXPECT_TRUE(PressKey(choice, WXK_END));
    EXPECT_EQ(choice->GetSelection(), 4);
    // Up from 4 passes over the disabled 3 and lands on 2, which makes the third event.
    EXPECT_TRUE(PressKey(choice, WXK_UP));
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(selections.count, 3);

    // The wheel over the closed control steps as the arrows do.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(choice);
    wheel.SetPosition(wxPoint(5, 5));
    // A rotation of -120 with a delta of 120 is one notch downwards. Despite three lines per
    // action it sends a single selection event, from 2 past the disabled 3 to 4.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    choice->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(choice->GetSelection(), 4);
    EXPECT_EQ(selections.count, 4);
}

TEST_F(Choice, APickOfADisabledItemIsRefusedAndReportedAsACloseUp) {
    AppendValues(5);
    RecordEvents();
    choice->SetSelection(1);
    choice->DisableItem(3);
    PickWithMouse(choice, 3);
    EXPECT_FALSE(choice->IsPopupShown());
    EXPECT_EQ(choice->GetSelection(), 1);
    using namespace kestrum;
    // CBN_SELCHANGE arrives before the refusal, so it does not prove that a pick was accepted. In
    // place of CBN_SELENDOK and the selection event comes one CBN_CLOSEUP, followed by the one for
    // the closing list.
    EXPECT_EQ(events, (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP, CBN_CLOSEUP}));

    events.clear();
    PickWithMouse(choice, 4);
    EXPECT_EQ(choice->GetSelection(), 4);
    // An accepted pick sends the selection event while the close-up is still to come.
    EXPECT_EQ(events, (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, kSelected, CBN_CLOSEUP}));

    events.clear();
    choice->ShowPopup();
    choice->Dismiss();
    // Closing without a pick reports CBN_SELENDCANCEL and no change of selection.
    EXPECT_EQ(events, (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(Choice, AChoiceDestroyedWithItsListOpenSendsNothing) {
    AppendValues(3);
    RecordEvents();
    choice->ShowPopup();
    ASSERT_TRUE(choice->IsPopupShown());
    // Drops the CBN_DROPDOWN from opening, so that anything left afterwards was sent by the
    // destructor.
    events.clear();
    // The pointer is invalid from here on. The events vector belongs to the fixture and can still
    // be read.
    delete choice;
    EXPECT_TRUE(events.empty());
}

TEST_F(Choice, ATypedLetterSelectsTheNextItemStartingWithItUnlessItIsDisabled) {
    AppendValues(3);
    choice->Append("Booklet", DwCcChoice::NewItemData(3, "BOOKLET", {}));
    RecordEvents();
    choice->SetSelection(0);
    EXPECT_TRUE(testing_support::TypeCharacter(choice, 'b'));
    EXPECT_EQ(choice->GetSelection(), 3);
    // The list was never open, so there is neither CBN_SELENDOK nor CBN_CLOSEUP around the
    // selection.
    EXPECT_EQ(events, (std::vector<int>{kestrum::CBN_SELCHANGE, kSelected}));
    events.clear();
    choice->SetSelection(0);
    choice->DisableItem(3);
    testing_support::TypeCharacter(choice, 'B');
    EXPECT_EQ(choice->GetSelection(), 0);
    // The only match is disabled: the selection stays at 0 and the refusal is reported as a lone
    // close-up.
    EXPECT_EQ(events, std::vector<int>{kestrum::CBN_CLOSEUP});
}

// While the list is open a letter only moves the highlight, passing over
// disabled items; Enter then picks with the order of a pick.
TEST_F(Choice, ALetterInTheOpenListMovesTheHighlightAndEnterPicks) {
    AppendValues(3);
    choice->Append("Booklet", DwCcChoice::NewItemData(3, "BOOKLET", {}));
    choice->Append("Binder", DwCcChoice::NewItemData(4, "BINDER", {}));
    RecordEvents();
    choice->SetSelection(0);
    choice->DisableItem(4);
    wxVListBox* list = testing_support::OpenList(choice);
    ASSERT_NE(list, nullptr);
    // Opening the list has already sent its notification, which would spoil the check for silence
    // below.
    events.clear();
    EXPECT_TRUE(testing_support::TypeCharacter(list, 'b'));
    EXPECT_EQ(list->GetSelection(), 3);
    // From Booklet at 3 the next match is Binder at 4, which is disabled. The search wraps around
    // past the Value items and comes back to 3.
    EXPECT_TRUE(testing_support::TypeCharacter(list, 'B'));
    EXPECT_EQ(list->GetSelection(), 3) << "the disabled Binder is passed over";
    EXPECT_TRUE(choice->IsPopupShown());
    // The control keeps its old selection while the highlight moves; Enter makes the highlighted
    // item the selection.
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_TRUE(events.empty()) << "no selection and no close-up before the pick";
    PressKey(list, WXK_RETURN);
    EXPECT_FALSE(choice->IsPopupShown());
    EXPECT_EQ(choice->GetSelection(), 3);
    using namespace kestrum;
    EXPECT_EQ(events, (std::vector<int>{CBN_SELCHANGE, CBN_SELENDOK, kSelected, CBN_CLOSEUP}));
}

TEST_F(Choice, TheOpenListShowsTheTooltipOfTheItemUnderThePointer) {
    AppendValues(3);
    PickWithMouse(choice, 2);
    // The tooltip exists only while the list is open, so it must be fetched again after each
    // opening.
    EXPECT_EQ(choice->GetHoverToolTip(), nullptr);
    wxVListBox* list = testing_support::OpenList(choice);
    ASSERT_NE(choice->GetHoverToolTip(), nullptr);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(list);
    // Four pixels in from the corner of row 1, so that the point lies inside the row and not on
    // its edge.
    motion.SetPosition(list->GetItemRect(1).GetPosition() + wxPoint(4, 4));
    list->GetEventHandler()->ProcessEvent(motion);
    EXPECT_EQ(choice->GetHoverToolTip()->GetToolText(), "tip 1");
    EXPECT_EQ(choice->GetHoverToolTip()->GetToolOwner(), list);
    choice->Dismiss();
    EXPECT_EQ(choice->GetHoverToolTip(), nullptr);
}

TEST_F(Choice, TheLabelWindowFollowsTheControl) {
    auto* label = new wxStaticText(panel, wxID_ANY, "Label");
    // Disabled before the label is linked: linking alone has to bring the label to the control's
    // current state.
    choice->Enable(false);
    choice->SetLabelWindow(label);
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_TRUE(choice->Enable(true));
    EXPECT_TRUE(label->IsEnabled());
    // Enable returns whether the state changed, so a repeated call gives false.
    EXPECT_FALSE(choice->Enable(true));
    EXPECT_TRUE(choice->Show(false));
    EXPECT_FALSE(label->IsShown());
    // Once unlinked, the label keeps its last state. It stays hidden although the control is shown
    // again.
    choice->SetLabelWindow(nullptr);
    choice->Show(true);
    EXPECT_FALSE(label->IsShown());
}

TEST_F(Choice, TheDropDownIsAsWideAsTheWidestItemEverListedOutsideABatch) {
    AppendValues(3);
    choice->Append("a much longer item than the others", DwCcChoice::NewItemData(3, "LONG", wxString()));
    const int widest = choice->GetWidestItemWidth();
    EXPECT_EQ(widest,
              choice->GetTextExtent("a much longer item than the others").GetWidth() + 2 * choice->GetCharWidth());
    choice->DeleteItem(3);
    // Deleting the widest item does not shrink the width, which only grows as items are added one
    // by one.
    EXPECT_EQ(choice->GetWidestItemWidth(), widest);
    {
        kestrum::DwCcChoiceUpdateGuard batch(choice);
        choice->Append("a much longer item than the others", DwCcChoice::NewItemData(3, "LONG", wxString()));
        // The width reads 0 while the guard lives. When it ends, the items still listed are
        // measured, so the long one deleted inside the block no longer counts.
        EXPECT_EQ(choice->GetWidestItemWidth(), 0);
        choice->DeleteItem(3);
    }
    EXPECT_LT(choice->GetWidestItemWidth(), widest);
    EXPECT_GT(choice->GetWidestItemWidth(), 0);

    // GetTextExtent uses the control's current font, so the expected width below is taken at the
    // doubled size.
    choice->SetFont(choice->GetFont().Scaled(2.0f));
    choice->Append("an item in the larger font", DwCcChoice::NewItemData(4, "LARGER", wxString()));
    EXPECT_EQ(choice->GetWidestItemWidth(),
              choice->GetTextExtent("an item in the larger font").GetWidth() + 2 * choice->GetCharWidth())
        << "measured in the new font";
}

// The colours a drop-down takes from the theme, against the toolkit's own
// read-only owner-drawn combo box made beside it.
void ExpectThemeColoursOf(DwCcChoice* choice) {
    // Made under the same parent and the current theme, so it gives the colours to expect without
    // any fixed values in the test.
    auto* plain = new wxOwnerDrawnComboBox(choice->GetParent(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                           0, nullptr, wxCB_READONLY);
    EXPECT_EQ(choice->GetForegroundColour().GetAsString(), plain->GetForegroundColour().GetAsString());
    EXPECT_EQ(choice->GetBackgroundColour().GetAsString(), plain->GetBackgroundColour().GetAsString());
    EXPECT_EQ(choice->InheritsForegroundColour(), plain->InheritsForegroundColour());
    EXPECT_EQ(choice->InheritsBackgroundColour(), plain->InheritsBackgroundColour());
    plain->Destroy();
}

void SwitchTheme(const char* name) {
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", name, nullptr);
    // The new theme reaches the widgets through the event loop. GTK and wxWidgets queue work
    // separately and handling one may add to the other, so both are drained several times.
    for (int round = 0; round < 20; ++round) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        wxTheApp->ProcessPendingEvents();
    }
}

TEST_F(Choice, TakesTheThemeColoursOfTheToolkitsDropDownAlsoAfterAThemeChange) {
    ExpectThemeColoursOf(choice);
    ExpectThemeColoursOf(new DwCcChoice(choice->GetParent(), wxID_ANY));

    gchar* original = nullptr;
    // For a string property g_object_get returns a copy that the caller has to release with
    // g_free.
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &original, nullptr);
    const wxString lightText = choice->GetForegroundColour().GetAsString();
    SwitchTheme("HighContrastInverse");
    // Created after the switch, so it takes its colours from the new theme from the start.
    auto* later = new DwCcChoice(choice->GetParent(), wxID_ANY);
    EXPECT_NE(later->GetForegroundColour().GetAsString(), lightText);
    ExpectThemeColoursOf(later);
    // Later tests in this process share the setting. The checks above are EXPECT, which carry on
    // after a failure; an ASSERT would return before this line and leave the other theme in place.
    SwitchTheme(original);
    g_free(original);
}

}  // namespace
