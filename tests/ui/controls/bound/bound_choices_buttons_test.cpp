// The colour and weight choices, the split button and the mismatch panel
// on a test page of their own.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "settings/localisation/media_weight_rows.h"
#include "settings/record/enum_tables.h"
#include "tests/ui/controls/bound/bound_page_support.h"
#include "ui/app/config/config_keys.h"
#include "ui/controls/bound/bound_value_choices.h"
#include "ui/controls/bound/mismatch_panel.h"
#include "ui/controls/bound/split_button.h"

namespace {

// Row number of the text the mismatch panel test gives as its tip and then expects to read back
// from the tip window.
constexpr std::uint64_t kMultiFoldCanceledRow = 1210;

using BoundChoicesPage = testing_support::BoundPage;

// Reads the pixel at (10, 10), so the bitmap must be wider and higher than 10 pixels. It goes
// through a wxImage because that gives direct access to the colour bytes.
wxColour CentreOf(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(10, 10), image.GetGreen(10, 10), image.GetBlue(10, 10));
}

// Each value's keyword is its colour; a value without one is black.
TEST_F(BoundChoicesPage, EachColourValueShowsASwatchOfItsKeyword) {
    // Both forms of a missing keyword, null and empty, are in the table. Rows 0 and 3 share a text
    // id but differ in keyword, so a swatch looked up by label instead of by row would show here.
    static const settings::EnumEntry entries[] = {
        {settings::kBindingValues.entries[0].textId, "Red", "FF0000"},
        {settings::kBindingValues.entries[1].textId, "None", nullptr},
        {settings::kBindingValues.entries[2].textId, "Empty", ""},
        {settings::kBindingValues.entries[0].textId, "Teal", "008080"},
    };
    const settings::EnumTable table{nullptr, settings::kNoText, 4, 3, entries};
    // The table has four rows, so the 9 passed to the fill below matches none of them. The
    // selection expected afterwards is row 3, the number the table carries next to its count.
    auto* colours = Add(new kestrum::PdCcColorChoice(page, wxID_ANY, wxDefaultPosition, wxSize(220, -1)));
    CountChanges(*colours);
    colours->FillFromEnumTable(table, app, 9);
    // Stops the test on a wrong count, because the loop below asks for items 0 to 3 by index.
    ASSERT_EQ(colours->GetCount(), 4u);
    const wxColour expected[] = {wxColour(255, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 128, 128)};
    for (unsigned item = 0; item < 4; ++item) {
        const wxBitmap swatch = colours->GetItemBitmap(item);
        ASSERT_TRUE(swatch.IsOk()) << item;
        EXPECT_EQ(swatch.GetWidth(), kestrum::PdCcColorChoice::kSwatchSize);
        EXPECT_EQ(swatch.GetHeight(), kestrum::PdCcColorChoice::kSwatchSize);
        EXPECT_EQ(CentreOf(swatch), expected[item]) << item;
        EXPECT_EQ(colours->GetString(item), Text(entries[item].textId)) << item;
    }
    EXPECT_EQ(colours->GetSelection(), 3);
    // Filling the list and selecting a row is the program's doing, so it must not reach the
    // counter as a change by the user.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Screenshot("bound_choices.png"));
}

// The user's weight unit is read when the application is made.
class BoundWeightPage : public testing_support::BoundPage {
protected:
    static constexpr std::int32_t kUnit = 3;
    // The order matters: the key is written and flushed before the base class makes the
    // application. Written afterwards, it would come too late for the one read, and the first
    // assertion of the test would stop it.
    void SetUp() override {
        Config("/").Write(kestrum::kWeightKey, static_cast<long>(kUnit));
        Config().Flush();
        BoundPage::SetUp();
    }
};

// The labels are not the table's own texts: each text id is mapped to the row for the user's unit.
// The test checks that mapping, then that a notice about the unit binds the labels again without
// piling up bindings.
TEST_F(BoundWeightPage, WeightsAreLabelledInTheUsersUnitAndRelabelledWhenItChanges) {
    ASSERT_EQ(app->WeightUnit(), kUnit);
    const settings::EnumTable& table = settings::kMediaWeightAutoValues;
    auto* weights = Add(new kestrum::PdCcWeightChoice(page, wxID_ANY, wxDefaultPosition, wxSize(220, -1)));
    weights->FillFromEnumTable(table, app, 3);
    ASSERT_EQ(weights->GetCount(), table.valueCount);
    for (std::uint32_t entry = 0; entry < table.valueCount; ++entry) {
        const std::int64_t row = settings::MediaWeightRowForUnit(table.entries[entry].textId, kUnit);
        // A result of -1 means the text has no row in this unit, and must be caught before the
        // number is used to fetch a text.
        ASSERT_NE(row, -1);
        EXPECT_EQ(weights->GetString(entry), Text(row)) << entry;
        // The key of an item is its index in the table, whatever unit its label is in.
        EXPECT_EQ(weights->GetItemKey(static_cast<int>(entry)), entry);
    }
    EXPECT_EQ(weights->GetSelection(), 3);

    const wxString thin = weights->GetString(1);
    // Spoils one label on purpose. The unit itself stays the same, so without this the label would
    // read the same whether or not the notice below did anything.
    weights->SetItemTextIfChanged(1, "stale");
    const std::size_t bindings = app->TextBindingList().Bindings().size();
    const void* unitField = app->WeightUnitField();
    // A change is named by the address of its field, and the span covers just this one pointer.
    app->Changes().NotifyChanges(std::span<const void* const>(&unitField, 1));
    EXPECT_EQ(weights->GetString(1), thin) << "bound again in the unit";
    EXPECT_EQ(app->TextBindingList().Bindings().size(), bindings) << "the labels' bindings are replaced";
    // Filling again must replace the bindings of the previous fill. If they were added instead,
    // the count would grow by one set of labels.
    weights->FillFromEnumTable(table, app, 0);
    EXPECT_EQ(app->TextBindingList().Bindings().size(), bindings) << "a refill binds the same labels";
}

// A split button that records the menu it shows and picks an entry.
class RecordingSplitButton : public kestrum::PdCcSplitButton {
public:
    // The answer the next menu gives. An entry is chosen by its position counted from 1, so 2 runs
    // the second entry, and wxID_NONE stands for a menu closed without a pick.
    int choice = wxID_NONE;
    // Label and enabled state of each item in the last menu; empty when no menu has opened since
    // it was cleared.
    std::vector<std::pair<std::string, bool>> shown;

protected:
    // Takes the place of the real popup, which would wait for a user. The old record is dropped
    // first, so the list describes one menu only.
    int ChooseFromMenu(wxMenu& menu) override {
        shown.clear();
        for (const wxMenuItem* item : menu.GetMenuItems())
            shown.emplace_back(item->GetItemLabelText().utf8_string(), item->IsEnabled());
        return choice;
    }
};

// With a single entry there is no arrow, and the button takes over the enabled state of that
// entry. ClickShowsMenu still answers by the first entry's state, so it is true for a disabled one
// even here.
TEST_F(BoundChoicesPage, ASplitButtonWithOneEntryIsAPlainButtonInThatEntrysState) {
    auto* button = new RecordingSplitButton();
    button->Create(page, wxID_ANY, "Load", wxDefaultPosition, wxSize(120, -1));
    Add(button);
    for (const bool enabled : {false, true}) {
        button->SetEntries({{"From file", nullptr, enabled}});
        EXPECT_EQ(button->IsEnabled(), enabled);
        EXPECT_EQ(button->GetArrowWidth(), 0);
        EXPECT_EQ(button->ClickShowsMenu(1), !enabled);
    }
}

// With two entries the arrow part opens the menu; the face clicks unless
// the first entry is disabled.
TEST_F(BoundChoicesPage, ASplitButtonOpensItsMenuFromTheArrowOrWhenTheFirstEntryIsDisabled) {
    auto* button = new RecordingSplitButton();
    button->Create(page, wxID_ANY, "Save", wxDefaultPosition, wxSize(160, -1));
    Add(button);
    page->Layout();
    int clicks = 0;
    // Counts the clicks that come out of the button as its own event, as opposed to those spent on
    // opening the menu.
    button->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    std::vector<std::string> ran;
    const struct {
        bool firstEnabled;
        bool faceShowsMenu;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        // The second entry is enabled in both rounds, so only the state of the first one decides
        // what the face does.
        button->SetEntries({{"Save to file", [&ran] { ran.push_back("file"); }, c.firstEnabled},
                            {"Save as favourite", [&ran] { ran.push_back("favourite"); }, true}});
        ASSERT_GT(button->GetArrowWidth(), 0);
        const int width = button->GetClientSize().GetWidth();
        // The last pixel column lies in the arrow and opens the menu in both rounds; x = 2 lies on
        // the face.
        EXPECT_TRUE(button->ClickShowsMenu(width - 1));
        EXPECT_EQ(button->ClickShowsMenu(2), c.faceShowsMenu);

        // A wxCommandEvent carries no position, so the real pointer is put on the face before the
        // click is sent, and the pending events are handled first.
        button->WarpPointer(2, 2);
        testing_support::Settle();
        clicks = 0;
        button->shown.clear();
        button->choice = 2;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(clicks, c.faceShowsMenu ? 0 : 1);
        EXPECT_EQ(button->shown.empty(), !c.faceShowsMenu);
    }
    EXPECT_TRUE(Screenshot("split_button.png"));
    // One run over both rounds. In the first, the face click goes out as the button's event and
    // runs no entry; in the second, the menu opens and choice 2 runs the favourite.
    EXPECT_EQ(ran, std::vector<std::string>{"favourite"});
    EXPECT_EQ(button->shown,
              (std::vector<std::pair<std::string, bool>>{{"Save to file", false}, {"Save as favourite", true}}));
    button->choice = wxID_NONE;
    button->ShowMenu();
    EXPECT_EQ(ran.size(), 1u) << "a cancelled menu does nothing";
    // Going back from two entries to one must take the arrow away again, both in the wxWidgets
    // bitmap and in the GTK button beneath it.
    button->SetEntries({{"Save to file", nullptr, true}});
    EXPECT_EQ(button->GetArrowWidth(), 0);
    EXPECT_FALSE(button->GetBitmap().IsOk());
    EXPECT_EQ(gtk_button_get_image(GTK_BUTTON(button->GetHandle())), nullptr) << "the arrow is no longer drawn";
}

// The tip needs an application, a text id and the mismatch state together. The test leaves out the
// application first, then the state, and expects no tip window until all of them are there.
TEST_F(BoundChoicesPage, AMismatchPanelShowsItsTipOnlyInTheMismatchState) {
    auto* panel = new kestrum::PdCcMismatchPanel();
    panel->Create(page, wxID_ANY, wxDefaultPosition, wxSize(20, 20), wxTAB_TRAVERSAL, "FOLD_PNL_MISMATCH_FOLD");
    Add(panel);
    EXPECT_EQ(panel->GetState(), kestrum::PdCcMismatchPanel::kNoMismatch);
    panel->SetTipTextId(kMultiFoldCanceledRow);
    panel->SetState(kestrum::PdCcMismatchPanel::kMismatch);
    panel->ShowMismatchTip();
    EXPECT_EQ(panel->GetTipWindow(), nullptr) << "no application yet";
    panel->SetApplication(app);
    panel->SetState(kestrum::PdCcMismatchPanel::kNoMismatch);
    panel->ShowMismatchTip();
    EXPECT_EQ(panel->GetTipWindow(), nullptr);
    panel->SetState(kestrum::PdCcMismatchPanel::kMismatch);
    panel->Refresh();
    panel->ShowMismatchTip();
    kestrum::ListItemTooltip* tip = panel->GetTipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetToolText(), Text(kMultiFoldCanceledRow));
    EXPECT_EQ(tip->GetToolOwner(), panel);

    // Leaving hides the tip window but keeps it, which the pointer comparison after the enter
    // event relies on.
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(leave);
    EXPECT_FALSE(tip->IsShown());
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(panel->GetTipWindow(), tip) << "the tip window is used again";
    EXPECT_TRUE(Screenshot("mismatch_panel.png"));
}

}  // namespace
