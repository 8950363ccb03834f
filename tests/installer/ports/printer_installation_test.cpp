/*
 * Runs whole printer installations against a temporary machine root and reads the results back
 * through the spooler functions. Each installation settles the port from the port kind and the
 * connection, adds the printer under a unique name, and then associates the profiles and calls the
 * driver hooks. The tests follow that order, including the points where a failure stops it.
 * Printers and ports stay in the root for the length of a test, so a second installation meets
 * what the first one left.
 */
#include "installer/ports/printer_installation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/ports/port_creation.h"
#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/port_monitors.h"
#include "winapi/spooler.h"

namespace {

using installer::ConnectionGroup;
using installer::DriverGroup;
using installer::PrinterGroup;

// The system class used unless a test passes another; lower classes change how a host gets its
// port.
constexpr std::int32_t kWindows10 = 7;

// A fresh machine root whose system folder has the spooler library, with
// the test driver installed.
class PrinterInstallation : public testing::Test {
protected:
    PrinterInstallation() {
        std::filesystem::copy_file(WINSPOOL_MODULE_PATH, System32() / "winspool.drv");
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // is recorded here and the test still runs.
        EXPECT_TRUE(testing_support::AddTestDriver(testing_support::kTestDriver, u"config.dll"));
        log_ = root_.path() / "calls.log";
        ::setenv("HOOK_PROBE_LOG", log_.c_str(), 1);
    }
    ~PrinterInstallation() override { ::unsetenv("HOOK_PROBE_LOG"); }

    std::filesystem::path System32() const { return root_.path() / "Windows" / "System32"; }

    // With the default kind, an empty port means that the port is to be made from the connection,
    // while a filled one names an existing port.
    static PrinterGroup Printer(std::int32_t kind = installer::kPortNetworkHost, std::u16string port = u"",
                                std::u16string name = u"Office") {
        return {testing_support::kTestDriver, std::move(name), kind, std::move(port)};
    }
    // Uses the fixture's driver and profiles as they are at the call, so a test changes profiles_
    // beforehand. The result is an error code, with 0 for success.
    DWORD Install(const PrinterGroup& printer, const ConnectionGroup& connection = {},
                  std::int32_t osClass = kWindows10) {
        return installer::InstallPrinter(printer, connection, driver_, profiles_, osClass);
    }
    std::string Calls() const {
        // The log exists only after the first call of the probe, so a missing file means that
        // nothing was called.
        return std::filesystem::exists(log_) ? testing_support::ReadFileText(log_) : std::string();
    }

    struct Added {
        std::u16string port;
        DWORD attributes = 0;
    };
    // Gives an empty port and no attributes when the printer does not exist or cannot be read, so
    // a failed look-up shows as a mismatch in the caller.
    static Added AddedPrinter(const std::u16string& name) {
        Added added;
        HANDLE printer = testing_support::OpenTestPrinter(name, PRINTER_ACCESS_USE);
        if (printer == nullptr) return added;
        DWORD needed = 0;
        // The first call has no buffer and serves to learn the size needed. The second one fills a
        // buffer of that size.
        GetPrinterW(printer, 2, nullptr, 0, &needed);
        std::vector<BYTE> buffer(needed);
        if (GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
            const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
            // The strings of the record point into the buffer, so the port name is copied before
            // the buffer goes away.
            added = {info->pPortName != nullptr ? info->pPortName : u"", info->Attributes};
        }
        ClosePrinter(printer);
        return added;
    }

    testing_support::TemporaryMachineRoot root_;
    // The hooks receive the second and third field. The driver that the printer uses is named
    // separately, in the printer group.
    DriverGroup driver_{u"Demo.NTamd64", u"Demo PS", u"C:\\disk\\driver.inf"};
    installer::ProfileList profiles_;
    std::filesystem::path log_;
};

// Asks for the size first and then for the ports, and gives no names when the second call fails.
// The names are copied because the records point into the local buffer.
std::vector<std::u16string> SpoolerPorts() {
    DWORD needed = 0;
    DWORD count = 0;
    EnumPortsW(nullptr, 1, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    std::vector<std::u16string> names;
    if (!EnumPortsW(nullptr, 1, buffer.data(), needed, &needed, &count)) return names;
    const auto* ports = reinterpret_cast<const PORT_INFO_1W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) names.emplace_back(ports[i].pName);
    return names;
}

bool IsSpoolerPort(const std::u16string& name) {
    const std::vector<std::u16string> ports = SpoolerPorts();
    return std::find(ports.begin(), ports.end(), name) != ports.end();
}

// Builds a connection that has been resolved, as the network page leaves it after a successful
// look-up.
ConnectionGroup Host(std::u16string host, std::u16string hostName, std::u16string address) {
    return {std::move(host), std::move(hostName), std::move(address), true};
}

TEST_F(PrinterInstallation, AddsTheTcpIpPortOfTheHostAndThePrinterOnIt) {
    ASSERT_EQ(Install(Printer(), Host(u"192.168.0.10", u"press.example", u"192.168.0.10")), 0u);
    EXPECT_EQ(AddedPrinter(u"Office").port, u"IP_192.168.0.10");
    EXPECT_EQ(AddedPrinter(u"Office").attributes, installer::kLocalPrinterAttributes);
    // The record is read back from the port itself, which shows that the monitor stored what was
    // asked: raw printing on port 9100, with SNMP off.
    PORT_DATA_1 record{};
    ASSERT_TRUE(installer::ReadTcpIpPortConfig(u"IP_192.168.0.10", record));
    EXPECT_EQ(std::u16string(record.sztHostAddress), u"192.168.0.10");
    EXPECT_EQ(std::u16string(record.sztIPAddress), u"192.168.0.10");
    EXPECT_EQ(std::u16string(record.sztQueue), u"print");
    EXPECT_EQ(std::u16string(record.sztSNMPCommunity), u"public");
    EXPECT_EQ(record.dwProtocol, 1u);
    EXPECT_EQ(record.dwPortNumber, 9100u);
    EXPECT_EQ(record.dwSNMPEnabled, 0u);
}

TEST_F(PrinterInstallation, ATypedNameGivesThePortItsNameAndTheHostName) {
    // The port is named after the typed text without its blank, but the record gets the host name
    // from the look-up, not the typed text.
    ASSERT_EQ(Install(Printer(), Host(u"prn 01", u"prn01.example", u"10.0.0.9")), 0u);
    EXPECT_EQ(AddedPrinter(u"Office").port, u"prn01");
    PORT_DATA_1 record{};
    ASSERT_TRUE(installer::ReadTcpIpPortConfig(u"prn01", record));
    EXPECT_EQ(std::u16string(record.sztHostAddress), u"prn01.example");
    EXPECT_EQ(std::u16string(record.sztIPAddress), u"10.0.0.9");
}

TEST_F(PrinterInstallation, ReusesThePortOfTheSameDeviceAndTriesSuffixesPastOthers) {
    // Only the addresses are set, so a match also depends on the defaults agreeing with the port
    // number that the installation asks for.
    winapi::StandardTcpIpPort same;
    same.ipAddress = u"192.168.0.10";
    same.hostAddress = u"old name";
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_192.168.0.10", same), 0u);
    ASSERT_EQ(Install(Printer(), Host(u"192.168.0.10", u"", u"192.168.0.10")), 0u);
    EXPECT_EQ(AddedPrinter(u"Office").port, u"IP_192.168.0.10");
    PORT_DATA_1 record{};
    ASSERT_TRUE(installer::ReadTcpIpPortConfig(u"IP_192.168.0.10", record));
    EXPECT_EQ(std::u16string(record.sztHostAddress), u"old name") << "the port stays as it was";

    ASSERT_EQ(Install(Printer(), Host(u"192.168.0.10", u"", u"192.168.0.99")), 0u);
    EXPECT_EQ(AddedPrinter(u"Office(2)").port, u"IP_192.168.0.10_1");
}

// The port comes before the printer, so its error ends the installation. The backslash in the name
// is what the monitor refuses here.
TEST_F(PrinterInstallation, ReportsTheMonitorsRefusalOfThePortAndAddsNoPrinter) {
    EXPECT_EQ(Install(Printer(), Host(u"a\\b", u"", u"10.0.0.9")), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(AddedPrinter(u"Office").port, u"");
    EXPECT_EQ(testing_support::OpenTestPrinter(u"Office", PRINTER_ACCESS_USE), nullptr);
}

// A missing spooler library does not fail the installation. The printer still gets the port name
// worked out for the host, although no such TCP/IP port has been set up.
TEST_F(PrinterInstallation, WithoutTheSpoolerLibraryNoPortIsAddedAndThePrinterTakesTheName) {
    std::filesystem::remove(System32() / "winspool.drv");
    ASSERT_EQ(Install(Printer(), Host(u"192.168.0.10", u"", u"192.168.0.10")), 0u);
    EXPECT_EQ(AddedPrinter(u"Office").port, u"IP_192.168.0.10");
    PORT_DATA_1 record{};
    EXPECT_FALSE(installer::ReadTcpIpPortConfig(u"IP_192.168.0.10", record));
}

TEST_F(PrinterInstallation, ThePortKindChoosesThePortAndTheAttributes) {
    const struct {
        const char* what;
        PrinterGroup printer;
        ConnectionGroup connection;
        std::int32_t osClass;
        std::u16string port;
        DWORD attributes;
        bool listed;  // a port of the spooler; a URL or unknown kind adds none
    } cases[] = {
        {"an existing port",
         Printer(installer::kPortNetworkHost, u"LPT1:", u"A"),
         {},
         kWindows10,
         u"LPT1:",
         installer::kLocalPrinterAttributes,
         true},
        {"a new local port",
         Printer(installer::kPortNewLocal, u"COM2:", u"B"),
         {},
         kWindows10,
         u"COM2:",
         installer::kLocalPrinterAttributes,
         true},
        {"a URL",
         Printer(installer::kPortUrl, u"http://press/ipp", u"C"),
         {},
         kWindows10,
         u"http://press/ipp",
         installer::kNetworkPrinterAttributes,
         false},
        {"an unknown kind",
         Printer(9, u"X:", u"D"),
         {},
         kWindows10,
         u"X:",
         installer::kNetworkPrinterAttributes,
         false},
        {"a share that does not open",
         Printer(installer::kPortUncPath, u"\\\\server\\queue", u"E"),
         {},
         kWindows10,
         u"\\\\server\\queue",
         installer::kLocalPrinterAttributes,
         true},
        {"a host before Windows 2000", Printer(installer::kPortNetworkHost, u"", u"F"),
         Host(u"press", u"press.example", u"10.0.0.9"), 1, u"\\\\10.0.0.9\\print", installer::kLocalPrinterAttributes,
         true},
        {"a host whose address is a UNC path", Printer(installer::kPortNetworkHost, u"", u"G"),
         Host(u"press", u"", u"\\\\server\\share"), kWindows10, u"\\\\server\\share",
         installer::kLocalPrinterAttributes, true},
        {"a share at an older system",
         Printer(installer::kPortUncPath, u"\\\\files\\press", u"H"),
         {},
         5,
         u"\\\\files\\press",
         installer::kLocalPrinterAttributes,
         true},
    };
    // The rows share one machine root, so each has its own printer name. A repeated name would get
    // a counter, and the look-up by the wanted name would find the earlier printer.
    for (const auto& c : cases) {
        ASSERT_EQ(Install(c.printer, c.connection, c.osClass), 0u) << c.what;
        const Added added = AddedPrinter(c.printer.PrinterName);
        EXPECT_EQ(added.port, c.port) << c.what;
        EXPECT_EQ(added.attributes, c.attributes) << c.what;
        EXPECT_EQ(IsSpoolerPort(added.port), c.listed) << c.what;
    }
}

TEST_F(PrinterInstallation, MakesTheNameUniqueAmongTheLocalPrinters) {
    // Without its forbidden characters this name is Office too, so the next installation has to
    // move on to Office(2).
    ASSERT_EQ(Install(Printer(installer::kPortNetworkHost, u"LPT1:", u"Of\\fi,ce!")), 0u);
    ASSERT_EQ(Install(Printer(installer::kPortNetworkHost, u"LPT1:", u"Office")), 0u);
    EXPECT_EQ(AddedPrinter(u"Office").port, u"LPT1:");
    EXPECT_EQ(AddedPrinter(u"Office(2)").port, u"LPT1:");
}

TEST_F(PrinterInstallation, AFailedAddReturnsItsErrorAndNeitherProfilesNorHooksFollow) {
    // The colour library and a profile are in place, so the empty log shows that the failed add
    // stopped the later steps and not that there was nothing to call.
    std::filesystem::copy_file(HOOK_PROBE_PATH, System32() / "mscms.dll");
    profiles_ = {u"demo.icc"};
    PrinterGroup printer = Printer(installer::kPortNetworkHost, u"LPT1:");
    printer.DriverName = u"No Such Driver";
    EXPECT_EQ(Install(printer), ERROR_UNKNOWN_PRINTER_DRIVER);
    EXPECT_EQ(Calls(), "");
}

TEST_F(PrinterInstallation, AssociatesTheProfilesAndCallsTheHookOfEachDependentFile) {
    std::filesystem::copy_file(HOOK_PROBE_PATH, System32() / "mscms.dll");
    const std::u16string hook = std::filesystem::path(HOOK_PROBE_PATH).u16string();
    const std::u16string withoutHook = std::filesystem::path(LOADER_PROBE_PATH).u16string();
    // The driver record takes pointers to writable text, so these are named strings that live
    // until the call returns. The dependent files form one text in which each path ends with a
    // null and a further null closes the list.
    std::u16string name = u"Hooked Driver", driverPath = u"driver.dll", dataFile = u"printer.ppd",
                   config = u"config.dll", dependent = hook + u'\0' + withoutHook + u'\0' + u'\0';
    DRIVER_INFO_3W info{
        3,       name.data(), nullptr, driverPath.data(), dataFile.data(), config.data(), nullptr, dependent.data(),
        nullptr, nullptr};
    ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, reinterpret_cast<LPBYTE>(&info)));
    profiles_ = {u"demo.icc", u"demo_print.icc"};
    PrinterGroup printer = Printer(installer::kPortNetworkHost, u"LPT1:");
    printer.DriverName = name;
    ASSERT_EQ(Install(printer), 0u);
    // The profiles come first, in their given order, and the hooks after them. The hook gets Demo
    // PS from the fixture's driver group, not the name Hooked Driver, and the second dependent
    // file leaves no line because it has no hook.
    EXPECT_EQ(Calls(),
              "profile (null)|demo.icc|Office\nprofile (null)|demo_print.icc|Office\n"
              "hook Office|Demo PS|C:\\disk\\driver.inf\n");
}

}  // namespace
