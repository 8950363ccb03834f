// The whole installation of Finish against a fresh machine root: the
// fixture INF's driver, the host's TCP/IP port and the printer on both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "installer/inf/driver_installation.h"
#include "installer/ports/printer_installation.h"
#include "tests/installer/core/inf/inf_package.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/spooler.h"

namespace {

TEST(InstallationRoad, InstallsTheModelsDriverAndAPrinterOnTheHostsPort) {
    const testing_support::TemporaryMachineRoot root;
    // copy_file creates no folders, so the machine root must already hold Windows/System32.
    std::filesystem::copy_file(WINSPOOL_MODULE_PATH, root.path() / "Windows" / "System32" / "winspool.drv");
    // PlaceInfPackage lays out the package and the core INFs and returns the path of the INF, so
    // the files are in place before the first installer call.
    const installer::DriverGroup driver{u"Demo.NTamd64", u"Demo PS", installer_test::PlaceInfPackage(root.path())};
    // The driver installation fills the list and InstallPrinter takes it, which fixes the order of
    // the two calls.
    installer::ProfileList profiles;
    ASSERT_EQ(installer::InstallDriverFromInf(nullptr, driver, 7, profiles), 0u);
    const installer::PrinterGroup printer{u"Demo PS", u"Demo PS", installer::kPortNetworkHost, u""};
    const installer::ConnectionGroup host{u"192.0.2.20", u"press.example", u"192.0.2.20", true};
    ASSERT_EQ(installer::InstallPrinter(printer, host, driver, profiles, 7), 0u);

    HANDLE added = testing_support::OpenTestPrinter(u"Demo PS", PRINTER_ACCESS_USE);
    ASSERT_NE(added, nullptr);
    DWORD needed = 0;
    GetPrinterW(added, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    ASSERT_TRUE(GetPrinterW(added, 2, info.data(), needed, &needed));
    EXPECT_EQ(std::u16string(reinterpret_cast<const PRINTER_INFO_2W*>(info.data())->pPortName), u"IP_192.0.2.20");
    // needed still holds the size of the printer record; this call without a buffer replaces it
    // with the size of the driver record.
    GetPrinterDriverW(added, nullptr, 3, nullptr, 0, &needed);
    std::vector<BYTE> record(needed);
    ASSERT_TRUE(GetPrinterDriverW(added, nullptr, 3, record.data(), needed, &needed));
    const auto* installed = reinterpret_cast<const DRIVER_INFO_3W*>(record.data());
    EXPECT_EQ(std::u16string(installed->pName), u"Demo PS");
    EXPECT_NE(GetFileAttributesW(installed->pDataFile), INVALID_FILE_ATTRIBUTES) << "the PPD is in place";
    EXPECT_EQ(std::u16string(installed->pMonitorName), u"Demo Monitor");
    ClosePrinter(added);

    PORT_DATA_1 port{};
    // The ",XcvPort " prefix opens the port itself for XcvDataW instead of a printer. The name is
    // a mutable string because OpenPrinterW takes a non-const pointer.
    std::u16string xcv = u",XcvPort IP_192.0.2.20";
    HANDLE monitor = nullptr;
    ASSERT_TRUE(OpenPrinterW(xcv.data(), &monitor, nullptr));
    CONFIG_INFO_DATA_1 request{};
    // The request's version selects the layout of the answer, here PORT_DATA_1.
    request.dwVersion = 1;
    DWORD status = 0;
    ASSERT_TRUE(XcvDataW(monitor, u"GetConfigInfo", reinterpret_cast<LPBYTE>(&request), sizeof request,
                         reinterpret_cast<LPBYTE>(&port), sizeof port, &needed, &status));
    // XcvDataW returning true only means that the request was delivered; the port monitor's own
    // result arrives in status, so both are checked.
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(std::u16string(port.sztIPAddress), u"192.0.2.20");
    // Neither group above gives a port number, so 9100, the usual port for raw printing, is the
    // installer's own choice.
    EXPECT_EQ(port.dwPortNumber, 9100u);
    ClosePrinter(monitor);
}

}  // namespace
