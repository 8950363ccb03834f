/*
 * Checks the lists of ports, monitors and printer drivers and the calls that change them. Most
 * lists are read in two steps, a size query followed by a call with a buffer of that size, which
 * Enumerated performs and checks; RecordAt and Names then pick records and names out of the raw
 * bytes. Tests add or delete something and compare the list afterwards, so they rely on the
 * starting state of a fresh root: eight local ports and two monitors. The port name prompt is set
 * through a global function, so a test that sets it clears it again before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/port_monitors.h"
#include "winapi/spooler.h"

namespace {

class SpoolerPorts : public testing::Test {
protected:
    // Besides giving each test a fresh start, its path is the base against which the spool folders
    // are compared.
    testing_support::TemporaryMachineRoot root;
};

// Copies the record out with memcpy, so the bytes need not be aligned for Info. The string
// pointers in the copy still point into the buffer, which must therefore outlive their use. The
// index is not checked and must be below the count the call returned.
template <class Info>
Info RecordAt(const std::vector<BYTE>& buffer, std::size_t index) {
    Info info;
    std::memcpy(&info, buffer.data() + index * sizeof(Info), sizeof info);
    return info;
}

// The size query, then the call with a buffer of that size.
template <class Enumerate>
std::vector<BYTE> Enumerated(Enumerate enumerate, DWORD& count) {
    DWORD needed = 0;
    // A value no list here has, so that the zero expected below must have been written by the
    // call.
    count = 99;
    const BOOL sized = enumerate(nullptr, 0, &needed, &count);
    EXPECT_EQ(count, 0u);
    std::vector<BYTE> buffer(needed);
    // The size query may succeed when there is nothing to list, since zero bytes are then enough.
    // If it fails, a short buffer is the one acceptable reason.
    if (!sized) {
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    }
    EXPECT_TRUE(enumerate(buffer.data(), needed, &needed, &count));
    // Returning the local vector moves it or elides the move, so its storage stays where it is. A
    // copy would leave the records' string pointers aimed at freed memory.
    return buffer;
}

// The member pointer selects which field holds the name, so one function serves port, monitor and
// driver records. The strings are copied, so the result does not depend on the buffer.
template <class Info>
std::vector<std::u16string> Names(const std::vector<BYTE>& buffer, DWORD count, LPWSTR Info::*name) {
    std::vector<std::u16string> names;
    for (DWORD i = 0; i < count; ++i) names.emplace_back(RecordAt<Info>(buffer, i).*name);
    return names;
}

std::vector<std::u16string> PortNames() {
    DWORD count = 0;
    // The lambda fixes the server and level, leaving the four arguments that change between the
    // size query and the real call.
    const auto buffer =
        Enumerated([](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsW(nullptr, 1, b, s, n, r); }, count);
    return Names(buffer, count, &PORT_INFO_1W::pName);
}

std::vector<std::u16string> MonitorNames() {
    DWORD count = 0;
    const auto buffer = Enumerated(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumMonitorsW(nullptr, 1, b, s, n, r); }, count);
    return Names(buffer, count, &MONITOR_INFO_1W::pName);
}

BOOL DeleteMonitor(std::u16string name) { return DeleteMonitorW(nullptr, nullptr, name.data()); }

// Passes no defaults, so no particular access is requested. The null result on failure leaves the
// last error to the caller.
HANDLE OpenPortMonitor(std::u16string portName) {
    std::u16string name = u",XcvPort " + portName;
    HANDLE xcv = nullptr;
    return OpenPrinterW(name.data(), &xcv, nullptr) ? xcv : nullptr;
}

TEST_F(SpoolerPorts, AFreshMachineHasTheLocalPortsAndTwoMonitors) {
    // The order is part of the expectation: three LPT ports, four COM ports and FILE: make eight,
    // which puts FILE: at index 7 below.
    EXPECT_EQ(PortNames(), (std::vector<std::u16string>{u"LPT1:", u"LPT2:", u"LPT3:", u"COM1:", u"COM2:", u"COM3:",
                                                        u"COM4:", u"FILE:"}));
    EXPECT_EQ(MonitorNames(), (std::vector<std::u16string>{u"Local Port", u"Standard TCP/IP Port"}));

    DWORD count = 0;
    const auto ports =
        Enumerated([](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsW(nullptr, 2, b, s, n, r); }, count);
    ASSERT_EQ(count, 8u);
    const auto file = RecordAt<PORT_INFO_2W>(ports, 7);
    EXPECT_EQ(std::u16string(file.pPortName), u"FILE:");
    EXPECT_EQ(std::u16string(file.pMonitorName), u"Local Port");
    // A local port is writable and nothing more; network ports carry a further flag.
    EXPECT_EQ(file.fPortType, PORT_TYPE_WRITE);

    const auto monitors = Enumerated(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumMonitorsW(nullptr, 2, b, s, n, r); }, count);
    ASSERT_EQ(count, 2u);
    const auto tcp = RecordAt<MONITOR_INFO_2W>(monitors, 1);
    EXPECT_EQ(std::u16string(tcp.pName), u"Standard TCP/IP Port");
    EXPECT_EQ(std::u16string(tcp.pEnvironment), u"Windows x64");
    EXPECT_EQ(std::u16string(tcp.pDLLName), u"tcpmon.dll");
}

TEST_F(SpoolerPorts, EnumerationsRefuseWhatTheyCannotAnswer) {
    std::u16string server = u"\\\\elsewhere";
    // Starts at 7 so that a zero in returned can only come from the calls.
    DWORD needed = 7, returned = 7;
    const struct {
        BOOL result;
        DWORD error;
    } cases[] = {
        {EnumPortsW(server.data(), 1, nullptr, 0, &needed, &returned), ERROR_INVALID_NAME},
        {EnumPortsW(nullptr, 3, nullptr, 0, &needed, &returned), ERROR_INVALID_LEVEL},
        {EnumMonitorsW(nullptr, 0, nullptr, 0, &needed, &returned), ERROR_INVALID_LEVEL},
        {EnumMonitorsW(nullptr, 1, nullptr, 0, nullptr, &returned), ERROR_INVALID_PARAMETER},
        {EnumPrinterDriversW(nullptr, nullptr, 4, nullptr, 0, &needed, &returned), ERROR_INVALID_LEVEL},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result);
        EXPECT_EQ(returned, 0u);
    }
    // Clears what the earlier calls left, so the error read next belongs to this one.
    SetLastError(0);
    EXPECT_FALSE(EnumPortsW(nullptr, 1, nullptr, 0, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // One byte below the required size is the closest miss. The list must be refused whole, with a
    // count of zero, and not cut to the records that would fit.
    std::vector<BYTE> small(needed - 1);
    EXPECT_FALSE(EnumPortsW(nullptr, 1, small.data(), needed - 1, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(returned, 0u);
}

TEST_F(SpoolerPorts, AMonitorGoesWithItsPortsUnlessAPrinterUsesOne) {
    std::u16string name = u"Test Monitor", dll = u"testmon.dll";
    // The fields are name, environment and DLL; the environment is left null.
    MONITOR_INFO_2W monitor{name.data(), nullptr, dll.data()};
    ASSERT_TRUE(AddMonitorW(nullptr, 2, reinterpret_cast<LPBYTE>(&monitor)));
    EXPECT_FALSE(AddMonitorW(nullptr, 2, reinterpret_cast<LPBYTE>(&monitor)));
    EXPECT_EQ(GetLastError(), ERROR_PRINT_MONITOR_ALREADY_INSTALLED);
    EXPECT_EQ(MonitorNames().back(), u"Test Monitor");

    // The printer is what blocks the deletion: it prints to LPT1:, a port of the local monitor.
    // The monitor's name is then given in lower case, and the error must be "in use", not
    // "unknown", so names match without regard to case.
    testing_support::AddTestPrinter(u"On LPT1", winapi::PrinterUserAccess::Full, u"config.dll", u"LPT1:");
    EXPECT_FALSE(DeleteMonitor(u"local port"));
    EXPECT_EQ(GetLastError(), ERROR_PRINT_MONITOR_IN_USE);

    EXPECT_TRUE(DeleteMonitor(u"Standard TCP/IP Port"));
    EXPECT_TRUE(DeleteMonitor(u"Test Monitor"));
    EXPECT_FALSE(DeleteMonitor(u"Test Monitor"));
    EXPECT_EQ(GetLastError(), ERROR_UNKNOWN_PRINT_MONITOR);
    EXPECT_EQ(MonitorNames(), std::vector<std::u16string>{u"Local Port"});
    // Neither of the deleted monitors had ports here, so the eight local ones remain.
    EXPECT_EQ(PortNames().size(), 8u);
}

TEST_F(SpoolerPorts, WithoutMonitorsThereAreNoPorts) {
    // No printer exists in this test, so nothing holds the local monitor back. Its eight ports go
    // with it, and Enumerated gets to handle an empty list.
    EXPECT_TRUE(DeleteMonitor(u"Local Port"));
    EXPECT_TRUE(DeleteMonitor(u"Standard TCP/IP Port"));
    EXPECT_TRUE(MonitorNames().empty());
    EXPECT_TRUE(PortNames().empty());
}

TEST_F(SpoolerPorts, AddPortAsksTheMonitorsDialogForTheName) {
    std::vector<std::u16string> asked;
    // The prompt captures this by reference, so assigning to it later changes what the next dialog
    // answers.
    std::optional<std::u16string> answer = u"PORT9:";
    winapi::SetPortNamePrompt([&](HWND, std::u16string_view monitor) {
        asked.emplace_back(monitor);
        return answer;
    });
    std::u16string local = u"Local Port", unknown = u"No Such Monitor";
    EXPECT_TRUE(AddPortW(nullptr, nullptr, local.data()));
    EXPECT_EQ(PortNames().back(), u"PORT9:");
    const struct {
        std::u16string* monitor;
        std::optional<std::u16string> answer;
        DWORD error;
    } refused[] = {
        {&local, u"port9:", ERROR_ALREADY_EXISTS},
        {&local, std::nullopt, ERROR_CANCELLED},
        {&local, u"", ERROR_INVALID_NAME},
        {&unknown, u"PORT10:", ERROR_UNKNOWN_PRINT_MONITOR},
    };
    // The rows stand for a name already taken in another case, a cancelled dialog, an empty name,
    // and a monitor that does not exist.
    for (const auto& c : refused) {
        answer = c.answer;
        EXPECT_FALSE(AddPortW(nullptr, nullptr, c.monitor->data()));
        EXPECT_EQ(GetLastError(), c.error);
    }
    // The first call and the three refused rows for the local monitor make four prompts. The
    // unknown monitor is refused before any dialog is shown, so it adds none.
    EXPECT_EQ(asked, std::vector<std::u16string>(4, u"Local Port"));
    EXPECT_EQ(PortNames().size(), 9u);

    // With no prompt set, AddPortW has nobody to ask and reports that it is not supported.
    // Clearing it also drops a lambda that refers to this test's local variables.
    winapi::SetPortNamePrompt({});
    EXPECT_FALSE(AddPortW(nullptr, nullptr, local.data()));
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
}

TEST_F(SpoolerPorts, AddPortExAddsALocalPortWithoutADialog) {
    std::u16string local = u"Local Port", tcpIp = u"Standard TCP/IP Port", unknown = u"No Such Monitor";
    // The taken name is LPT1: in lower case, so the refusal also depends on comparing without
    // case.
    std::u16string name = u"NE07:", taken = u"lpt1:", empty;
    PORT_INFO_1W info{name.data()};
    ASSERT_TRUE(AddPortExW(nullptr, 1, reinterpret_cast<LPBYTE>(&info), local.data()));
    EXPECT_EQ(PortNames().back(), name);
    const struct {
        const char* what;
        DWORD level;
        std::u16string* port;
        std::u16string* monitor;
        DWORD error;
    } refused[] = {
        {"a port of that name", 1, &taken, &local, ERROR_ALREADY_EXISTS},
        {"an empty name", 1, &empty, &local, ERROR_INVALID_NAME},
        {"level 2", 2, &name, &local, ERROR_INVALID_LEVEL},
        {"a monitor that is not installed", 1, &name, &unknown, ERROR_UNKNOWN_PRINT_MONITOR},
        {"a monitor that needs more than a name", 1, &name, &tcpIp, ERROR_NOT_SUPPORTED},
    };
    // Each row spoils one thing. The TCP/IP monitor is installed, so its error differs from that
    // of the unknown monitor: a bare name does not tell it enough to make a port.
    for (const auto& c : refused) {
        PORT_INFO_1W port{c.port->data()};
        EXPECT_FALSE(AddPortExW(nullptr, c.level, reinterpret_cast<LPBYTE>(&port), c.monitor->data())) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    // Eight fresh ports plus NE07: make nine, so no refused row added a port.
    EXPECT_EQ(PortNames().size(), 9u);
}

// Adds through AddPortExW, which shows no dialog. Both strings are locals that live until the call
// returns.
BOOL AddLocalPort(std::u16string name) {
    std::u16string local = u"Local Port";
    PORT_INFO_1W info{name.data()};
    return AddPortExW(nullptr, 1, reinterpret_cast<LPBYTE>(&info), local.data());
}

TEST_F(SpoolerPorts, TheLocalMonitorTakesDevicesFilesAndPathsAndRefusesBrokenPaths) {
    // Names without a backslash are taken as they are, percent signs included. A name with one
    // must be a full path: either a server and a share, or a drive letter, colon and backslash. No
    // part may be empty, and the path may not end in a backslash.
    const struct {
        std::u16string name;
        bool taken;
    } cases[] = {
        {u"LPT4:", true},
        {u"COM9:", true},
        {u"NUL", true},
        {u"printout.prn", true},
        {uR"(\\srv\share)", true},
        {uR"(\\print-server.example\Press 1)", true},
        {uR"(\\srv\share\folder\out.prn)", true},
        {uR"(C:\spool\out.prn)", true},
        {uR"(d:\out.prn)", true},
        {u"100%done", true},
        {uR"(\\srv)", false},
        {uR"(\\srv\)", false},
        {uR"(\\\share)", false},
        {uR"(\\srv\\share)", false},
        {uR"(\\srv\share\)", false},
        {uR"(srv\share)", false},
        {uR"(\share)", false},
        {uR"(C:\)", false},
        {uR"(C:\spool\)", false},
        {uR"(C:spool\out.prn)", false},
        {uR"(1:\out.prn)", false},
        {u"\\\\srv\\" + std::u16string(250, u's'), false},  // longer than a store key may be
    };
    // The last row comes to 256 characters, six for the server part and 250 for the share. All
    // refusals give the same error, whatever is wrong with the name.
    for (const auto& c : cases) {
        // The names are plain ASCII, so narrowing each character for the trace loses nothing.
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        EXPECT_EQ(AddLocalPort(c.name) != FALSE, c.taken);
        if (!c.taken) {
            EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
        }
    }
    const std::vector<std::u16string> names = PortNames();
    // Runs after all the additions, so it also shows that no later name displaced an earlier one.
    // Accepted names must come back exactly as written, and refused ones must be absent.
    for (const auto& c : cases) {
        EXPECT_EQ(std::count(names.begin(), names.end(), c.name), c.taken ? 1 : 0);
    }
    // Path names also compare without case, so this collides with the share added from the table.
    EXPECT_FALSE(AddLocalPort(uR"(\\SRV\Share)"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

TEST_F(SpoolerPorts, APathPortIsKeptApartFromANameWrittenLikeItsKey) {
    ASSERT_TRUE(AddLocalPort(uR"(\\srv\share)"));
    // %5C is the percent-encoded form of a backslash, so this is what the path above would look
    // like if encoded. Both must be accepted as separate ports, and the path must still be listed
    // once under its own spelling.
    ASSERT_TRUE(AddLocalPort(u"%5C%5Csrv%5Cshare"));
    HANDLE path = OpenPortMonitor(uR"(\\srv\share)");
    EXPECT_NE(path, nullptr);
    // The expectation above does not stop the test, so a null handle has to be kept from
    // ClosePrinter.
    if (path != nullptr) ClosePrinter(path);
    HANDLE absent = OpenPortMonitor(uR"(\\srv\other)");
    EXPECT_EQ(absent, nullptr);
    const std::vector<std::u16string> names = PortNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), uR"(\\srv\share)"), 1);
}

// A name typed into the dialog follows the same path rules as one given to AddPortExW: a full
// share is accepted, while a server without a share is refused.
TEST_F(SpoolerPorts, TheLocalMonitorsDialogMayNameAShare) {
    winapi::SetPortNamePrompt(
        [](HWND, std::u16string_view) { return std::optional<std::u16string>(uR"(\\srv\share)"); });
    std::u16string local = u"Local Port";
    EXPECT_TRUE(AddPortW(nullptr, nullptr, local.data()));
    EXPECT_EQ(PortNames().back(), uR"(\\srv\share)");
    winapi::SetPortNamePrompt([](HWND, std::u16string_view) { return std::optional<std::u16string>(uR"(\\srv\)"); });
    EXPECT_FALSE(AddPortW(nullptr, nullptr, local.data()));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    winapi::SetPortNamePrompt({});
}

TEST_F(SpoolerPorts, TheDriverAndPrintProcessorFoldersAreToldByTheSizeQuery) {
    using FolderQuery = BOOL (*)(LPWSTR, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD);
    // Both functions have the same signature, so one loop can test them through a function
    // pointer.
    const struct {
        FolderQuery query;
        const char* folder;
    } cases[] = {
        {GetPrinterDriverDirectoryW, "Windows/System32/spool/drivers/x64/3"},
        {GetPrintProcessorDirectoryW, "Windows/System32/spool/prtprocs/x64"},
    };
    for (const auto& c : cases) {
        DWORD needed = 0;
        EXPECT_FALSE(c.query(nullptr, nullptr, 1, nullptr, 0, &needed)) << c.folder;
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER) << c.folder;
        // The size is in bytes, while the vector counts two-byte characters.
        std::vector<char16_t> folder(needed / sizeof(char16_t));
        ASSERT_TRUE(c.query(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(folder.data()), needed, &needed));
        // The answer is a full path inside the temporary root and not a fixed system path.
        EXPECT_EQ(std::filesystem::path(std::u16string(folder.data())), root.path() / c.folder);
        // The buffer is large enough here, so the level alone is the reason for the refusal.
        EXPECT_FALSE(c.query(nullptr, nullptr, 2, reinterpret_cast<LPBYTE>(folder.data()), needed, &needed));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL) << c.folder;
    }
}

TEST_F(SpoolerPorts, DriversAreListedInTheOrderTheyWereInstalled) {
    // Starts at 7 to show that the call sets it to zero. An empty list succeeds even without a
    // buffer, because no bytes are needed.
    DWORD count = 7;
    DWORD needed = 0;
    EXPECT_TRUE(EnumPrinterDriversW(nullptr, nullptr, 1, nullptr, 0, &needed, &count));
    EXPECT_EQ(count, 0u);

    ASSERT_TRUE(testing_support::AddTestDriver(u"Second", u"second.dll"));
    ASSERT_TRUE(testing_support::AddTestDriver(u"First", u"first.dll"));
    // Installing a name again replaces the driver's files but keeps its place: the list stays
    // Second, First, and the first record now names again.dll.
    ASSERT_TRUE(testing_support::AddTestDriver(u"Second", u"again.dll"));
    const auto names = Enumerated(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPrinterDriversW(nullptr, nullptr, 1, b, s, n, r); },
        count);
    EXPECT_EQ(Names(names, count, &DRIVER_INFO_1W::pName), (std::vector<std::u16string>{u"Second", u"First"}));

    const auto full = Enumerated(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPrinterDriversW(nullptr, nullptr, 3, b, s, n, r); },
        count);
    ASSERT_EQ(count, 2u);
    // Searches for the file name within the field, so the test does not depend on the folder in
    // front of it.
    EXPECT_NE(std::u16string(RecordAt<DRIVER_INFO_3W>(full, 0).pConfigFile).find(u"again.dll"), std::u16string::npos);

    std::u16string other = u"Windows NT x86";
    EXPECT_FALSE(EnumPrinterDriversW(nullptr, other.data(), 1, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_ENVIRONMENT);
}

TEST_F(SpoolerPorts, ADriverIsDeletedOnlyWhenNoPrinterUsesIt) {
    ASSERT_TRUE(testing_support::AddTestDriver(u"Used", u"used.dll"));
    ASSERT_TRUE(testing_support::AddTestDriver(u"Unused", u"unused.dll"));
    ASSERT_TRUE(testing_support::AddPrinterOfDriver(u"Printer", u"Used"));
    std::u16string used = u"Used";
    // Written in another case than the installed name, so the deletion succeeds only if the
    // comparison ignores case.
    std::u16string unused = u"UNUSED";
    std::u16string missing = u"Missing";
    EXPECT_FALSE(DeletePrinterDriverW(nullptr, nullptr, used.data()));
    EXPECT_EQ(GetLastError(), ERROR_PRINTER_DRIVER_IN_USE);
    EXPECT_FALSE(DeletePrinterDriverW(nullptr, nullptr, missing.data()));
    EXPECT_EQ(GetLastError(), ERROR_UNKNOWN_PRINTER_DRIVER);
    EXPECT_TRUE(DeletePrinterDriverW(nullptr, nullptr, unused.data())) << "names compare without case";
    DWORD count = 0;
    const auto names = Enumerated(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPrinterDriversW(nullptr, nullptr, 1, b, s, n, r); },
        count);
    // The refused deletion must have left the driver that the printer uses in the list.
    EXPECT_EQ(Names(names, count, &DRIVER_INFO_1W::pName), std::vector<std::u16string>{u"Used"});
}

TEST_F(SpoolerPorts, TheNetworkMonitorsPortsAreListedAmongTheOthersAndGoWithTheirMonitor) {
    winapi::StandardTcpIpPort tcpIp;
    tcpIp.hostAddress = u"press.example";
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_press", tcpIp), ERROR_SUCCESS);
    // A fresh machine has no WSD monitor. Adding this port has to install it, after the two that
    // are already there.
    ASSERT_EQ(winapi::SetWsdPort(u"WSD-1", u"urn:uuid:1"), ERROR_SUCCESS);
    EXPECT_EQ(MonitorNames(), (std::vector<std::u16string>{u"Local Port", u"Standard TCP/IP Port", u"WSD Port"}))
        << "the first WSD port brings its monitor";

    DWORD count = 0;
    const auto ports =
        Enumerated([](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsW(nullptr, 2, b, s, n, r); }, count);
    // Eight local ports and the two new ones. The local ports take indexes 0 to 7, so the TCP/IP
    // port is at 8 and the WSD port at 9.
    ASSERT_EQ(count, 10u);
    const auto tcp = RecordAt<PORT_INFO_2W>(ports, 8);
    EXPECT_EQ(std::u16string(tcp.pPortName), u"IP_press");
    EXPECT_EQ(std::u16string(tcp.pMonitorName), u"Standard TCP/IP Port");
    EXPECT_EQ(std::u16string(tcp.pDescription), u"Standard TCP/IP Port");
    // The network flag is added to the write flag and does not replace it.
    EXPECT_EQ(tcp.fPortType, PORT_TYPE_WRITE | PORT_TYPE_NET_ATTACHED);
    const auto wsd = RecordAt<PORT_INFO_2W>(ports, 9);
    EXPECT_EQ(std::u16string(wsd.pPortName), u"WSD-1");
    EXPECT_EQ(std::u16string(wsd.pMonitorName), u"WSD Port");
    EXPECT_EQ(std::u16string(wsd.pDescription), u"WSD Port");

    // A local port's monitor opens too, but knows neither network command.
    HANDLE local = OpenPortMonitor(u"LPT1:");
    ASSERT_NE(local, nullptr);
    DWORD needed = 0;
    DWORD status = 0;
    // The monitor is reached, so the call returns TRUE and the refusal is in the status.
    EXPECT_TRUE(XcvDataW(local, u"PnPXID", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(status, ERROR_NOT_SUPPORTED);
    ClosePrinter(local);

    EXPECT_TRUE(DeleteMonitor(u"Standard TCP/IP Port"));
    // One of the ten ports belonged to the deleted monitor. The WSD port must survive and still
    // open.
    EXPECT_EQ(PortNames().size(), 9u);
    EXPECT_EQ(OpenPortMonitor(u"IP_press"), nullptr) << "the monitor's port went with it";
    HANDLE kept = OpenPortMonitor(u"WSD-1");
    EXPECT_NE(kept, nullptr);
    ClosePrinter(kept);
}

}  // namespace
