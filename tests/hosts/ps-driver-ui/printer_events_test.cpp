/*
 * Checks what the driver's printer events leave in a printer's data: the schema description under
 * a value name made from the schema signature, and the core driver's version. The fixture installs
 * the package in a temporary root, adds a printer and opens it with full access, so that a test
 * can delete a value and see it written again. One test works without the fixture, because it
 * needs a nearly full disk before the printer is added. The last calls the user-interface module's
 * exported event functions directly.
 */
#include "hosts/ps-driver-ui/printer_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver-shared/ppd/pscript_tables.h"
#include "driver-shared/printer/schema_description_store.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "tests/support/small_file_system.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/loader.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

constexpr char16_t kPrinter[] = u"731RX-4";

// The description of the current record layout as the user-interface
// plug-in stores it: the text and one zero byte.
std::vector<BYTE> CurrentDescription() {
    const std::string text = settings::SchemaDescription();
    std::vector<BYTE> bytes(text.begin(), text.end());
    // The stored value includes the terminator, so a comparison without this byte would fail.
    bytes.push_back(0);
    return bytes;
}

// The driver package and a printer of it in a machine root of its own, as
// the demo and the installer put them there.
class DriverPackageEvents : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallPackage());
        ASSERT_TRUE(psdriverui::AddDriverPrinter(kPrinter));
        printer_ = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
        ASSERT_NE(printer_, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and then there may be no handle to close.
        if (printer_ != nullptr) ClosePrinter(printer_);
    }

    static bool InstallPackage() {
        return psdriverui::InstallDriverPackage({DRIVER_MODULE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE});
    }

    // The stored description value; empty when there is none.
    std::vector<BYTE> StoredDescription(DWORD& type) {
        DWORD needed = 0;
        // The first call only asks for the size and the type; its result is ignored, since a
        // missing value shows as a size of 0 and a failure of the second call is caught below.
        GetPrinterDataW(printer_, valueName_.data(), &type, nullptr, 0, &needed);
        std::vector<BYTE> value(needed);
        if (needed == 0 || GetPrinterDataW(printer_, valueName_.data(), &type, value.data(), needed, &needed) != 0) {
            return {};
        }
        return value;
    }

    testing_support::TemporaryMachineRoot root_;
    // The name depends on the signature of the current record layout, so a changed layout looks
    // for another value. It is a writable string because the spooler functions take a non-const
    // name.
    std::u16string valueName_ = driver_shared::CoreDataDescriptionValueName(settings::SchemaSignature());
    HANDLE printer_ = nullptr;
};

TEST_F(DriverPackageEvents, AnAddedPrinterHoldsTheSchemaDescriptionOfItsRecordLayout) {
    DWORD type = 0;
    EXPECT_EQ(StoredDescription(type), CurrentDescription());
    EXPECT_EQ(type, REG_BINARY);
}

TEST_F(DriverPackageEvents, AnAddedPrinterHoldsTheCoreDriversVersion) {
    std::u16string name = driver_shared::kInitDriverVersionValue;
    DWORD type = 0;
    DWORD version = 0;
    DWORD needed = 0;
    ASSERT_EQ(
        GetPrinterDataW(printer_, name.data(), &type, reinterpret_cast<BYTE*>(&version), sizeof(version), &needed), 0u);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(version, 0x0600u);
}

TEST_F(DriverPackageEvents, InstallingTheDriverAgainWritesTheDescriptionForItsPrinters) {
    // Adding the printer has already stored the description. Without deleting it first, the test
    // could not tell the second installation's write from that one.
    ASSERT_EQ(DeletePrinterDataW(printer_, valueName_.data()), 0u);
    DWORD type = 0;
    ASSERT_TRUE(StoredDescription(type).empty());

    ASSERT_TRUE(InstallPackage());
    EXPECT_EQ(StoredDescription(type), CurrentDescription());
    EXPECT_EQ(type, REG_BINARY);
}

// The printers' data on a 16 KiB file system: the core driver's version
// fits, the schema description does not.
TEST(DriverPackageOnAFullDisk, APrinterWhoseDataCannotBeWrittenIsNotAdded) {
    const testing_support::TemporaryMachineRoot root;
    ASSERT_TRUE(psdriverui::InstallDriverPackage({DRIVER_MODULE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE}));
    {
        // Covers only the folder of the printers' data, after the package is installed, so that
        // the installation itself has the room it needs. The inner block ends the small file
        // system's life before the printer is added again.
        const test_support::SmallFileSystem small(root.path() / "spooler" / "printer-data", 16 * 1024);
        if (!small.Mounted()) {
            GTEST_SKIP() << "needs to mount a small tmpfs (as root, or with CAP_SYS_ADMIN): " << small.Error();
        }
        EXPECT_FALSE(psdriverui::AddDriverPrinter(kPrinter));
        // Read directly after the failed call, as the attempt to open the printer may set another
        // error.
        EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
        // A failed add must leave no half-made printer behind that could still be opened.
        EXPECT_EQ(testing_support::OpenTestPrinter(kPrinter, PRINTER_ACCESS_USE), nullptr);
    }
    ASSERT_TRUE(psdriverui::AddDriverPrinter(kPrinter)) << "with room again the printer is added";
    HANDLE printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
    ASSERT_NE(printer, nullptr);
    std::u16string name = driver_shared::CoreDataDescriptionValueName(settings::SchemaSignature());
    // Exactly the expected size: a longer stored value makes the call fail instead of being cut to
    // fit.
    std::vector<BYTE> stored(CurrentDescription().size());
    DWORD type = 0;
    DWORD needed = 0;
    EXPECT_EQ(GetPrinterDataW(printer, name.data(), &type, stored.data(), static_cast<DWORD>(stored.size()), &needed),
              0u);
    EXPECT_EQ(stored, CurrentDescription());
    ClosePrinter(printer);
}

TEST_F(DriverPackageEvents, TheUserInterfaceModuleAnswersFalseForWhatItCannotPassOn) {
    // The module is loaded from the driver folder, so it is the installed copy whose exports are
    // called, not the one the package was built from.
    const std::u16string modulePath = (psdriverui::DriverFolder() / psdriverui::kCoreUiModuleName).u16string();
    HMODULE module = LoadLibraryW(modulePath.c_str());
    ASSERT_NE(module, nullptr) << GetLastError();
    const auto printerEvent = reinterpret_cast<DrvPrinterEventFunction>(GetProcAddress(module, "DrvPrinterEvent"));
    const auto upgradePrinter =
        reinterpret_cast<DrvUpgradePrinterFunction>(GetProcAddress(module, "DrvUpgradePrinter"));
    ASSERT_NE(printerEvent, nullptr);
    ASSERT_NE(upgradePrinter, nullptr);

    std::u16string unknown = u"No Such Printer";
    EXPECT_FALSE(printerEvent(unknown.data(), PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_FLAG_NO_UI, 0));
    EXPECT_FALSE(printerEvent(nullptr, PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_FLAG_NO_UI, 0));
    // A valid level with a record that names no printer.
    DRIVER_UPGRADE_INFO_1 nameless{nullptr, nullptr};
    EXPECT_FALSE(upgradePrinter(1, reinterpret_cast<LPBYTE>(&nameless)));
    EXPECT_FALSE(upgradePrinter(1, nullptr));
    std::u16string printer = kPrinter;
    DRIVER_UPGRADE_INFO_1 upgrade{printer.data(), nullptr};
    // The same record is refused at level 0 and accepted at level 1 below, so here it is the level
    // alone that decides.
    EXPECT_FALSE(upgradePrinter(0, reinterpret_cast<LPBYTE>(&upgrade)));
    EXPECT_TRUE(upgradePrinter(1, reinterpret_cast<LPBYTE>(&upgrade)));
    FreeLibrary(module);
}

}  // namespace
