#include "ui/controls/bound/favorites_combo_box.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "rules/layer/record_comparison.h"
#include "settings/defaults/default_record.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/drop_down_test_support.h"
#include "tests/winapi/file_text.h"
#include "ui/app/config/favorite_config_store.h"
#include "ui/app/config/global_settings.h"
#include "ui/app/engine/models/printer_favorite_store.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/split_button.h"
#include "ui/controls/text/refusal_beep.h"
#include "winapi/machine_root.h"

namespace {

namespace field = settings::field;
using kestrum::FavoriteKey;
using kestrum::FavoriteKeyKind;
using kestrum::PdCcFavoritesComboBox;
using settings::CoreData;
using summary::DevModeSummary;

// The printer the application is started for. The tests open the same one directly to write or
// read its shared favourites.
constexpr char16_t kPrinter[] = u"Office";

// Stands for the main dialog: loads settings into the application as the
// dialog does, keeping the printer-wide options, and counts what it was
// asked.
class RecordingDialog final : public kestrum::FavoritesDialog {
public:
    explicit RecordingDialog(kestrum::PrinterDriverApp& app) : app_(app) {}

    void FinishListEditing() override { ++finished; }
    void LoadSettings(bool defaults, const CoreData* record, const DevModeSummary* summary) override {
        ++loads;
        loadedDefaults = defaults;
        loadedSummary = summary != nullptr;
        // A null record is passed on as null, with no printer-wide options to carry over.
        if (record == nullptr) return app_.LoadSettings(summary, nullptr);
        // The record belongs to the caller and is const, while the transfer writes the
        // application's printer-wide options into the record it is given. The copy takes them, so
        // a favourite cannot replace those options with the values it was saved with.
        CoreData copy = *record;
        kestrum::TransferGlobalSettings(app_, kestrum::kGlobalCopy, &app_, &copy);
        app_.LoadSettings(summary, &copy);
    }

    int finished = 0;
    int loads = 0;
    bool loadedDefaults = false;
    bool loadedSummary = false;

private:
    kestrum::PrinterDriverApp& app_;
};

// Each test gets a fresh application, dialog and frame. The load and save members point to the
// buttons of the latest MakeBox() call, so after a second box they no longer mean those of the
// first.
class FavoritesBox : public testing_support::RunningApp {
protected:
    void SetUp() override {
        app = &StartWithMainDialog(kPrinter);
        // The dialog keeps a reference to the application, so it can be made only once the
        // application has started.
        dialog.emplace(*app);
        frame = new wxFrame(nullptr, wxID_ANY, "favourites", wxDefaultPosition, wxSize(480, 120));
        frame->Show();
    }
    // The boxes and buttons are children of the frame and go with it. Tests that make a box for
    // each case destroy it themselves, so that earlier boxes do not stay on as observers.
    void TearDown() override { frame->Destroy(); }

    // A box with its two buttons, attached and filled.
    PdCcFavoritesComboBox* MakeBox() {
        auto* box = new PdCcFavoritesComboBox(frame, wxID_ANY);
        load = new wxButton(frame, wxID_ANY, "L");
        save = new wxButton(frame, wxID_ANY, "S");
        // The dialog is set before the buttons are attached, so a click finds a dialog to load
        // through.
        box->SetDialog(&*dialog);
        box->AttachButtons(app, load, save);
        return box;
    }

    // Picks the slot as the user does and types its name.
    static void PickAndName(PdCcFavoritesComboBox* box, int slot, const char* name) {
        // The slot has to be picked first: Default Settings cannot be edited, and the name goes to
        // the selected slot.
        testing_support::PickWithMouse(box, slot);
        if (name != nullptr) box->SetValueNotify(name, true);
    }

    // Reduces a menu to its enabled flags in menu order: Load and Load from File, or Save, Save
    // for All Users and Save to File.
    static std::vector<bool> Enabled(const std::vector<kestrum::FavoriteMenuEntry>& entries) {
        std::vector<bool> enabled;
        for (const kestrum::FavoriteMenuEntry& entry : entries) enabled.push_back(entry.enabled);
        return enabled;
    }

    // The tests' way to make the live settings differ from a baseline: the default record has 0,
    // so 1 counts as modified against it.
    void SetOrientation(std::uint8_t value) { app->Changes().UserSet<field::Orientation>(value); }

    // Reads the printer's data past the box, to show what was really stored. The text "(none)"
    // marks a value that cannot be read and keeps it apart from one stored empty.
    std::string PrinterDataText(const std::u16string& name) {
        settings::PrinterHandle printer;
        printer.Open(kPrinter, settings::kPrinterUseAccess);
        kestrum::PrinterFavoriteStore store(printer);
        std::string text;
        return store.ReadText(name, text) ? text : std::string("(none)");
    }

    kestrum::PrinterDriverApp* app = nullptr;
    std::optional<RecordingDialog> dialog;
    wxFrame* frame = nullptr;
    wxButton* load = nullptr;
    wxButton* save = nullptr;
};

TEST_F(FavoritesBox, ListsDefaultSettingsAndTheStoredNumberOfSlots) {
    // The count is of slots and the items include Default Settings. No count gives 30 slots and 31
    // items, a count of 12 is raised to the same 30, and 40 gives 41 items.
    const struct {
        std::optional<long> stored;
        unsigned int items;
    } cases[] = {{std::nullopt, 31}, {12, 31}, {40, 41}};
    for (const auto& c : cases) {
        // The case without a count has to come first, since a written count stays in the
        // configuration for the cases after it.
        if (c.stored) Config("/").Write("/FavoriteSettings/Count", *c.stored);
        PdCcFavoritesComboBox* box = MakeBox();
        ASSERT_EQ(box->GetCount(), c.items);
        EXPECT_EQ(box->GetString(0), "Default Settings");
        EXPECT_EQ(box->GetString(1), "Untitled 1");
        EXPECT_EQ(box->GetString(c.items - 1), wxString::Format("Untitled %u", c.items - 1));
        EXPECT_EQ(box->GetSelection(), 0);
        EXPECT_NE(box->Baseline(), nullptr) << "Default Settings stand for the default record";
        // An empty slot has a name in the list but no item behind it, so callers must check
        // SlotItem() for null.
        EXPECT_EQ(box->SlotItem(1), nullptr);
        box->Destroy();
    }
    EXPECT_EQ(Config("/").ReadLong("/FavoriteSettings/Count", 0), 40) << "a stored count stays as it is";
}

TEST_F(FavoritesBox, WithoutTheApplicationTheBoxAndItsButtonsAreHidden) {
    auto* box = new PdCcFavoritesComboBox(frame, wxID_ANY);
    auto* loadButton = new wxButton(frame, wxID_ANY, "L");
    auto* saveButton = new wxButton(frame, wxID_ANY, "S");
    box->AttachButtons(nullptr, loadButton, saveButton);
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(loadButton->IsShown());
    EXPECT_FALSE(saveButton->IsShown());
    EXPECT_EQ(box->GetCount(), 0u);
    // Loading a favourite without an application returns 0 and does not touch the null record and
    // summary pointers.
    EXPECT_EQ(box->LoadFavorite(kestrum::kFavoriteSourceUser, 1, nullptr, nullptr, nullptr), 0);
}

TEST_F(FavoritesBox, ASavedFavoriteIsListedAndLoadedBack) {
    SetOrientation(1);
    // A copy, because the live settings change further down and the saved state is needed for the
    // comparisons.
    const CoreData saved = app->LiveSettings();
    PdCcFavoritesComboBox* box = MakeBox();
    EXPECT_TRUE(box->IsSelectionModified()) << "landscape is not the default";
    PickAndName(box, 3, "Booklet");
    box->OnSave();

    EXPECT_EQ(dialog->finished, 1);
    EXPECT_EQ(box->GetString(3), "Booklet");
    const kestrum::FavoriteItem* item = box->SlotItem(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->source, kestrum::kFavoriteSourceUser);
    EXPECT_EQ(item->record.FavoriteIndex(), 0) << "a stored record carries the neutral header";
    EXPECT_EQ(item->record.FavoriteCheck(), 0xFFFFFFFFu);
    // Saving makes the stored record the new baseline, so the landscape settings that were a
    // modification of Default Settings match the selection now.
    EXPECT_FALSE(box->IsSelectionModified());
    // Keys count from 0 while the list counts its slots from 1, so slot 3 is stored as Name2.
    EXPECT_EQ(Config("/").Read("/FavoriteSettings/Name2", wxString()), "Booklet");

    // A box filled anew lists it; loading it brings the settings back.
    PdCcFavoritesComboBox* again = MakeBox();
    EXPECT_EQ(again->GetString(3), "Booklet");
    ASSERT_NE(again->SlotItem(3), nullptr);
    EXPECT_TRUE(rules::EquivalentCoreData(again->SlotItem(3)->record, saved, app->InstalledOptions()));
    // Moves the live settings away from the favourite, so that the load has something to bring
    // back.
    SetOrientation(0);
    testing_support::PickWithMouse(again, 3);
    // Picking a slot loads nothing. It changes what the live settings are compared with, and the
    // settings follow with OnLoad().
    EXPECT_TRUE(again->IsSelectionModified());
    again->OnLoad();
    EXPECT_EQ(dialog->loads, 1);
    EXPECT_FALSE(dialog->loadedDefaults);
    EXPECT_TRUE(rules::EquivalentCoreData(app->LiveSettings(), saved, app->InstalledOptions()));
    EXPECT_FALSE(again->IsSelectionModified());

    // Default Settings load the default record.
    testing_support::PickWithMouse(again, 0);
    again->OnLoad();
    EXPECT_TRUE(dialog->loadedDefaults);
    EXPECT_EQ(settings::Get<field::Orientation>(app->LiveSettings()), 0);
}

TEST_F(FavoritesBox, ASlotInBothStoresShowsTheNewerOneAndTheUsersOnEqualTimes) {
    // The later time wins whichever store it is in: 200 beats 100 for the shared favourite, 300
    // beats 200 for the user's. At 200 and 200 the user's own is shown.
    const struct {
        std::int64_t userTime;
        std::int64_t sharedTime;
        const char* shown;
        kestrum::FavoriteSource source;
    } cases[] = {
        {100, 200, "Shared", kestrum::kFavoriteSourceAllUsers},
        {300, 200, "Mine", kestrum::kFavoriteSourceUser},
        {200, 200, "Mine", kestrum::kFavoriteSourceUser},
    };
    DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    for (const auto& c : cases) {
        // Each case writes slot 2 of both stores anew, replacing the names and times of the case
        // before.
        kestrum::ConfigFavoriteStore user(Config("/"));
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(user, 2, "Mine", settings::DefaultCoreData(), summary, c.userTime));
        settings::PrinterHandle printer;
        // Writing printer data takes full access; the reading in PrinterDataText() gets by with
        // use access.
        printer.Open(kPrinter, settings::kPrinterFullAccess);
        kestrum::PrinterFavoriteStore shared(printer);
        ASSERT_TRUE(
            kestrum::StoreFavoriteSlot(shared, 2, "Shared", settings::DefaultCoreData(), summary, c.sharedTime));

        PdCcFavoritesComboBox* box = MakeBox();
        EXPECT_EQ(box->GetString(2), c.shown) << c.userTime;
        ASSERT_NE(box->SlotItem(2), nullptr);
        EXPECT_EQ(box->SlotItem(2)->source, c.source) << c.userTime;
        EXPECT_EQ(box->SlotItem(2)->time, std::max(c.userTime, c.sharedTime));
        box->Destroy();
    }
}

TEST_F(FavoritesBox, TheMenusFollowTheSelectionAndTheReadOnlyFlag) {
    settings::CoreData record = settings::DefaultCoreData();
    DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    kestrum::ConfigFavoriteStore user(Config("/"));
    ASSERT_TRUE(kestrum::StoreFavoriteSlot(user, 2, "Filled", record, summary, 5));

    // Slot 0 is Default Settings, slot 2 holds a favourite and slot 4 is empty. An empty slot
    // turns off Load but not Load from File, and Default Settings turn off both ways to save a
    // slot. The read-only flag turns off loading altogether and leaves saving and editing as they
    // were.
    const struct {
        std::uint8_t readOnly;
        int slot;
        std::vector<bool> load;
        std::vector<bool> save;
        bool editable;
    } cases[] = {
        {0, 0, {true, true}, {false, false, true}, false}, {0, 2, {true, true}, {true, true, true}, true},
        {0, 4, {false, true}, {true, true, true}, true},   {1, 0, {false, false}, {false, false, true}, false},
        {1, 2, {false, false}, {true, true, true}, true},
    };
    for (const auto& c : cases) {
        // The flag is given when the main dialog is created, so each case creates it again before
        // making its box.
        ASSERT_TRUE(app->CreateMainDialog(host->Page(), c.readOnly));
        PdCcFavoritesComboBox* box = MakeBox();
        testing_support::PickWithMouse(box, c.slot);
        EXPECT_EQ(Enabled(box->LoadEntries()), c.load) << int{c.readOnly} << " " << c.slot;
        EXPECT_EQ(Enabled(box->SaveEntries()), c.save) << int{c.readOnly} << " " << c.slot;
        EXPECT_EQ(box->IsEditable(), c.editable) << int{c.readOnly} << " " << c.slot;
        box->Destroy();
    }
}

TEST_F(FavoritesBox, ALanguageSwitchRenamesDefaultSettingsTheEmptySlotsAndTheButtons) {
    DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    kestrum::ConfigFavoriteStore user(Config("/"));
    ASSERT_TRUE(kestrum::StoreFavoriteSlot(user, 2, "Mine", settings::DefaultCoreData(), summary, 5));
    PdCcFavoritesComboBox* box = MakeBox();
    testing_support::PickWithMouse(box, 4);

    constexpr std::uint8_t kGerman = 1;
    app->SetLanguage(kGerman);
    const wxString untitled = app->GetText(settings::text::L10N_MAIN_FAVORITESETTINGSLIST_UNTITLED);
    // Were the German text the same as the English one, the comparisons below would pass without
    // any renaming.
    EXPECT_NE(untitled, "Untitled");
    EXPECT_EQ(box->GetString(0), app->GetText(settings::text::L10N_MAIN_FAVORITESETTINGSLIST_DEFAULTSETTINGS));
    EXPECT_EQ(box->GetString(1), untitled + " 1");
    EXPECT_EQ(box->GetString(2), "Mine") << "a favourite keeps its name";
    EXPECT_EQ(box->GetString(30), untitled + " 30");
    // Renaming the items must not lose the user's selection, here an empty slot whose own text
    // changes.
    EXPECT_EQ(box->GetSelection(), 4);
    EXPECT_EQ(load->GetLabel(), app->GetText(settings::text::L10N_MAIN_FAVORITESETTINGSLIST_LOAD));
    // The last save entry is Save to File. Its label is read after the switch, from the box and
    // not from the button.
    EXPECT_EQ(box->SaveEntries().back().label, app->GetText(settings::text::L10N_MAIN_FAVORITESETTINGSLIST_SAVETOFILE))
        << "the menus follow the language";
}

TEST_F(FavoritesBox, TheCommittedHeaderNamesTheSelectedSlotAndSelectsItAgain) {
    PdCcFavoritesComboBox* box = MakeBox();
    CoreData record = app->LiveSettings();
    box->SetSelectionHeader(record);
    // Default Settings are written as index 0 with the check 0xFFFFFFFF, the same neutral header a
    // stored favourite carries.
    EXPECT_EQ(record.FavoriteIndex(), 0);
    EXPECT_EQ(record.FavoriteCheck(), 0xFFFFFFFFu);

    PickAndName(box, 6, "Poster");
    box->OnSave();
    box->SetSelectionHeader(record);
    // The header holds the list position, 6, and not the storage index 5. The checksum of the name
    // ties it to this favourite.
    EXPECT_EQ(record.FavoriteIndex(), 6);
    EXPECT_EQ(record.FavoriteCheck(), kestrum::FavoriteNameChecksum("Poster"));

    PdCcFavoritesComboBox* again = MakeBox();
    ASSERT_EQ(again->GetSelection(), 0);
    // Index 6 still points to a filled slot, but the checksum is of another name. This guards
    // against selecting a favourite that has taken the place of the remembered one.
    CoreData renamed = record;
    renamed.SetFavoriteCheck(kestrum::FavoriteNameChecksum("Other"));
    again->SelectHeaderFavorite(renamed);
    EXPECT_EQ(again->GetSelection(), 0) << "a slot whose name changed is not selected";
    again->SelectHeaderFavorite(record);
    EXPECT_EQ(again->GetSelection(), 6);
    EXPECT_NE(again->Baseline(), nullptr) << "the selection rebuilt the baseline";
    // The live settings have not changed since the save, so the selected favourite matches them
    // without being loaded.
    EXPECT_FALSE(again->IsSelectionModified());
}

// A split button that picks an entry of the menu it shows.
class PickingSplitButton final : public kestrum::PdCcSplitButton {
public:
    // What the menu is to answer, counted from 1 as the split button test uses it; wxID_NONE
    // stands for a menu closed without a choice.
    int pick = wxID_NONE;

protected:
    // Answers at once in place of the menu, so ShowMenu() does not wait for a user.
    int ChooseFromMenu(wxMenu&) override { return pick; }
};

TEST_F(FavoritesBox, SplitButtonsShowTheEntriesAsTheirMenus) {
    auto* box = new PdCcFavoritesComboBox(frame, wxID_ANY);
    auto* loadButton = new PickingSplitButton();
    // PickingSplitButton has no constructor with a parent, so the window is made in a second step,
    // before AttachButtons() uses it.
    loadButton->Create(frame, wxID_ANY, "L");
    auto* saveButton = new PickingSplitButton();
    saveButton->Create(frame, wxID_ANY, "S");
    box->SetDialog(&*dialog);
    box->AttachButtons(app, loadButton, saveButton);
    // Turns the entries into pairs of label and flag that can be compared as one list and printed
    // on failure.
    const auto menu = [](const kestrum::PdCcSplitButton& button) {
        std::vector<std::pair<std::string, bool>> entries;
        for (const kestrum::SplitButtonEntry& entry : button.GetEntries())
            entries.emplace_back(entry.label.utf8_string(), entry.enabled);
        return entries;
    };
    using Entries = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(menu(*loadButton), (Entries{{"Load", true}, {"Load from File", true}}));
    EXPECT_EQ(menu(*saveButton), (Entries{{"Save", false}, {"Save for All Users", false}, {"Save to File", true}}));

    PickAndName(box, 8, "Flyer");
    // Picking and naming the slot is enough to update the button's entries; the buttons are not
    // attached again.
    EXPECT_EQ(menu(*saveButton), (Entries{{"Save", true}, {"Save for All Users", true}, {"Save to File", true}}));
    // Entry 2 is Save for All Users, as the source of the saved item shows below.
    saveButton->pick = 2;
    saveButton->ShowMenu();
    ASSERT_NE(box->SlotItem(8), nullptr);
    EXPECT_EQ(box->SlotItem(8)->source, kestrum::kFavoriteSourceAllUsers);
    EXPECT_EQ(box->GetString(8), "Flyer");
    // While slot 8 was empty there was nothing to load; the save has filled it, and Load is
    // enabled.
    EXPECT_EQ(menu(*loadButton), (Entries{{"Load", true}, {"Load from File", true}}));
}

TEST_F(FavoritesBox, TheFaceOfTheLoadButtonLoadsTheSelectedItem) {
    PdCcFavoritesComboBox* box = MakeBox();
    EXPECT_EQ(load->GetLabel(), "Load");
    EXPECT_EQ(save->GetLabel(), "Save");
    wxCommandEvent click(wxEVT_BUTTON, load->GetId());
    // The event names the button as its source, as a real click does, and goes through the
    // button's own event handler.
    click.SetEventObject(load);
    load->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dialog->loads, 1);
    // The selection is still item 0, so the click loads the defaults and not a slot.
    EXPECT_TRUE(dialog->loadedDefaults);
    EXPECT_EQ(box->GetSelection(), 0);
}

TEST_F(FavoritesBox, DefaultSettingsCannotBeSaved) {
    PdCcFavoritesComboBox* box = MakeBox();
    box->OnSave();
    box->OnSaveForAllUsers();
    // Asks for slot 0 directly, past the handlers, so the refusal is shown to hold in
    // StoreFavorite() as well.
    EXPECT_FALSE(box->StoreFavorite(kestrum::kFavoriteSourceUser, 0, "Zero", app->LiveSettings(), app->Summary()));
    // Slots 1 to 30 use the indexes 0 to 29. The loop goes one further, so a name written under a
    // shifted index is noticed too.
    for (std::uint32_t index = 0; index < 31; ++index)
        EXPECT_FALSE(Config("/").HasEntry("/" + kestrum::FromUtf16(FavoriteKey(FavoriteKeyKind::kName, index))))
            << index;
    EXPECT_EQ(PrinterDataText(FavoriteKey(FavoriteKeyKind::kName, 0)), "(none)");
}

TEST_F(FavoritesBox, SavingForAllUsersKeepsItsSourceAndAFailedWriteKeepsTheItem) {
    PdCcFavoritesComboBox* box = MakeBox();
    PickAndName(box, 5, "Shared");
    box->OnSaveForAllUsers();
    ASSERT_NE(box->SlotItem(5), nullptr);
    EXPECT_EQ(box->SlotItem(5)->source, kestrum::kFavoriteSourceAllUsers);
    // Slot 5 has the index 4, in the printer's data as in the user's configuration.
    EXPECT_EQ(PrinterDataText(FavoriteKey(FavoriteKeyKind::kName, 4)), "Shared");
    // Kept to show that the failed save below leaves the item's time alone.
    const std::int64_t time = box->SlotItem(5)->time;

    // Without the right to change the printer nothing changes.
    ASSERT_EQ(winapi::SetPrinterUserAccess(kPrinter, winapi::PrinterUserAccess::Use), 0u);
    // The settings and the name are both changed, so a save that was only partly undone would show
    // in the record or in the text.
    SetOrientation(1);
    box->SetValueNotify("Renamed", true);
    box->OnSaveForAllUsers();
    // The typed name is gone again: after a failed write the list shows what is stored.
    EXPECT_EQ(box->GetString(5), "Shared");
    EXPECT_EQ(box->SlotItem(5)->time, time);
    EXPECT_EQ(settings::Get<field::Orientation>(box->SlotItem(5)->record), 0);
    EXPECT_EQ(PrinterDataText(FavoriteKey(FavoriteKeyKind::kName, 4)), "Shared");
    // The stored record is still portrait and the live settings are landscape, so the baseline has
    // not moved either.
    EXPECT_TRUE(box->IsSelectionModified());
}

TEST_F(FavoritesBox, TheModifiedNoteIsDrawnWhileTheSettingsDifferFromTheSelection) {
    PdCcFavoritesComboBox* box = MakeBox();
    wxBitmap face(200, 24);
    // Draws into a bitmap, so the note can be measured without waiting for the window to paint.
    wxMemoryDC dc(face);
    const wxRect rect(0, 0, 200, 24);
    EXPECT_FALSE(box->IsSelectionModified());
    EXPECT_EQ(box->DrawItem(&dc, rect), 0);
    SetOrientation(1);
    EXPECT_TRUE(box->IsSelectionModified());
    // The return value is the width the note takes up, compared with the extent of the same text
    // on the same device context; 0 means no note.
    EXPECT_EQ(box->DrawItem(&dc, rect), dc.GetTextExtent(" (modified)").GetWidth());
    // The settings are still modified here, so the 0 comes from the missing device context.
    EXPECT_EQ(box->DrawItem(nullptr, rect), 0);
    SetOrientation(0);
    EXPECT_FALSE(box->IsSelectionModified());

    // An empty slot stands for nothing: no note.
    testing_support::PickWithMouse(box, 7);
    SetOrientation(1);
    // Without a baseline there is nothing to differ from, so the landscape settings do not count
    // as modified.
    EXPECT_EQ(box->Baseline(), nullptr);
    EXPECT_FALSE(box->IsSelectionModified());
}

// The body of a settings file as it was written.
std::string DecodedFile(const std::filesystem::path& path) {
    std::string body;
    // A failed decoding is recorded but does not stop the caller, which goes on with whatever body
    // came out.
    EXPECT_TRUE(settings::Base64DecodeAll(testing_support::ReadFileText(path), body));
    return body;
}

// The inverse of DecodedFile(), for bodies a test has altered. The stream is a temporary, so the
// file is closed and complete when the function returns.
void WriteFile(const std::filesystem::path& path, const std::string& body) {
    std::ofstream(path, std::ios::binary) << settings::Base64Encode(body.data(), body.size());
}

TEST_F(FavoritesBox, AnExportedFileHoldsTheSixLinesAndLoadsBack) {
    PdCcFavoritesComboBox* box = MakeBox();
    SetOrientation(1);
    const CoreData exported = app->LiveSettings();
    const std::filesystem::path path = root.path() / "booklet.pdcfg";
    ASSERT_TRUE(box->ExportSettingsFileTo(path.string()));

    const std::string body = DecodedFile(path);
    std::vector<std::string> keys;
    std::istringstream lines(body);
    // Keeps the part before the first equals sign. A line without one is kept whole and would fail
    // the comparison, which also fixes the order of the lines.
    for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find('=')));
    EXPECT_EQ(keys, (std::vector<std::string>{"SavedSettingsVersionNumber", "CoreDataVersion", "CoreDataDescription",
                                              "CoreData", "Platform", "PlatformData"}));
    EXPECT_EQ(body.back(), '\n');

    SetOrientation(0);
    // The count is compared with its value before the import, since earlier beeps may already be
    // in it.
    const std::uint64_t beeps = kestrum::RefusalBeepCount();
    ASSERT_TRUE(box->ImportSettingsFileFrom(path.string()));
    EXPECT_EQ(dialog->loads, 1);
    EXPECT_FALSE(dialog->loadedDefaults);
    EXPECT_TRUE(dialog->loadedSummary);
    EXPECT_TRUE(rules::EquivalentCoreData(app->LiveSettings(), exported, app->InstalledOptions()));
    EXPECT_EQ(kestrum::RefusalBeepCount(), beeps);
    // An import changes the settings and not the selection, so the landscape file counts as a
    // modification of the defaults.
    EXPECT_TRUE(box->IsSelectionModified()) << "Default Settings stay selected";
}

TEST_F(FavoritesBox, ADamagedFileIsRefusedWithABeepAndChangesNothing) {
    PdCcFavoritesComboBox* box = MakeBox();
    const std::filesystem::path good = root.path() / "good.pdcfg";
    ASSERT_TRUE(box->ExportSettingsFileTo(good.string()));
    const std::string body = DecodedFile(good);
    const std::string digits = kestrum::GetSettingsFileValue(body, "CoreData");
    std::string oddDigits = body;
    // The digits come in pairs, one pair to a byte. Dropping the first leaves an odd number, while
    // the line and its key stay intact.
    oddDigits.replace(oddDigits.find(digits), digits.size(), digits.substr(1));

    // The cases fail at successive steps: opening the file, finding content, decoding it, finding
    // the version line, and reading the record's digits. The fourth cuts the body after its first
    // line break, which removes the version line and nothing else.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"empty", [](const std::filesystem::path& path) { std::ofstream{path}; }},
        {"not Base64", [](const std::filesystem::path& path) { std::ofstream(path) << "#!"; }},
        {"no version",
         [&body](const std::filesystem::path& path) { WriteFile(path, body.substr(body.find('\n') + 1)); }},
        {"odd CoreData digits", [&oddDigits](const std::filesystem::path& path) { WriteFile(path, oddDigits); }},
    };
    // The good file was exported in portrait. With landscape set now, a record loaded from a
    // damaged file would show as a changed orientation.
    SetOrientation(1);
    for (const auto& c : cases) {
        const std::filesystem::path path = root.path() / (std::string(c.what) + ".pdcfg");
        c.make(path);
        const std::uint64_t beeps = kestrum::RefusalBeepCount();
        EXPECT_FALSE(box->ImportSettingsFileFrom(path.string())) << c.what;
        // One beep for each refusal: two would mean that the same failure was reported at two
        // levels.
        EXPECT_EQ(kestrum::RefusalBeepCount(), beeps + 1) << c.what;
        EXPECT_EQ(dialog->loads, 0) << c.what;
        EXPECT_EQ(settings::Get<field::Orientation>(app->LiveSettings()), 1) << c.what;
    }
}

TEST_F(FavoritesBox, AFileOfAnotherPlatformLoadsTheRecordWithoutThePaper) {
    PdCcFavoritesComboBox* box = MakeBox();
    SetOrientation(1);
    const std::filesystem::path path = root.path() / "other.pdcfg";
    ASSERT_TRUE(box->ExportSettingsFileTo(path.string()));
    std::string body = DecodedFile(path);
    // The 16 characters are the length of "Platform=Windows". The search cannot stop at the
    // PlatformData line, where no equals sign follows "Platform".
    body.replace(body.find("Platform=Windows"), 16, "Platform=Other");
    WriteFile(path, body);
    SetOrientation(0);
    ASSERT_TRUE(box->ImportSettingsFileFrom(path.string()));
    // The summary is left out because it belongs to the platform that wrote it, while the record
    // still loads and brings landscape back.
    EXPECT_FALSE(dialog->loadedSummary);
    EXPECT_EQ(settings::Get<field::Orientation>(app->LiveSettings()), 1);
}

}  // namespace
