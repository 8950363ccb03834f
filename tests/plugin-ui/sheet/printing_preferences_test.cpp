/*
 * Drives the printing preferences of an installed printer from opening to Apply, OK or Cancel and
 * checks what reaches the user's stored DEVMODE. Page 0 holds the panel of the settings library,
 * which runs as a wx application inside the GTK sheet, and page 1 holds the core driver's items. A
 * test installs the package, opens the sheet through the fixture, acts on it and then reads the
 * record back from the stored or the open DEVMODE. The wx application lives once per process, so a
 * sheet has to be closed before the next one can show its panel.
 */
#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>

#include "driver-shared/ppd/ppd_feature_options.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/base64.h"
#include "tests/plugin-ui/sheet/preferences_fixture.h"
#include "winapi/registry.h"

namespace {

using namespace std::chrono_literals;
using testing_support::PreferencesFixture;
namespace field = settings::field;

// Stores the text Base64 encoded in the current user's key. The encoded characters are plain
// ASCII, so widening them one by one gives valid UTF-16.
void WriteGlobalSetting(const char16_t* name, const std::string& text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Tarvik Nolbern\\731RX-4 Printer Driver", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string encoded = settings::Base64EncodeString(text);
    const std::u16string value(encoded.begin(), encoded.end());
    // The size is in bytes and includes the terminating zero: eight encoded characters take (8 +
    // 1) * 2 = 18 bytes.
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
    RegCloseKey(key);
}

class PrintingPreferencesSheet : public PreferencesFixture {};

TEST_F(PrintingPreferencesSheet, ShowsTheSettingsPanelInsideThePluginsPage) {
    Install();
    auto preferences = Open();
    psdriverui::CommonPropertySheet& sheet = preferences->Sheet();
    ASSERT_TRUE(sheet.IsOpen());
    ASSERT_EQ(sheet.PageCount(), 2u);  // the plug-in's page and the core driver's items
    ASSERT_NE(sheet.PageWindow(0), nullptr);
    // One child means the library put its panel into the page; a page the library could not fill
    // has none.
    EXPECT_EQ(ChildCount(sheet.PageContainer(0)), 1u);
    EXPECT_NE(wxApp::GetInstance(), nullptr);

    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    const std::filesystem::path screenshot = std::filesystem::path(SCREENSHOT_FOLDER) / "printing-preferences.png";
    ASSERT_TRUE(sheet.SaveScreenshot(screenshot));
    // A child widget alone does not prove that anything was drawn. A blank area shows very few
    // colours, so more than three means that the panel's content reached the screen.
    EXPECT_GT(testing_support::ColoursShown(screenshot, sheet.Window(), sheet.PageContainer(0)), 3u);
    sheet.Cancel();
    // Closing the sheet has to end the wx application as well, or the next opening in this process
    // would find one still running.
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
}

TEST_F(PrintingPreferencesSheet, ApplyStoresTheLibrarysRecordAndPushesItsOptionsToTheCoreDriver) {
    Install();
    // Set before the sheet opens and expected back in the stored record as the secure print ID,
    // which shows that the value travels from the registry through the library into the DEVMODE.
    WriteGlobalSetting(u"GLOBAL2", "4711");
    auto preferences = Open();
    ASSERT_TRUE(preferences->Sheet().Apply());
    EXPECT_EQ(preferences->DevmodeWrites(), 1);
    const std::optional<settings::CoreData> stored = StoredRecord();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(settings::GetText<field::WaitModeSecurePrintId>(*stored), "4711");

    EXPECT_GT(preferences->Core().SetOptionsCalls(), 0);
    driver_shared::PpdOptionPairs pairs;
    // The expected options are worked out from the stored record itself, so the test holds for
    // whatever defaults the record has. The check for an empty list keeps the loop from passing
    // without comparing anything.
    driver_shared::CollectFeatureOptions(*stored, pairs);
    ASSERT_FALSE(pairs.empty());
    for (const driver_shared::PpdOptionPair& pair : pairs)
        EXPECT_EQ(preferences->Core().Selected(pair.keyword), pair.option);
    // OK writes the DEVMODE again although nothing changed since Apply, hence two writes in all.
    EXPECT_TRUE(preferences->Sheet().Ok());
    EXPECT_EQ(preferences->DevmodeWrites(), 2);
}

TEST_F(PrintingPreferencesSheet, CancelWritesNothing) {
    Install();
    auto preferences = Open();
    preferences->Sheet().Cancel();
    EXPECT_FALSE(preferences->Sheet().IsOpen());
    EXPECT_EQ(preferences->DevmodeWrites(), 0);
    // The user's default is still the printer's.
    EXPECT_EQ(psdriverui::ReadUserDevmode(testing_support::kPreferencesPrinter),
              psdriverui::ReadPrinterDefaultDevmode(testing_support::kPreferencesPrinter));
}

TEST_F(PrintingPreferencesSheet, TheNextOpeningStartsFromTheStoredPreferencesInANewApplication) {
    Install();
    // Just its address matters. It is static so that the pointer stays valid for as long as an
    // application could hold it.
    static int marker = 0;
    {
        // The block destroys the first preferences before the stored DEVMODE is edited and the
        // second opening begins.
        auto first = Open();
        wxApp::GetInstance()->SetClientData(&marker);
        ASSERT_TRUE(first->Sheet().Ok());
    }
    std::vector<std::uint8_t> stored = *psdriverui::ReadUserDevmode(testing_support::kPreferencesPrinter);
    settings::CoreData record = *RecordOf(stored);
    settings::Set<field::Staple>(record, 2);
    // Overwrites the record in place at the offset RecordOf() reads from, leaving the public
    // fields and the core part as OK stored them.
    driver_shared::WritePartRecord(stored.data() + sizeof(DEVMODEW) + psdriver::kCorePartLength, record);
    ASSERT_TRUE(psdriverui::WriteUserDevmode(testing_support::kPreferencesPrinter, stored));

    auto second = Open();
    ASSERT_NE(wxApp::GetInstance(), nullptr);
    // The first application was given the marker as client data, so a null pointer here shows that
    // this is a new application and not the old one reused.
    EXPECT_EQ(wxApp::GetInstance()->GetClientData(), nullptr);
    EXPECT_EQ(ChildCount(second->Sheet().PageContainer(0)), 1u);
    // Read from the open sheet's DEVMODE without an Apply, so the staple value 2 can have come
    // just from the stored preferences.
    const std::optional<settings::CoreData> shown = RecordOf(second->Devmode().Bytes());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(settings::Get<field::Staple>(*shown), 2);
    second->Sheet().Cancel();
}

// The user's stored DEVMODE as an older version of the driver wrote it
// (public fields of an older size) is converted by the driver; one that is
// cut off gives the printer's default DEVMODE.
TEST_F(PrintingPreferencesSheet, AnOlderStoredDevmodeIsConvertedAndADamagedOneGivesThePrintersDefault) {
    Install();
    {
        auto first = Open();
        ASSERT_TRUE(first->Sheet().Ok());
    }
    std::vector<std::uint8_t> stored = *psdriverui::ReadUserDevmode(testing_support::kPreferencesPrinter);
    settings::CoreData record = *RecordOf(stored);
    settings::Set<field::OffsetCopies>(record, 1);
    driver_shared::WritePartRecord(stored.data() + sizeof(DEVMODEW) + psdriver::kCorePartLength, record);
    constexpr WORD kOlderPublicSize = 156;
    // Builds the older layout by leaving out the end of the public fields and moving the core part
    // and the record down behind byte 156. With a DEVMODEW of the usual 220 bytes the whole
    // shrinks by 64.
    std::vector<std::uint8_t> older(stored.size() - (sizeof(DEVMODEW) - kOlderPublicSize));
    std::copy_n(stored.begin(), kOlderPublicSize, older.begin());
    std::copy(stored.begin() + sizeof(DEVMODEW), stored.end(), older.begin() + kOlderPublicSize);
    // dmSize tells a reader where the public fields end and the driver's own data begins, so it
    // has to match the shortened layout.
    reinterpret_cast<DEVMODEW*>(older.data())->dmSize = kOlderPublicSize;
    ASSERT_TRUE(psdriverui::WriteUserDevmode(testing_support::kPreferencesPrinter, older));
    {
        auto converted = Open();
        ASSERT_TRUE(converted->Sheet().IsOpen());
        EXPECT_EQ(converted->Devmode().Public()->dmSize, sizeof(DEVMODEW));
        // The value 1 is found at the full-size offset again, so the conversion moved the private
        // data up along with enlarging the public fields.
        EXPECT_EQ(settings::Get<field::OffsetCopies>(*RecordOf(converted->Devmode().Bytes())), 1);
        converted->Sheet().Cancel();
    }

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Printers\\DevModePerUser", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    // Half of a DEVMODE whose record has offset copies at 1. Finding 0 after the opening therefore
    // shows that the printer's default was used and nothing was kept from the stored data.
    const std::vector<std::uint8_t> cut(stored.begin(), stored.begin() + stored.size() / 2);
    ASSERT_EQ(RegSetValueExW(key, testing_support::kPreferencesPrinter, 0, REG_BINARY, cut.data(),
                             static_cast<DWORD>(cut.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
    auto fallen = Open();
    ASSERT_TRUE(fallen->Sheet().IsOpen());
    const std::vector<std::uint8_t> printers =
        *psdriverui::ReadPrinterDefaultDevmode(testing_support::kPreferencesPrinter);
    EXPECT_EQ(settings::Get<field::OffsetCopies>(*RecordOf(fallen->Devmode().Bytes())),
              settings::Get<field::OffsetCopies>(*RecordOf(printers)));
    EXPECT_EQ(settings::Get<field::OffsetCopies>(*RecordOf(fallen->Devmode().Bytes())), 0);
    fallen->Sheet().Cancel();
}

TEST_F(PrintingPreferencesSheet, WithoutTheLibraryThePageStaysEmptyAndApplyIsRefused) {
    // The package folder gets the driver's UI module alone, without the library that normally lies
    // beside it, so the page is created but has nothing to fill it.
    const std::filesystem::path modules = root.path() / "package";
    std::filesystem::create_directories(modules);
    std::filesystem::copy_file(std::filesystem::path(DRIVER_MODULE_FOLDER) / "tn731rx4_ui.dll",
                               modules / "tn731rx4_ui.dll");
    Install(modules);
    auto preferences = Open();
    psdriverui::CommonPropertySheet& sheet = preferences->Sheet();
    ASSERT_NE(sheet.PageWindow(0), nullptr);
    EXPECT_EQ(ChildCount(sheet.PageContainer(0)), 0u);
    EXPECT_FALSE(sheet.Apply());
    // A refused OK must not close the sheet or write anything; Cancel is what closes it below.
    EXPECT_FALSE(sheet.Ok());
    EXPECT_TRUE(sheet.IsOpen());
    EXPECT_EQ(preferences->DevmodeWrites(), 0);
    sheet.Cancel();
}

// One toolkit application per process: a second sheet opened while the
// first shows its page gets an empty page and a refused apply, and its
// temporary copy of the library is gone once it closes.
TEST_F(PrintingPreferencesSheet, ASecondConcurrentSheetGetsAnEmptyPageAndARefusedApply) {
    Install();
    auto first = Open();
    ASSERT_EQ(ChildCount(first->Sheet().PageContainer(0)), 1u);
    auto second = Open();
    EXPECT_EQ(ChildCount(second->Sheet().PageContainer(0)), 0u);
    EXPECT_FALSE(second->Sheet().Apply());
    second->Sheet().Cancel();
    const std::filesystem::path temp = root.path() / "Temp";
    // The first sheet is still open during this scan, so no entry with this prefix may be there on
    // its account either. The iterator throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(temp)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("dUi")) << entry.path();
    }
    // The first sheet has to keep its panel and still be able to store after the second was
    // refused and cancelled.
    EXPECT_EQ(ChildCount(first->Sheet().PageContainer(0)), 1u);
    EXPECT_TRUE(first->Sheet().Apply());
    EXPECT_EQ(first->DevmodeWrites(), 1);
    first->Sheet().Cancel();
}

TEST_F(PrintingPreferencesSheet, TheCoreDriversItemsApplyIntoItsPartOfTheDevmode) {
    Install();
    auto preferences = Open();
    psdriverui::CommonPropertySheet& sheet = preferences->Sheet();
    // The second page is brought up and given time to draw before its window and items are looked
    // at.
    sheet.ShowPage(1);
    testing_support::GtkHostPage::Pump(50ms);
    ASSERT_NE(sheet.PageWindow(1), nullptr);
    std::vector<std::u16string> names;
    // Item() gives null past the last item, which ends the loop. A name may be a resource number
    // instead of a pointer to text, so that is ruled out before a string is made from it.
    for (std::size_t i = 0; OPTITEM* item = sheet.Item(1, i); ++i) {
        if (item->pName != nullptr && !IsResourceNumber(item->pName)) names.emplace_back(item->pName);
    }
    EXPECT_EQ(names.size(), 6u);  // every item but the TrueType one names a text of the driver's module
    EXPECT_NE(std::find(names.begin(), names.end(), u"Mirrored Output"), names.end());

    OPTITEM* mirror = sheet.Item(1, 4);
    ASSERT_NE(mirror, nullptr);
    // The item is picked by position, so its help index confirms that index 4 is still the mirror
    // item.
    EXPECT_EQ(mirror->HelpIndex, 1042u);
    mirror->Sel = 0;
    ASSERT_TRUE(sheet.Apply());
    // Choice 0 of the item has to come out as the set bit 0x02 in byte 4 of the core part; the
    // mask leaves the other bits of that byte out of the check.
    EXPECT_NE(preferences->Devmode().CorePart()[4] & 0x02, 0);
    sheet.Cancel();
}

}  // namespace
