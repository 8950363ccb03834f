// The main dialog in the printing preferences: its page strip switches the
// page shown, and neither switching nor cancelling changes the settings.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include "driver-shared/stored_installable_options.h"
#include "rules/layer/reset_unavailable_options.h"
#include "settings/platform/printer_handle.h"
#include "tests/plugin-ui/sheet/preferences_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing_support::GtkHostPage;
using testing_support::PreferencesFixture;

class MainDialogSheet : public PreferencesFixture {
protected:
    static wxWindow* MainDialog() { return wxWindow::FindWindowByName("MainDialogAsPanel"); }
    static wxWindow* Named(const char* name) {
        wxWindow* dialog = MainDialog();
        return dialog != nullptr ? wxWindow::FindWindowByName(name, dialog) : nullptr;
    }
    static void Click(const char* buttonName) {
        wxWindow* button = Named(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        GtkHostPage::Pump(50ms);
    }
};

TEST_F(MainDialogSheet, TheSheetOpensWithTheMainDialogShowingItsFirstPage) {
    Install();
    auto preferences = Open();
    psdriverui::CommonPropertySheet& sheet = preferences->Sheet();
    wxWindow* dialog = MainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetClassInfo()->GetClassName(), L"MainDialog");
    ASSERT_NE(Named("GenericPanel"), nullptr);
    EXPECT_TRUE(Named("GenericPanel")->IsShown());
    ASSERT_NE(Named("AboutPanel"), nullptr);
    EXPECT_FALSE(Named("AboutPanel")->IsShown());

    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    const std::filesystem::path screenshot =
        std::filesystem::path(SCREENSHOT_FOLDER) / "printing-preferences-main-dialog.png";
    ASSERT_TRUE(sheet.SaveScreenshot(screenshot));
    EXPECT_GT(testing_support::ColoursShown(screenshot, sheet.Window(), sheet.PageContainer(0)), 3u);
    sheet.Cancel();
}

TEST_F(MainDialogSheet, APageButtonSwitchesThePageShown) {
    Install();
    auto preferences = Open();
    Click("MAIN_BTN_FOLD");
    EXPECT_TRUE(Named("FoldPanel")->IsShown());
    EXPECT_FALSE(Named("GenericPanel")->IsShown());
    Click("MAIN_BTN_SCREEN");
    EXPECT_TRUE(Named("ScreenPanel")->IsShown());
    EXPECT_FALSE(Named("FoldPanel")->IsShown());
    preferences->Sheet().Cancel();
}

// The settings shown are those handed to the sheet with what the printer's
// installed units cannot give reset on loading (on this printer, without
// stored units, the media of the absent trays).
TEST_F(MainDialogSheet, ApplyAfterSwitchingPagesStoresTheSettingsShownAndKeepsThePage) {
    Install();
    auto preferences = Open();
    const std::optional<settings::CoreData> handed = RecordOf(preferences->Devmode().Bytes());
    ASSERT_TRUE(handed.has_value());
    settings::CoreData shown = *handed;
    settings::PrinterHandle printer(preferences->Printer());
    settings::ResetUnavailableOptions(
        plugin::ReadStoredInstallableOptions(printer).value_or(settings::InstallableOptions{}), shown, nullptr);
    EXPECT_FALSE(std::equal(shown.Bytes() + 9, shown.Bytes() + settings::kCoreDataSize, handed->Bytes() + 9));
    Click("MAIN_BTN_FOLD");
    Click("MAIN_BTN_COVER");
    ASSERT_TRUE(preferences->Sheet().Apply());
    EXPECT_EQ(preferences->DevmodeWrites(), 1);
    const std::optional<settings::CoreData> stored = StoredRecord();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(std::equal(stored->Bytes() + 9, stored->Bytes() + settings::kCoreDataSize, shown.Bytes() + 9));
    EXPECT_TRUE(Named("CoverPanel")->IsShown());
    preferences->Sheet().Cancel();
}

// The Paper page's lists need more width than the pages built at opening;
// the sheet's page grows to hold the dialog whole, with no page cut.
TEST_F(MainDialogSheet, APageWiderThanTheDialogWidensTheSheetsPage) {
    Install();
    auto preferences = Open();
    const int openedWidth = MainDialog()->GetBestSize().GetWidth();
    Click("MAIN_BTN_PAPER");
    GtkHostPage::Pump(200ms);
    const int needed = MainDialog()->GetBestSize().GetWidth();
    ASSERT_GT(needed, openedWidth);
    EXPECT_GE(gtk_widget_get_allocated_width(preferences->Sheet().PageContainer(0)), needed);
    EXPECT_GE(MainDialog()->GetSize().GetWidth(), needed);
    preferences->Sheet().Cancel();
}

TEST_F(MainDialogSheet, CancelAfterSwitchingPagesWritesNothing) {
    Install();
    auto preferences = Open();
    Click("MAIN_BTN_OUTPUT");
    Click("MAIN_BTN_NEXT");
    preferences->Sheet().Cancel();
    EXPECT_FALSE(preferences->Sheet().IsOpen());
    EXPECT_EQ(preferences->DevmodeWrites(), 0);
    // The user's default is still the printer's.
    EXPECT_EQ(psdriverui::ReadUserDevmode(testing_support::kPreferencesPrinter),
              psdriverui::ReadPrinterDefaultDevmode(testing_support::kPreferencesPrinter));
    EXPECT_EQ(MainDialog(), nullptr);
}

}  // namespace
