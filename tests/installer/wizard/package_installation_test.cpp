// The installer run as a user runs it from the built driver package's
// folder, on a fresh machine root that has the system's core driver: its
// pages driven to Finish, after which the printer exists on a TCP/IP port
// to its host with the package's driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "hosts/system-files/system_files.h"
#include "hosts/tolvane-driver/network_installation.h"
#include "installer/wizard/installation.h"
#include "tests/installer/wizard/wizard_fixture.h"
#include "tests/support/small_file_system.h"
#include "winapi/spooler.h"

namespace wizard_test {
namespace {

// The files below the folder, by their paths relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
    // A folder that does not exist gives an empty list. The list is sorted because directory
    // iteration has no fixed order, and two lists are compared later.
    std::vector<std::string> files;
    std::error_code ignored;
    if (!std::filesystem::exists(folder, ignored)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class PackageInstallation : public testing::Test {
protected:
    // root_ is built before this body runs, so the system files go into the fresh root. A
    // constructor cannot use the ASSERT macros, since they return from the function.
    PackageInstallation() : previousFolder_(std::filesystem::current_path()) {
        std::string error;
        EXPECT_TRUE(simulatedsystem::PutSystemFiles(error)) << error;
        // The installer is run from the package's folder, as a user would do; the destructor puts
        // the old folder back before the root is removed.
        std::filesystem::current_path(DRIVER_PACKAGE_FOLDER);
    }
    ~PackageInstallation() override { std::filesystem::current_path(previousFolder_); }

    testing_support::TemporaryMachineRoot root_;
    std::filesystem::path previousFolder_;
};

TEST_F(PackageInstallation, FinishInstallsThePackagesDriverAndThePrinterOnTheHostsPort) {
    installer::WizardState state;
    const HBITMAP header = installer::LoadHeaderBitmap();
    {
        // The sheet lives in an inner scope so that it is gone before the header bitmap it was
        // given is deleted.
        installer::CTV2Sheet sheet(u"Tolvane", state, installer::ProgramInstallationSteps(), nullptr, header);
        tolvanedriver::WizardDriver driver(sheet);
        ASSERT_TRUE(sheet.Create());
        // Lets the new sheet come to rest before its pages are driven.
        driver.Settle();
        std::string failure;
        EXPECT_TRUE(tolvanedriver::InstallNetworkPrinter(driver, u"192.0.2.20", u"731RX-4", failure)) << failure;
        sheet.DestroyWindow();
    }
    DeleteObject(header);

    HANDLE printer = testing_support::OpenTestPrinter(u"731RX-4", PRINTER_ACCESS_USE);
    ASSERT_NE(printer, nullptr);
    DWORD needed = 0;
    // The first call only asks for the size, and the second fills a buffer of that size. The
    // record's texts point into this buffer, so it must stay alive while they are read.
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, info.data(), needed, &needed));
    const auto* added = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
    EXPECT_EQ(std::u16string(added->pPortName), u"IP_192.0.2.20");
    // The empty u"" joins with the macro's plain literal and turns the whole into UTF-16 text.
    EXPECT_EQ(std::u16string(added->pDriverName), u"" DRIVER_PACKAGE_MODEL);
    GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed);
    std::vector<BYTE> record(needed);
    ASSERT_TRUE(GetPrinterDriverW(printer, nullptr, 3, record.data(), needed, &needed));
    ClosePrinter(printer);
    // Copied into a string of its own, so that the check does not depend on the record's buffer.
    const std::u16string config = reinterpret_cast<const DRIVER_INFO_3W*>(record.data())->pConfigFile;
    EXPECT_TRUE(config.ends_with(u"ps5ui.dll")) << "the system's core driver carries the package";
}

// The printers' data on a 16 KiB file system: the driver's files are copied
// and the printer is added, but its driver cannot store the printer's data.
TEST_F(PackageInstallation, FinishOnAFullDiskSaysSoAndTakesTheInstallationBack) {
    // Only the folder of the printers' data is small, so copying the driver's files still succeeds
    // and the failure comes late, when there is already something to take back.
    const test_support::SmallFileSystem small(root_.path() / "spooler" / "printer-data", 16 * 1024);
    // Mounting needs rights that an ordinary run may lack, so the test is skipped then and not
    // failed.
    if (!small.Mounted()) {
        GTEST_SKIP() << "needs to mount a small tmpfs (as root, or with CAP_SYS_ADMIN): " << small.Error();
    }
    const std::filesystem::path driverFolder = root_.path() / "Windows" / "System32" / "spool" / "drivers";
    // Taken before the installation, because the folder may already hold files that must survive
    // the undoing.
    const std::vector<std::string> filesBefore = FilesBelow(driverFolder);
    installer::WizardState state;
    const HBITMAP header = installer::LoadHeaderBitmap();
    std::string failure;
    {
        installer::CTV2Sheet sheet(u"Tolvane", state, installer::ProgramInstallationSteps(), nullptr, header);
        tolvanedriver::WizardDriver driver(sheet);
        ASSERT_TRUE(sheet.Create());
        driver.Settle();
        // The failure must reach the user as the system's own message, so its text is kept for the
        // check below.
        EXPECT_FALSE(tolvanedriver::InstallNetworkPrinter(driver, u"192.0.2.20", u"731RX-4", failure));
        sheet.DestroyWindow();
    }
    DeleteObject(header);
    EXPECT_NE(failure.find("There is not enough space on the disk."), std::string::npos) << failure;
    // The printer had already been added when the failure came, so its absence shows that it was
    // removed again.
    EXPECT_EQ(testing_support::OpenTestPrinter(u"731RX-4", PRINTER_ACCESS_USE), nullptr);
    DWORD needed = 0;
    DWORD count = 0;
    // With no driver left, the size asked for is zero and the second call still succeeds with a
    // count of zero.
    EnumPrinterDriversW(nullptr, nullptr, 1, nullptr, 0, &needed, &count);
    std::vector<BYTE> drivers(needed);
    EXPECT_TRUE(EnumPrinterDriversW(nullptr, nullptr, 1, drivers.data(), needed, &needed, &count));
    EXPECT_EQ(count, 0u) << "the driver is taken away again";
    // Equal lists mean that no copied file stays behind and that none of the earlier ones was
    // deleted.
    EXPECT_EQ(FilesBelow(driverFolder), filesBefore);
}

}  // namespace
}  // namespace wizard_test
