/*
 * Checks how printer port monitors answer commands sent with XcvDataW. A test opens a port with a
 * ",XcvPort" name or a monitor with an ",XcvMonitor" name, sends a command through the handle and
 * closes it. Two results matter throughout: the return value says whether the command reached the
 * monitor, and the separate status says what the monitor made of it. Ports are set up either
 * directly with the winapi setters or by sending a whole PORT_DATA_1 record, and are then read
 * back through a port handle to see what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/port_monitors.h"
#include "winapi/spooler.h"

namespace {

// The pointer goes into the caller's string, so that string must outlive the call it is passed to.
LPWSTR Name(std::u16string& text) { return text.data(); }

// Takes the name by value because OpenPrinterW wants a writable pointer. On failure it returns
// null and leaves the last error in place for the test to read.
HANDLE OpenMonitor(std::u16string name) {
    HANDLE xcv = nullptr;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, READ_CONTROL};
    return OpenPrinterW(Name(name), &xcv, &defaults) ? xcv : nullptr;
}

CONFIG_INFO_DATA_1 ConfigRequest(DWORD version = 1) {
    CONFIG_INFO_DATA_1 request{};
    request.dwVersion = version;
    return request;
}

// Keeps the two outcomes of XcvDataW apart. A refused command has result TRUE and an error in
// status; when the call itself fails, result is FALSE and the reason is in GetLastError.
struct Answer {
    BOOL result = FALSE;
    DWORD needed = 0;
    DWORD status = 0;
};

// The defaults make a valid request. A test passes another version or a smaller outputSize to
// provoke a refusal; outputSize must not exceed the real size of data, since it is what the callee
// is told it may fill.
Answer GetConfigInfo(HANDLE xcv, PORT_DATA_1& data, DWORD version = 1, DWORD outputSize = sizeof(PORT_DATA_1)) {
    CONFIG_INFO_DATA_1 request = ConfigRequest(version);
    Answer answer;
    answer.result = XcvDataW(xcv, u"GetConfigInfo", reinterpret_cast<LPBYTE>(&request), sizeof request,
                             reinterpret_cast<LPBYTE>(&data), outputSize, &answer.needed, &answer.status);
    return answer;
}

class PortMonitors : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the root lasts for one test and ports do
    // not carry over to the next.
    testing_support::TemporaryMachineRoot root;
};

TEST_F(PortMonitors, TheStandardTcpIpMonitorReportsAPortsConfiguration) {
    winapi::StandardTcpIpPort port;
    port.hostAddress = u"press-7.example";
    port.ipAddress = u"192.0.2.7";
    port.queue = u"hold";
    port.protocol = PROTOCOL_LPR_TYPE;
    port.portNumber = 515;
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_192.0.2.7", port), ERROR_SUCCESS);

    HANDLE xcv = OpenMonitor(u",XcvPort IP_192.0.2.7");
    ASSERT_NE(xcv, nullptr);
    PORT_DATA_1 data{};
    // Reads the port back through the command, not through the setter's own structure, so the
    // copying into the fixed-size fields is tested as well.
    const Answer answer = GetConfigInfo(xcv, data);
    EXPECT_TRUE(answer.result);
    EXPECT_EQ(answer.status, ERROR_SUCCESS);
    EXPECT_EQ(answer.needed, sizeof(PORT_DATA_1));
    EXPECT_EQ(std::u16string(data.sztPortName), u"IP_192.0.2.7");
    EXPECT_EQ(std::u16string(data.sztHostAddress), u"press-7.example");
    EXPECT_EQ(std::u16string(data.sztIPAddress), u"192.0.2.7");
    EXPECT_EQ(std::u16string(data.sztQueue), u"hold");
    EXPECT_EQ(data.dwProtocol, PROTOCOL_LPR_TYPE);
    EXPECT_EQ(data.dwPortNumber, 515u);
    EXPECT_EQ(data.cbSize, sizeof(PORT_DATA_1));
    EXPECT_TRUE(ClosePrinter(xcv));
    EXPECT_FALSE(ClosePrinter(xcv)) << "a handle closes once";
}

TEST_F(PortMonitors, TextsLongerThanTheirFieldsAreCutAndTerminated) {
    winapi::StandardTcpIpPort port;
    // 60 characters are cut to 48 and the queue's 40 to 32, which leaves room for a terminator in
    // each field.
    port.hostAddress = std::u16string(60, u'h');
    port.queue = std::u16string(40, u'q');
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"long", port), ERROR_SUCCESS);
    HANDLE xcv = OpenMonitor(u",XcvPort long");
    ASSERT_NE(xcv, nullptr);
    PORT_DATA_1 data;
    // A zeroed record would hide a missing terminator. With 0xFF in all bytes, the strings read
    // below end at the right place only if the call wrote the null itself.
    std::memset(&data, 0xFF, sizeof data);
    ASSERT_TRUE(GetConfigInfo(xcv, data).result);
    EXPECT_EQ(std::u16string(data.sztHostAddress), std::u16string(48, u'h'));
    EXPECT_EQ(std::u16string(data.sztQueue), std::u16string(32, u'q'));
    ClosePrinter(xcv);
}

TEST_F(PortMonitors, ACommandTheMonitorCannotAnswerIsSeenButRefusedInItsStatus) {
    winapi::StandardTcpIpPort port;
    // The host must not be empty: the loop below takes a null first character as proof that no
    // record was written.
    port.hostAddress = u"h";
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"tcp", port), ERROR_SUCCESS);
    ASSERT_EQ(winapi::SetWsdPort(u"wsd-1", u"urn:uuid:1"), ERROR_SUCCESS);
    HANDLE tcp = OpenMonitor(u",XcvPort tcp");
    HANDLE wsd = OpenMonitor(u",XcvPort wsd-1");
    ASSERT_NE(tcp, nullptr);
    ASSERT_NE(wsd, nullptr);

    PORT_DATA_1 data{};
    struct Case {
        const char* what;
        HANDLE xcv;
        DWORD version;
        DWORD outputSize;
        DWORD status;
    };
    // Each row departs from a good request in one way: the version, one byte too few for the
    // output, or a port of another monitor. The record is shared by the rows and stays zeroed as
    // long as each refusal writes nothing.
    for (const Case& c : {Case{"version 2", tcp, 2, sizeof data, ERROR_INVALID_PARAMETER},
                          Case{"short output", tcp, 1, sizeof data - 1, ERROR_INSUFFICIENT_BUFFER},
                          Case{"a WSD port", wsd, 1, sizeof data, ERROR_NOT_SUPPORTED}}) {
        const Answer answer = GetConfigInfo(c.xcv, data, c.version, c.outputSize);
        // The command did reach a monitor, so the call succeeds and the refusal shows in the
        // status alone.
        EXPECT_TRUE(answer.result) << c.what;
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(data.sztHostAddress[0], u'\0') << c.what << ": nothing written";
    }
    ClosePrinter(tcp);
    ClosePrinter(wsd);
}

// Copies the text without a terminator and without checking its length. The field must be zeroed
// beforehand and the text shorter than N, or the result is unterminated or runs past the field.
template <std::size_t N>
void Fill(WCHAR (&field)[N], std::u16string_view text) {
    std::copy(text.begin(), text.end(), field);
}

// Builds a record that AddPort accepts, so that a test can spoil one field and know that this
// field caused the refusal. Zero-initialising the record supplies the terminators Fill leaves out.
PORT_DATA_1 NewPortRecord(std::u16string_view name, std::u16string_view host, std::u16string_view ip) {
    PORT_DATA_1 data{};
    Fill(data.sztPortName, name);
    data.dwVersion = 1;
    data.dwProtocol = PROTOCOL_RAWTCP_TYPE;
    // The record carries its own size, which has to agree with the structure; the refusal test
    // sets 900 here to break that.
    data.cbSize = sizeof data;
    Fill(data.sztHostAddress, host);
    Fill(data.sztSNMPCommunity, u"public");
    data.dwDoubleSpool = 1;
    Fill(data.sztQueue, u"print");
    Fill(data.sztIPAddress, ip);
    data.dwPortNumber = 9100;
    data.dwSNMPDevIndex = 1;
    return data;
}

// The record is the command's input and there is no output buffer. A size below the default makes
// the record look cut short while data itself stays whole.
Answer AddPort(HANDLE monitor, PORT_DATA_1& data, DWORD size = sizeof(PORT_DATA_1)) {
    Answer answer;
    answer.result = XcvDataW(monitor, u"AddPort", reinterpret_cast<LPBYTE>(&data), size, nullptr, 0, &answer.needed,
                             &answer.status);
    return answer;
}

TEST_F(PortMonitors, TheStandardTcpIpMonitorAddsThePortItIsGivenAndReportsItAsGiven) {
    HANDLE monitor = OpenMonitor(u",XcvMonitor Standard TCP/IP Port");
    ASSERT_NE(monitor, nullptr);
    PORT_DATA_1 added = NewPortRecord(u"IP_10.0.0.5", u"press.example", u"10.0.0.5");
    const Answer answer = AddPort(monitor, added);
    EXPECT_TRUE(answer.result);
    EXPECT_EQ(answer.status, ERROR_SUCCESS);
    EXPECT_TRUE(ClosePrinter(monitor));

    // The monitor's handle is already closed, so the port must have been stored and cannot depend
    // on the handle that added it.
    HANDLE port = OpenMonitor(u",XcvPort IP_10.0.0.5");
    ASSERT_NE(port, nullptr);
    PORT_DATA_1 read{};
    ASSERT_EQ(GetConfigInfo(port, read).status, ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(read.sztPortName), u"IP_10.0.0.5");
    EXPECT_EQ(std::u16string(read.sztHostAddress), u"press.example");
    EXPECT_EQ(std::u16string(read.sztIPAddress), u"10.0.0.5");
    EXPECT_EQ(std::u16string(read.sztQueue), u"print");
    EXPECT_EQ(std::u16string(read.sztSNMPCommunity), u"public");
    EXPECT_EQ(read.dwProtocol, PROTOCOL_RAWTCP_TYPE);
    EXPECT_EQ(read.dwPortNumber, 9100u);
    // The community name is kept even though SNMP was never enabled in the record.
    EXPECT_EQ(read.dwSNMPEnabled, 0u);
    ClosePrinter(port);
}

TEST_F(PortMonitors, AddPortRefusesInItsStatusWhatIsNoNewPortRecord) {
    HANDLE monitor = OpenMonitor(u",XcvMonitor Standard TCP/IP Port");
    ASSERT_NE(monitor, nullptr);
    PORT_DATA_1 first = NewPortRecord(u"IP_10.0.0.5", u"a", u"10.0.0.5");
    ASSERT_EQ(AddPort(monitor, first).status, ERROR_SUCCESS);
    // Differs from the first port's name in case alone, which must still count as the same name.
    // The other host and address would show up in the final check if the record replaced the first
    // one.
    PORT_DATA_1 again = NewPortRecord(u"ip_10.0.0.5", u"b", u"10.0.0.6");
    PORT_DATA_1 oldVersion = NewPortRecord(u"v2", u"a", u"");
    oldVersion.dwVersion = 2;
    PORT_DATA_1 wrongSize = NewPortRecord(u"size", u"a", u"");
    wrongSize.cbSize = 900;
    PORT_DATA_1 unnamed = NewPortRecord(u"", u"a", u"");
    // LPT1: belongs to the local monitor, so this row shows that names are unique across monitors
    // and not just within one.
    PORT_DATA_1 local = NewPortRecord(u"LPT1:", u"a", u"");
    const struct {
        const char* what;
        PORT_DATA_1* data;
        DWORD size;
        DWORD status;
    } cases[] = {
        {"a port of that name", &again, sizeof again, ERROR_ALREADY_EXISTS},
        {"a local port of that name", &local, sizeof local, ERROR_ALREADY_EXISTS},
        {"version 2", &oldVersion, sizeof oldVersion, ERROR_INVALID_PARAMETER},
        {"another size in the record", &wrongSize, sizeof wrongSize, ERROR_INVALID_PARAMETER},
        {"fewer bytes than a record", &first, sizeof first - 1, ERROR_INVALID_PARAMETER},
        {"no name", &unnamed, sizeof unnamed, ERROR_INVALID_PARAMETER},
    };
    // None of the refusals fails the call itself: result stays TRUE and the reason is in the
    // status.
    for (const auto& c : cases) {
        const Answer answer = AddPort(monitor, *c.data, c.size);
        EXPECT_TRUE(answer.result) << c.what;
        EXPECT_EQ(answer.status, c.status) << c.what;
    }
    HANDLE port = OpenMonitor(u",XcvPort IP_10.0.0.5");
    PORT_DATA_1 read{};
    ASSERT_EQ(GetConfigInfo(port, read).status, ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(read.sztIPAddress), u"10.0.0.5") << "the first port stays as it was";
    // A refused record must not leave a port behind.
    EXPECT_EQ(OpenMonitor(u",XcvPort v2"), nullptr);
    ClosePrinter(port);
    ClosePrinter(monitor);
}

TEST_F(PortMonitors, OnlyInstalledMonitorsOpenAndOnlyTheTcpIpMonitorAddsPorts) {
    EXPECT_EQ(OpenMonitor(u",XcvMonitor No Such Monitor"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    // The local monitor opens like the other one but does not support this command, and the
    // refused attempt must create no port.
    HANDLE local = OpenMonitor(u",XcvMonitor Local Port");
    ASSERT_NE(local, nullptr);
    PORT_DATA_1 data = NewPortRecord(u"IP_10.0.0.5", u"a", u"10.0.0.5");
    EXPECT_EQ(AddPort(local, data).status, ERROR_NOT_SUPPORTED);
    EXPECT_EQ(OpenMonitor(u",XcvPort IP_10.0.0.5"), nullptr);
    EXPECT_TRUE(ClosePrinter(local));
}

TEST_F(PortMonitors, TheWsdMonitorTellsTheSizeOfTheIdentifierFirst) {
    ASSERT_EQ(winapi::SetWsdPort(u"WSD-5", u"urn:uuid:5f00"), ERROR_SUCCESS);
    HANDLE xcv = OpenMonitor(u",XcvPort WSD-5");
    ASSERT_NE(xcv, nullptr);
    DWORD needed = 0;
    DWORD status = 0;
    // With no output buffer the call still returns TRUE; the shortage is told in the status, with
    // the size in needed.
    ASSERT_TRUE(XcvDataW(xcv, u"PnPXID", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(status, ERROR_INSUFFICIENT_BUFFER);
    // The size is in bytes and includes the terminator: 13 characters plus one, times two, gives
    // 28.
    EXPECT_EQ(needed, 2 * (std::u16string(u"urn:uuid:5f00").size() + 1));
    std::vector<char16_t> id(needed / 2);
    ASSERT_TRUE(XcvDataW(xcv, u"PnPXID", nullptr, 0, reinterpret_cast<LPBYTE>(id.data()), needed, &needed, &status));
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(id.data()), u"urn:uuid:5f00");
    ClosePrinter(xcv);
}

TEST_F(PortMonitors, OnlyPortsOfTheMachineOpenAndOnlyMonitorHandlesTakeCommands) {
    // A name no port has, a name with a server in front of the comma, and an empty port name are
    // all refused when opening.
    for (const char16_t* name : {u",XcvPort nowhere", u"\\\\server\\,XcvPort tcp", u",XcvPort "}) {
        EXPECT_EQ(OpenMonitor(name), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    }
    testing_support::AddTestPrinter(u"Office");
    HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    DWORD needed = 0;
    DWORD status = 0;
    // An ordinary printer handle takes no monitor commands. Here the call itself fails, so the
    // error is in GetLastError and not in status.
    EXPECT_FALSE(XcvDataW(printer, u"GetConfigInfo", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    ClosePrinter(printer);
}

TEST_F(PortMonitors, ADeletedPortFailsTheCallsOfHandlesStillOpen) {
    ASSERT_EQ(winapi::SetWsdPort(u"WSD-9", u"id"), ERROR_SUCCESS);
    HANDLE xcv = OpenMonitor(u",XcvPort WSD-9");
    ASSERT_NE(xcv, nullptr);
    EXPECT_EQ(winapi::DeleteMonitorPort(u"WSD-9"), ERROR_SUCCESS);
    EXPECT_EQ(winapi::DeleteMonitorPort(u"WSD-9"), ERROR_UNKNOWN_PORT);
    DWORD needed = 0;
    DWORD status = 0;
    // The handle was opened while the port existed, yet the call fails as a whole once the port is
    // gone. The handle still has to be closed.
    EXPECT_FALSE(XcvDataW(xcv, u"PnPXID", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(GetLastError(), ERROR_UNKNOWN_PORT);
    ClosePrinter(xcv);
    EXPECT_EQ(winapi::SetWsdPort(u"a\\b", u"id"), ERROR_INVALID_PARAMETER) << "a name cannot hold the separator";
}

}  // namespace
