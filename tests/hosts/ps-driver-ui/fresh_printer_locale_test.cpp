// A fresh printer's DEVMODE as the printing preferences read it: its
// settings are the default ones of the user's locale, so that the
// preferences show "Default Settings" unmodified. The locale is read once
// per process: the inch and metric variants run in processes of their own.
#include <gtest/gtest.h>

#include <string>

#include "driver-shared/devmode/devmode_to_core_data.h"
#include "driver-shared/devmode/private_devmode.h"
#include "hosts/ps-driver/devmode/application_devmode.h"
#include "rules/layer/record_comparison.h"
#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/record/core_data_fields.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

// The fresh printer's settings as the preferences take them from its
// default DEVMODE, and the paper code of that DEVMODE.
std::pair<settings::CoreData, SHORT> FreshPrinterSettings() {
    testing_support::TemporaryMachineRoot root;
    std::string error;
    const auto printer = testing_support::InstallBuiltDemoPrinter(error);
    EXPECT_TRUE(printer) << error;
    if (!printer) return {};
    std::optional<psdriver::DevmodeBuffer> devmode = psdriver::UserDefaultDevmode(printer->printerName);
    EXPECT_TRUE(devmode);
    if (!devmode) return {};
    settings::CoreData record;
    EXPECT_TRUE(driver_shared::ReadPartRecord({devmode->PluginPart().data(), devmode->PluginPart().size()}, record));
    std::u16string name = printer->printerName;
    HANDLE handle = nullptr;
    EXPECT_TRUE(OpenPrinterW(name.data(), &handle, nullptr));
    driver_shared::DevmodeToCoreData(devmode->Public(), &record, handle);
    ClosePrinter(handle);
    return {record, devmode->Public()->dmPaperSize};
}

void ExpectFreshPrinterShowsTheDefaults(SHORT paperCode) {
    const auto [shown, devmodePaper] = FreshPrinterSettings();
    settings::CoreData defaults = settings::DefaultCoreData();
    settings::ValidateCoreData(defaults);
    EXPECT_EQ(devmodePaper, paperCode);
    EXPECT_EQ(settings::Get<settings::field::PageSize>(shown), settings::Get<settings::field::PageSize>(defaults));
    EXPECT_TRUE(rules::EquivalentCoreData(shown, defaults, settings::InstallableOptions{}));
}

TEST(DISABLED_InchLocaleFreshPrinter, ShowsTheDefaultSettingsOnLetter) {
    ExpectFreshPrinterShowsTheDefaults(DMPAPER_LETTER);
}

TEST(DISABLED_MetricLocaleFreshPrinter, ShowsTheDefaultSettingsOnA4) { ExpectFreshPrinterShowsTheDefaults(DMPAPER_A4); }

}  // namespace
