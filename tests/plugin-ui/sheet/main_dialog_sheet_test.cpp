// The main dialog in the printing preferences: its page strip switches the
// page shown, and neither switching nor cancelling changes the settings.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <cstdlib>
#include <string>

#include "driver-shared/printer/stored_installable_options.h"
#include "rules/layer/reset_unavailable_options.h"
#include "settings/platform/printer_handle.h"
#include "tests/plugin-ui/sheet/preferences_fixture.h"
#include "winapi/registry.h"

namespace {

using namespace std::chrono_literals;
using testing_support::GtkHostPage;
using testing_support::PreferencesFixture;

constexpr char16_t kSheetSizesKey[] = u"Software\\Tarvik Nolbern\\731RX-4 Printer Driver\\SheetSizes";

constexpr const char* kPageButtons[] = {
    "MAIN_BTN_GENERIC",        "MAIN_BTN_LAYOUT",   "MAIN_BTN_FINISHING",      "MAIN_BTN_FOLD",
    "MAIN_BTN_OUTPUT",         "MAIN_BTN_PAPER",    "MAIN_BTN_COVER",          "MAIN_BTN_PERFECTBINDING",
    "MAIN_BTN_TRAYSPPS",       "MAIN_BTN_TABSPPS",  "MAIN_BTN_TABSETTINGS",    "MAIN_BTN_SCREEN",
    "MAIN_BTN_FORMS",          "MAIN_BTN_SHIFTING", "MAIN_BTN_POSTPROCESSING", "MAIN_BTN_WORKFLOW",
    "MAIN_BTN_AUTHENTICATION", "MAIN_BTN_OPTIONS",  "MAIN_BTN_ABOUT"};

class MainDialogSheet : public PreferencesFixture {
protected:
    static GdkRectangle WorkArea(GtkWidget* window) {
        GdkDisplay* display = gtk_widget_get_display(window);
        GdkMonitor* monitor = gdk_display_get_monitor_at_window(display, gtk_widget_get_window(window));
        GdkRectangle area{};
        if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
        return area;
    }
    // The sheet's button of that label below the widget; null for none.
    static GtkWidget* SheetButton(GtkWidget* widget, const char* label) {
        if (GTK_IS_BUTTON(widget) && g_strcmp0(gtk_button_get_label(GTK_BUTTON(widget)), label) == 0) return widget;
        if (!GTK_IS_CONTAINER(widget)) return nullptr;
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        GtkWidget* found = nullptr;
        for (GList* child = children; child != nullptr && found == nullptr; child = child->next)
            found = SheetButton(static_cast<GtkWidget*>(child->data), label);
        g_list_free(children);
        return found;
    }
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
    static wxSize SheetSize(psdriverui::CommonPropertySheet& sheet) {
        GtkWidget* window = sheet.Window();
        return wxSize(gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window));
    }
    // Clicks through every page the strip shows: neither the sheet nor the
    // main dialog changes its size, each page fits the pages' area's width,
    // and the sheet lies inside the work area with its buttons whole.
    static void ExpectOneSizeThroughEveryPage(psdriverui::PrintingPreferences& preferences) {
        psdriverui::CommonPropertySheet& sheet = preferences.Sheet();
        GtkWidget* window = sheet.Window();
        const wxSize opened(gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window));
        const wxSize dialogOpened = MainDialog()->GetSize();
        for (const char* button : kPageButtons) {
            SCOPED_TRACE(button);
            wxWindow* pageButton = Named(button);
            ASSERT_NE(pageButton, nullptr);
            if (!pageButton->IsShown()) continue;
            Click(button);
            GtkHostPage::Pump(100ms);
            EXPECT_EQ(wxSize(gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window)), opened);
            EXPECT_EQ(MainDialog()->GetSize(), dialogOpened);
            wxWindow* area = Named("MAIN_PNL_CLIENT4OTHERS");
            ASSERT_NE(area, nullptr);
            for (const wxWindow* page : area->GetChildren()) {
                if (page->IsShown()) {
                    EXPECT_LE(page->GetSize().GetWidth(), area->GetClientSize().GetWidth());
                }
            }
        }
        const GdkRectangle area = WorkArea(window);
        EXPECT_LE(opened.GetWidth(), area.width);
        EXPECT_LE(opened.GetHeight(), area.height);
        for (const char* label : {"OK", "Cancel", "Apply"}) {
            SCOPED_TRACE(label);
            GtkWidget* button = SheetButton(window, label);
            ASSERT_NE(button, nullptr);
            int x = 0;
            int y = 0;
            ASSERT_TRUE(gtk_widget_translate_coordinates(button, window, 0, 0, &x, &y));
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_LE(x + gtk_widget_get_allocated_width(button), opened.GetWidth());
            EXPECT_LE(y + gtk_widget_get_allocated_height(button), opened.GetHeight());
        }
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
    rules::ResetUnavailableOptions(
        driver_shared::ReadStoredInstallableOptions(printer).value_or(settings::InstallableOptions{}), shown, nullptr);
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

// The sheet has one size from its opening: clicking through every page
// the strip shows neither widens nor heightens it, each page fits the
// pages' area's width, and on the screen the test runs on the sheet lies
// inside the work area with its buttons whole.
TEST_F(MainDialogSheet, TheSheetKeepsOneSizeThatHoldsEveryPageInsideTheWorkArea) {
    Install();
    auto preferences = Open();
    ExpectOneSizeThroughEveryPage(*preferences);
    preferences->Sheet().Cancel();
}

// A later opening takes the size the first one measured and remembered,
// builds its pages after its first painting, and keeps that size through
// every page as well.
TEST_F(MainDialogSheet, ALaterOpeningKeepsTheSizeTheFirstRememberedThroughEveryPage) {
    Install();
    auto first = Open();
    const wxSize firstSize = SheetSize(first->Sheet());
    first->Sheet().Cancel();
    first.reset();
    HKEY sizes = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSheetSizesKey, 0, KEY_READ, &sizes), ERROR_SUCCESS);
    DWORD remembered = 0;
    EXPECT_EQ(RegQueryInfoKeyW(sizes, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &remembered, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(sizes);
    EXPECT_EQ(remembered, 1u);

    auto later = Open();
    EXPECT_EQ(SheetSize(later->Sheet()), firstSize);
    GtkHostPage::Pump(300ms);
    ASSERT_NE(Named("AboutPanel"), nullptr) << "the last page is built once the sheet is idle";
    ExpectOneSizeThroughEveryPage(*later);
    EXPECT_EQ(SheetSize(later->Sheet()), firstSize);
    later->Sheet().Cancel();
}

// The General page fits its rows into its group: every row it shows
// stands whole inside the rows' panel, above the quick-print group and in
// the shown part of the pages' area; rows that do not fit are left out.
TEST_F(MainDialogSheet, TheGeneralPagesRowsStandWholeAboveTheQuickPrintGroup) {
    Install();
    auto preferences = Open();
    GtkHostPage::Pump(200ms);
    wxWindow* rows = Named("GENERIC_PNL_CUSTOMCONTROLS");
    wxWindow* quickPrint = Named("GENERIC_GRP_QUICKPRINTBUTTONS");
    wxWindow* area = Named("MAIN_PNL_CLIENT4OTHERS");
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(quickPrint, nullptr);
    ASSERT_NE(area, nullptr);
    const wxRect shown(area->ClientToScreen(wxPoint(0, 0)), area->GetClientSize());
    const wxRect panel = rows->GetScreenRect();
    int placed = 0;
    for (const wxWindow* row : rows->GetChildren()) {
        if (!row->IsShown()) continue;
        SCOPED_TRACE(row->GetName().utf8_string());
        ++placed;
        const wxRect rect = row->GetScreenRect();
        EXPECT_TRUE(panel.Contains(rect));
        EXPECT_TRUE(shown.Contains(rect));
        EXPECT_LE(rect.GetBottom(), quickPrint->GetScreenPosition().y);
    }
    EXPECT_GE(placed, 4) << "two rows at least, each a label and a control";
    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    const wxSize screen = wxGetDisplaySize();
    EXPECT_TRUE(preferences->Sheet().SaveScreenshot(
        std::filesystem::path(SCREENSHOT_FOLDER) /
        ("general-rows-" + std::to_string(screen.GetWidth()) + "x" + std::to_string(screen.GetHeight()) + ".png")));
    preferences->Sheet().Cancel();
}

// Under a Korean LANG (this test's) the sheet opens in Korean. The Tab
// Settings page's font style row keeps its check boxes on one line each,
// and the font size spin stands centred beside them, not below their line.
TEST_F(MainDialogSheet, TheTabSettingsFontStyleRowStandsOnOneLine) {
    Install();
    auto preferences = Open();
    Click("MAIN_BTN_TABSETTINGS");
    GtkHostPage::Pump(200ms);
    for (const char* set : {"TAB1", "TAB2"}) {
        SCOPED_TRACE(set);
        const std::string prefix = "TABSETTINGS_";
        wxWindow* bold = Named((prefix + "CHK_" + set + "FONTBOLD").c_str());
        wxWindow* italic = Named((prefix + "CHK_" + set + "FONTITALIC").c_str());
        wxWindow* size = Named((prefix + "SPIN_" + set + "FONTSIZE").c_str());
        ASSERT_NE(bold, nullptr);
        ASSERT_NE(italic, nullptr);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(italic->GetSize().GetHeight(), bold->GetSize().GetHeight()) << italic->GetLabel().utf8_string();
        const wxRect check = bold->GetScreenRect();
        const wxRect spin = size->GetScreenRect();
        EXPECT_LE(std::abs((check.GetTop() + check.GetBottom()) - (spin.GetTop() + spin.GetBottom())), 2)
            << "check box " << check.GetTop() << "..." << check.GetBottom() << ", spin " << spin.GetTop() << "..."
            << spin.GetBottom();
    }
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
