/*
 * Sets up printers and ports in a temporary machine root and checks what PortAddressResolver makes
 * of them: a host, a queue and a kind of port. A RIP name in the printer data supplies the host
 * first; otherwise the answer comes from the port monitor's entry, from function discovery for WSD
 * ports, or from the form of the port name itself. The Resolve helper fills the output buffers
 * with a marker beforehand, so a test can tell an output left alone from one written as empty.
 */
#include "ui/app/device/port_address_resolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/engine/models/port_forms.h"
#include "winapi/function_discovery.h"
#include "winapi/port_monitors.h"
#include "winapi/registry.h"

namespace {

// Narrows unit by unit, which is enough for the ASCII texts printed in failure messages.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The defaulted comparison lets one EXPECT_EQ cover all four outputs at once, so a wrong queue
// cannot hide behind a correct host.
struct Resolved {
    bool found = false;
    std::u16string host;
    std::u16string queue;
    int kind = -1;
    bool operator==(const Resolved&) const = default;
};

// GoogleTest uses this operator to print both sides of a failed comparison in readable form.
std::ostream& operator<<(std::ostream& out, const Resolved& r) {
    return out << (r.found ? "found" : "not found") << ", host " << Narrow(r.host) << ", queue " << Narrow(r.queue)
               << ", kind " << r.kind;
}

constexpr char16_t kUnwritten[] = u"(unwritten)";

// The resolver's answer through buffers of the size it needs, the port
// name as input when `inputPort` is given; `portOut` receives what the
// resolver left in the port-name buffer.
Resolved Resolve(settings::PrinterHandle* printer, const std::u16string& inputPort = {},
                 std::u16string* portOut = nullptr) {
    std::vector<char16_t> port(kestrum::kPortTextUnits, u'\0');
    std::vector<char16_t> host(kestrum::kPortTextUnits, u'\0');
    std::vector<char16_t> queue(kestrum::kPortTextUnits, u'\0');
    // The buffer starts zero-filled, so a name shorter than it is terminated without further work.
    std::copy(inputPort.begin(), inputPort.end(), port.begin());
    // std::end of the array lies behind its terminator, so the marker is copied as a complete
    // string.
    std::copy(std::begin(kUnwritten), std::end(kUnwritten), host.begin());
    std::copy(std::begin(kUnwritten), std::end(kUnwritten), queue.begin());
    // 99 plays the marker's part for the kind: seeing it afterwards means that the resolver did
    // not write one.
    std::uint8_t kind = 99;
    Resolved resolved;
    resolved.found = kestrum::PortAddressResolver(printer, port.data(), host.data(), queue.data(), &kind);
    resolved.host = host.data();
    resolved.queue = queue.data();
    resolved.kind = kind;
    if (portOut != nullptr) *portOut = port.data();
    return resolved;
}

winapi::StandardTcpIpPort TcpIpPort(std::u16string host, DWORD protocol, DWORD number, std::u16string queue = {}) {
    winapi::StandardTcpIpPort port;
    port.hostAddress = std::move(host);
    port.protocol = protocol;
    port.portNumber = number;
    port.queue = std::move(queue);
    return port;
}

class PortAddress : public testing::Test {
protected:
    // A printer on the port, opened with use access as the application opens it.
    void OpenPrinterOn(const std::u16string& port) {
        printer.Close();
        // Gives each printer of a test its own name, "Printer A", then "Printer B", so that a new
        // one does not meet the data stored for an earlier one.
        const std::u16string name = u"Printer " + std::u16string(1, static_cast<char16_t>(u'A' + printers++));
        testing_support::AddTestPrinter(name, winapi::PrinterUserAccess::Full, u"config.dll", port);
        printer.Open(name.c_str(), settings::kPrinterUseAccess);
        ASSERT_TRUE(printer.IsUsable());
    }
    Resolved ResolvePrinterOn(const std::u16string& port) {
        OpenPrinterOn(port);
        return Resolve(&printer);
    }
    void SetRip(const char16_t* name, const char16_t* queue) {
        // The fixture's printer is open with use access only, so the values are written through a
        // second handle with full access. A null queue leaves the queue value unwritten, which is
        // not the same as writing an empty one.
        settings::PrinterHandle admin;
        admin.Open(printer.PrinterName().c_str(), settings::kPrinterFullAccess);
        ASSERT_TRUE(admin.SetDataText(u"DWERN_RIPName", name));
        if (queue != nullptr) {
            ASSERT_TRUE(admin.SetDataText(u"DWERN_QueueName", queue));
        }
    }

    // Declared before the printer handle and therefore destroyed after it, so the handle goes away
    // while the root still exists.
    testing_support::TemporaryMachineRoot root;
    settings::PrinterHandle printer;
    int printers = 0;
};

TEST_F(PortAddress, ThePortTableGivesEachFormItsKindHostAndQueue) {
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_raw", TcpIpPort(u"press.example", PROTOCOL_RAWTCP_TYPE, 9100)), 0u);
    // 9999 and 10000 stand on both sides of a limit: with the same raw protocol, the first
    // resolves to kPortRawTcpIp and the second to kPortTcpIp.
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_9999", TcpIpPort(u"press.example", PROTOCOL_RAWTCP_TYPE, 9999)), 0u);
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_10000", TcpIpPort(u"press.example", PROTOCOL_RAWTCP_TYPE, 10000)), 0u);
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_lpr", TcpIpPort(u"press.example", PROTOCOL_LPR_TYPE, 515, u"hold")),
              0u);
    // Protocol 7 is neither raw nor LPR, and the port resolves to kPortTcpIp although its number
    // is 9100.
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_other", TcpIpPort(u"press.example", 7, 9100)), 0u);
    // With an empty host name, the entry's IP address is returned as the host. IP_empty below has
    // neither and counts as not found.
    winapi::StandardTcpIpPort addressOnly = TcpIpPort(u"", PROTOCOL_RAWTCP_TYPE, 9100);
    addressOnly.ipAddress = u"192.0.2.44";
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_192.0.2.44", addressOnly), 0u);
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_empty", TcpIpPort(u"", PROTOCOL_RAWTCP_TYPE, 9100)), 0u);
    // The port's name is a URL too, but the monitor's entry wins: the host is monitor.example, not
    // the press.example of the URL.
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"http://press.example:8080/ipp",
                                           TcpIpPort(u"monitor.example", PROTOCOL_RAWTCP_TYPE, 8080)),
              0u);

    struct Case {
        const char16_t* port;
        Resolved resolved;
    };
    // "Normal" is the queue of a TCP/IP port whose entry names none. In a URL the scheme may be in
    // capitals, the port number is dropped and the last part of the path is the queue, so
    // /printers/Queue1 gives Queue1. IPv6 hosts lose their brackets. The rows that are not found
    // expect empty texts, so the marker must have been overwritten there.
    const Case cases[] = {
        {u"FILE", {true, u"", u"", kestrum::kPortFile}},
        // Not the local form, which is case-sensitive; the LPR form's host and
        // empty queue.
        {u"file:", {true, u"file", u"", kestrum::kPortLpr}},
        {u"COM9", {false, u"", u"", kestrum::kPortUnknown}},
        {u"LPT6", {false, u"", u"", kestrum::kPortUnknown}},
        {u"USB001", {true, u"", u"", kestrum::kPortUsb}},
        {u"NUL:", {true, u"", u"", kestrum::kPortNull}},
        {u"NULL", {true, u"", u"", kestrum::kPortNull}},
        {u"IPP://HostA:631/printers/Queue1", {true, u"HostA", u"Queue1", kestrum::kPortUrl}},
        {u"http://press.example/ipp", {true, u"press.example", u"ipp", kestrum::kPortUrl}},
        {u"http://press.example:8080/ipp", {true, u"monitor.example", u"Normal", kestrum::kPortTcpIp}},
        {u"ipp://[fe80::1]/printers/Q", {true, u"fe80::1", u"Q", kestrum::kPortUrl}},
        {u"lpr:server:queue", {true, u"server", u"queue", kestrum::kPortLpr}},
        {u"server:queue", {true, u"server", u"queue", kestrum::kPortLpr}},
        {u"[fe80::1]:queue", {true, u"fe80::1", u"queue", kestrum::kPortLpr}},
        {u"\\\\srv\\share\\extra", {true, u"srv", u"share", kestrum::kPortUnc}},
        {u"IP_raw", {true, u"press.example", u"Normal", kestrum::kPortRawTcpIp}},
        {u"IP_9999", {true, u"press.example", u"Normal", kestrum::kPortRawTcpIp}},
        {u"IP_10000", {true, u"press.example", u"Normal", kestrum::kPortTcpIp}},
        {u"IP_lpr", {true, u"press.example", u"hold", kestrum::kPortLpr}},
        {u"IP_other", {true, u"press.example", u"Normal", kestrum::kPortTcpIp}},
        {u"IP_192.0.2.44", {true, u"192.0.2.44", u"Normal", kestrum::kPortRawTcpIp}},
        {u"IP_empty", {false, u"", u"", kestrum::kPortUnknown}},
        {u"IP_unknown", {false, u"", u"", kestrum::kPortUnknown}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePrinterOn(c.port), c.resolved) << Narrow(c.port);
        std::u16string port;
        Resolve(&printer, {}, &port);
        EXPECT_EQ(port, c.port) << "the printer's port name is handed out";
    }
}

TEST_F(PortAddress, TheRipOfThePrinterDataComesFirstAndKeepsItsPlaceBesideALocalPort) {
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_raw", TcpIpPort(u"press.example", PROTOCOL_RAWTCP_TYPE, 9100)), 0u);
    OpenPrinterOn(u"IP_raw");
    // The printer sits on a registered raw port, so an answer of rip.example can only come from
    // the printer data.
    SetRip(u"rip.example", u"Hold Queue");
    EXPECT_EQ(Resolve(&printer), (Resolved{true, u"rip.example", u"Hold Queue", kestrum::kPortRipServed}))
        << "the port monitor is not asked";

    OpenPrinterOn(u"USB001");
    SetRip(u"rip.example", nullptr);
    // Beside a local port the kind stays kPortUsb, and the RIP supplies just the host. The queue
    // is empty because none was stored.
    EXPECT_EQ(Resolve(&printer), (Resolved{true, u"rip.example", u"", kestrum::kPortUsb}));

    OpenPrinterOn(u"COM9");
    SetRip(u"", nullptr);
    // COM9 alone is not found, so the mere presence of the value, even an empty one, makes the
    // difference.
    EXPECT_EQ(Resolve(&printer), (Resolved{true, u"", u"", kestrum::kPortRipServed})) << "an empty RIP name counts";
}

TEST_F(PortAddress, ARipNameIsReadWithinItsBufferAndAlwaysTerminated) {
    OpenPrinterOn(u"COM9");
    // 1022 units and a terminator make 1023 units, or 2046 bytes, the longest value that is read.
    // One unit more is not cut: the RIP counts as absent and the port decides, which for COM9
    // means not found.
    const std::u16string longest(1022, u'r');
    SetRip(longest.c_str(), nullptr);
    EXPECT_EQ(Resolve(&printer).host, longest);
    SetRip(std::u16string(1023, u'r').c_str(), nullptr);
    EXPECT_EQ(Resolve(&printer), (Resolved{false, u"", u"", kestrum::kPortUnknown})) << "too long: not read";

    // A value that fills the buffer without a terminator of its own.
    const std::vector<char16_t> unterminated(1023, u'u');
    settings::PrinterHandle admin;
    admin.Open(printer.PrinterName().c_str(), settings::kPrinterFullAccess);
    // Stored as binary so that exactly these 2046 bytes are kept, with no terminator added. The
    // resolver has to end the text itself and still return all 1023 units.
    ASSERT_EQ(settings::SetPrinterDataValue(&admin, u"DWERN_RIPName", REG_BINARY, unterminated.data(), 2046), 0u);
    EXPECT_EQ(Resolve(&printer).host, std::u16string(1023, u'u'));
}

TEST_F(PortAddress, WsdPortsAreAskedOfFunctionDiscoveryByTheirDevicesIdentifier) {
    const std::u16string wsd = u"WSD-0a1b2c3d-0000-1111-2222-3344556677aa.0064";
    const std::u16string unknownWsd = u"WSD-0a1b2c3d-0000-1111-2222-3344556677ab.0064";
    ASSERT_EQ(winapi::SetWsdPort(wsd, u"urn:uuid:7"), 0u);
    ASSERT_EQ(winapi::SetWsdPort(unknownWsd, u"urn:uuid:8"), 0u);
    // This identifier begins with the one looked for and is registered first, so a match by prefix
    // would return 192.0.2.77.
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:77", {u"192.0.2.77"}, false}), 0u);
    // Of the two addresses the first is returned, and the later instance with the same identifier
    // is not used.
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:7", {u"192.0.2.7", u"192.0.2.8"}, true}), 0u);
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:7", {u"192.0.2.9"}, false}), 0u);

    EXPECT_EQ(ResolvePrinterOn(wsd), (Resolved{true, u"192.0.2.7", u"", kestrum::kPortWsd}));
    EXPECT_EQ(ResolvePrinterOn(unknownWsd), (Resolved{false, u"", u"", kestrum::kPortUnknown}));

    // A thread already in the other apartment keeps it and still finds the device.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_EQ(ResolvePrinterOn(wsd).host, u"192.0.2.7");
    // S_FALSE still counts as a successful initialisation, so it needs its own CoUninitialize,
    // hence the two calls below.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE) << "the apartment is still the thread's";
    CoUninitialize();
    CoUninitialize();
}

TEST_F(PortAddress, APnpxIdentifierFindsTheFirstInstanceCarryingItExactly) {
    ASSERT_EQ(winapi::AddPnpxDevice({u"URN:UUID:7", {u"192.0.2.1"}, false}), 0u);
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:7", {}, false}), 0u);
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:7", {u"192.0.2.3"}, false}), 0u);
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:8", {u"192.0.2.4"}, false}), 0u);
    // FindPnpxIpAddress is called directly here, so the test sets up COM for the thread itself;
    // the resolver tests do not need to.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    // The search stops at the first match even when that has no address, and does not go on to the
    // instance with 192.0.2.3.
    EXPECT_EQ(kestrum::FindPnpxIpAddress(u"urn:uuid:7"), u"") << "the first match has no address";
    EXPECT_EQ(kestrum::FindPnpxIpAddress(u"urn:uuid:8"), u"192.0.2.4");
    EXPECT_EQ(kestrum::FindPnpxIpAddress(u""), u"");
    CoUninitialize();
}

TEST_F(PortAddress, AGivenPortNameAloneAsksNeitherPrinterDataNorAPortMonitor) {
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_raw", TcpIpPort(u"press.example", PROTOCOL_RAWTCP_TYPE, 9100)), 0u);
    std::u16string port;
    // IP_raw is registered, yet without a printer the monitor is not asked, and the name alone has
    // no recognisable form. The lpr: name below carries its host and queue itself and so still
    // resolves.
    EXPECT_EQ(Resolve(nullptr, u"IP_raw", &port), (Resolved{false, u"", u"", kestrum::kPortUnknown}));
    EXPECT_EQ(port, u"IP_raw");
    EXPECT_EQ(Resolve(nullptr, u"lpr:h:q"), (Resolved{true, u"h", u"q", kestrum::kPortLpr}));
    // An empty name ends the call before any output is written, so the markers and 99 remain. An
    // unknown port differs: it gets empty texts and kPortUnknown.
    EXPECT_EQ(Resolve(nullptr, u""), (Resolved{false, kUnwritten, kUnwritten, 99})) << "no port name: nothing written";
    settings::PrinterHandle closed;
    EXPECT_EQ(Resolve(&closed, u"USB001"), (Resolved{true, u"", u"", kestrum::kPortUsb}))
        << "a printer that is not open counts as none";
}

TEST_F(PortAddress, TextsAreCutToTheirBuffers) {
    const std::u16string queue(5000, u'q');
    OpenPrinterOn(u"lpr:h:" + queue);
    std::u16string port;
    const Resolved resolved = Resolve(&printer, {}, &port);
    // One unit is kept for the terminator. The queue is taken from the full port name: had it been
    // split from the cut one, it would be six units shorter, the length of "lpr:h:".
    EXPECT_EQ(resolved.queue, queue.substr(0, kestrum::kPortTextUnits - 1));
    EXPECT_EQ(port, (u"lpr:h:" + queue).substr(0, kestrum::kPortTextUnits - 1));
}

}  // namespace
