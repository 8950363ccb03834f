/*
 * Exercises port monitor handles: a port is registered with SetStandardTcpIpPort or SetWsdPort,
 * opened through OpenPrinterW under a ",XcvPort <port>" name, and sent commands with XcvDataW.
 * Outcomes arrive on two levels: the BOOL result with GetLastError tells whether the call reached
 * a monitor, and the separate status holds the monitor's own verdict. Ports have to be registered
 * before they are opened, and the fixture gives each test a temporary machine root of its own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/port_monitors.h"
#include "winapi/spooler.h"

namespace {

LPWSTR Name(std::u16string& text) { return text.data(); }

// Takes the name by value because OpenPrinterW wants a mutable LPWSTR. A failed open becomes
// nullptr, and the caller can still read the reason from GetLastError.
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

// Keeps the outcome of the call apart from the monitor's answer: result can be TRUE while status
// holds an error. needed counts bytes.
struct Answer {
    BOOL result = FALSE;
    DWORD needed = 0;
    DWORD status = 0;
};

// outputSize is what the monitor is told, not what data really holds, so a test can claim a short
// buffer without allocating one. data belongs to the caller and is not cleared here, so whatever
// it held before the call can be compared afterwards.
Answer GetConfigInfo(HANDLE xcv, PORT_DATA_1& data, DWORD version = 1, DWORD outputSize = sizeof(PORT_DATA_1)) {
    CONFIG_INFO_DATA_1 request = ConfigRequest(version);
    Answer answer;
    answer.result = XcvDataW(xcv, u"GetConfigInfo", reinterpret_cast<LPBYTE>(&request), sizeof request,
                             reinterpret_cast<LPBYTE>(&data), outputSize, &answer.needed, &answer.status);
    return answer;
}

class PortMonitors : public testing::Test {
protected:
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
    port.hostAddress = std::u16string(60, u'h');
    port.queue = std::u16string(40, u'q');
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"long", port), ERROR_SUCCESS);
    HANDLE xcv = OpenMonitor(u",XcvPort long");
    ASSERT_NE(xcv, nullptr);
    PORT_DATA_1 data;
    // Filling the record with 0xFF leaves no zero behind, so the strings compared below can end
    // only where the call itself wrote a terminator. A zeroed record would hide a missing one.
    std::memset(&data, 0xFF, sizeof data);
    ASSERT_TRUE(GetConfigInfo(xcv, data).result);
    // The 60 characters are cut to 48 and the 40 of the queue to 32, in both cases with the
    // terminator following the last character kept.
    EXPECT_EQ(std::u16string(data.sztHostAddress), std::u16string(48, u'h'));
    EXPECT_EQ(std::u16string(data.sztQueue), std::u16string(32, u'q'));
    ClosePrinter(xcv);
}

TEST_F(PortMonitors, ACommandTheMonitorCannotAnswerIsSeenButRefusedInItsStatus) {
    winapi::StandardTcpIpPort port;
    port.hostAddress = u"h";
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"tcp", port), ERROR_SUCCESS);
    ASSERT_EQ(winapi::SetWsdPort(u"wsd-1", u"urn:uuid:1"), ERROR_SUCCESS);
    HANDLE tcp = OpenMonitor(u",XcvPort tcp");
    HANDLE wsd = OpenMonitor(u",XcvPort wsd-1");
    ASSERT_NE(tcp, nullptr);
    ASSERT_NE(wsd, nullptr);

    // One zeroed record serves all three cases, so a write by any of them would stay visible in
    // the checks that follow.
    PORT_DATA_1 data{};
    struct Case {
        const char* what;
        HANDLE xcv;
        DWORD version;
        DWORD outputSize;
        DWORD status;
    };
    for (const Case& c : {Case{"version 2", tcp, 2, sizeof data, ERROR_INVALID_PARAMETER},
                          Case{"short output", tcp, 1, sizeof data - 1, ERROR_INSUFFICIENT_BUFFER},
                          Case{"a WSD port", wsd, 1, sizeof data, ERROR_NOT_SUPPORTED}}) {
        const Answer answer = GetConfigInfo(c.xcv, data, c.version, c.outputSize);
        // The result stays TRUE for a refused command; only the status differs from case to case.
        // Code that checks the result alone would take a refusal for an answer.
        EXPECT_TRUE(answer.result) << c.what;
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(data.sztHostAddress[0], u'\0') << c.what << ": nothing written";
    }
    ClosePrinter(tcp);
    ClosePrinter(wsd);
}

TEST_F(PortMonitors, TheWsdMonitorTellsTheSizeOfTheIdentifierFirst) {
    ASSERT_EQ(winapi::SetWsdPort(u"WSD-5", u"urn:uuid:5f00"), ERROR_SUCCESS);
    HANDLE xcv = OpenMonitor(u",XcvPort WSD-5");
    ASSERT_NE(xcv, nullptr);
    DWORD needed = 0;
    DWORD status = 0;
    // With no output buffer the command still returns TRUE, and the shortage is told through
    // status and needed.
    ASSERT_TRUE(XcvDataW(xcv, u"PnPXID", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(status, ERROR_INSUFFICIENT_BUFFER);
    // The size is in bytes and includes the terminator: 13 characters plus one, times two, makes
    // 28.
    EXPECT_EQ(needed, 2 * (std::u16string(u"urn:uuid:5f00").size() + 1));
    // Bytes become UTF-16 units again, 28 / 2 = 14, which leaves room for the terminator that the
    // string comparison below relies on.
    std::vector<char16_t> id(needed / 2);
    ASSERT_TRUE(XcvDataW(xcv, u"PnPXID", nullptr, 0, reinterpret_cast<LPBYTE>(id.data()), needed, &needed, &status));
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(id.data()), u"urn:uuid:5f00");
    ClosePrinter(xcv);
}

TEST_F(PortMonitors, OnlyPortsOfTheMachineOpenAndOnlyMonitorHandlesTakeCommands) {
    // The names stand for a port that was not registered, a port behind a server prefix, and an
    // empty port name. They fail with the same error.
    for (const char16_t* name : {u",XcvPort nowhere", u"\\\\server\\,XcvPort tcp", u",XcvPort "}) {
        EXPECT_EQ(OpenMonitor(name), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    }
    testing_support::AddTestPrinter(u"Office");
    // An ordinary printer handle is valid for other calls but is no monitor handle, so XcvDataW
    // fails as a whole and reports through GetLastError instead of status.
    HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    DWORD needed = 0;
    DWORD status = 0;
    EXPECT_FALSE(XcvDataW(printer, u"GetConfigInfo", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    ClosePrinter(printer);
}

TEST_F(PortMonitors, ADeletedPortFailsTheCallsOfHandlesStillOpen) {
    ASSERT_EQ(winapi::SetWsdPort(u"WSD-9", u"id"), ERROR_SUCCESS);
    HANDLE xcv = OpenMonitor(u",XcvPort WSD-9");
    ASSERT_NE(xcv, nullptr);
    // Deletion succeeds although a handle to the port is open; the second attempt shows that the
    // port is gone at once and not only when the handle closes.
    EXPECT_EQ(winapi::DeleteMonitorPort(u"WSD-9"), ERROR_SUCCESS);
    EXPECT_EQ(winapi::DeleteMonitorPort(u"WSD-9"), ERROR_UNKNOWN_PORT);
    DWORD needed = 0;
    DWORD status = 0;
    // Unlike a refused command, a vanished port makes the call itself return FALSE. The handle
    // remains and still has to be closed.
    EXPECT_FALSE(XcvDataW(xcv, u"PnPXID", nullptr, 0, nullptr, 0, &needed, &status));
    EXPECT_EQ(GetLastError(), ERROR_UNKNOWN_PORT);
    ClosePrinter(xcv);
    EXPECT_EQ(winapi::SetWsdPort(u"a\\b", u"id"), ERROR_INVALID_PARAMETER) << "a name cannot hold the separator";
}

}  // namespace
