/*
 * Tables of port names pin down how the parsing functions sort a name into a local port, a network
 * address, a WSD port or a printer connection. A row or check pairs a name with its expected
 * result, and std::nullopt stands for a name that lacks the form in question. The functions answer
 * independently, so FILE has a local kind but no network address. No state is shared between the
 * tests, so they can run in any order.
 */
#include "ui/app/engine/models/port_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using kestrum::PortAddress;
using kestrum::PortKind;

// Keeps just the low byte of each UTF-16 unit, which loses nothing for the ASCII names in these
// tables. The result serves only as failure text.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Neighbouring rows mark the limits: DWERNFILEPORT takes one to three digits, COM stops at 8, LPT
// stops at 5 and USB wants exactly three digits. NUL: and NULL are both the null port, but one
// more L is refused.
TEST(LocalPortKind, TheLocalFormsAreCaseSensitiveAndAllowOneTrailingColon) {
    struct Case {
        const char16_t* port;
        std::optional<PortKind> kind;
    };
    const Case cases[] = {
        {u"FILE", kestrum::kPortFile},
        {u"FILE:", kestrum::kPortFile},
        {u"file:", std::nullopt},
        {u"FILE::", std::nullopt},
        {u"DWERNFILEPORT7", kestrum::kPortFile},
        {u"DWERNFILEPORT123", kestrum::kPortFile},
        {u"DWERNFILEPORT1234", std::nullopt},
        {u"DWERNFILEPORT", std::nullopt},
        {u"COM1", kestrum::kPortSerial},
        {u"COM8:", kestrum::kPortSerial},
        {u"COM9", std::nullopt},
        {u"COM10", std::nullopt},
        {u"LPT5", kestrum::kPortParallel},
        {u"LPT6", std::nullopt},
        {u"USB001", kestrum::kPortUsb},
        {u"USB0001", std::nullopt},
        {u"NUL:", kestrum::kPortNull},
        {u"NULL", kestrum::kPortNull},
        {u"NULLL", std::nullopt},
        {u"NU", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(kestrum::LocalPortKind(c.port), c.kind) << Narrow(c.port);
}

// The rows also fix how ambiguous names split. The last /printers/ divides host from queue, so
// h/printers/a is a host. A queue in a URL ends at a blank, giving Main for Main Hall, while the
// LPR form drops trailing blanks but refuses one inside the queue. With a single colon lpr is
// itself the host; with two it is a prefix. An IPv6 host needs brackets, which the result leaves
// out.
TEST(NetworkPortAddress, TheFormsGiveHostQueueAndKindInTheNamesOwnCase) {
    struct Case {
        const char16_t* port;
        std::optional<PortAddress> address;
    };
    const PortKind url = kestrum::kPortUrl;
    const PortKind lpr = kestrum::kPortLpr;
    const Case cases[] = {
        {u"IPP://HostA:631/printers/Queue1", PortAddress{u"HostA", u"Queue1", url}},
        {u"http://press.example/printers/Main Hall", PortAddress{u"press.example", u"Main", url}},
        {u"ipp://h/printers/a/printers/b", PortAddress{u"h/printers/a", u"b", url}},
        {u"http://press.example:80/ipp", PortAddress{u"press.example", u"ipp", url}},
        // No URL form knows the scheme, so the LPR form reads it as a host.
        {u"https://press.example/ipp", PortAddress{u"https", u"//press.example/ipp", lpr}},
        {u"http://press.example/ipp/print", PortAddress{u"press.example", u"ipp", url}},
        {u"ipp://press.example:631/ipp", PortAddress{u"press.example", u"ipp", url}},
        {u"http://press.example:8080/ipp", std::nullopt},
        {u"http://press.example:80/printers/q", std::nullopt},
        {u"ipp://[fe80::1]:631/printers/Q", PortAddress{u"fe80::1", u"Q", url}},
        {u"http://[2001:db8::7]/ipp", PortAddress{u"2001:db8::7", u"ipp", url}},
        {u"lpr:server:queue", PortAddress{u"server", u"queue", lpr}},
        {u"LPR:Server:Queue \t", PortAddress{u"Server", u"Queue", lpr}},
        {u"server:queue", PortAddress{u"server", u"queue", lpr}},
        {u"lpr:queue", PortAddress{u"lpr", u"queue", lpr}},
        {u"server:", PortAddress{u"server", u"", lpr}},
        {u"server:queue x", std::nullopt},
        {u"[fe80::1]:queue", PortAddress{u"fe80::1", u"queue", lpr}},
        {u"lpr:[fe80::1]:q", PortAddress{u"fe80::1", u"q", lpr}},
        {u"fe80::1", std::nullopt},
        {u"\\\\srv\\share\\extra", PortAddress{u"srv", u"share", kestrum::kPortUnc}},
        {u"\\\\srv\\", PortAddress{u"srv", u"", kestrum::kPortUnc}},
        {u"\\\\srv", std::nullopt},
        {u"IP_192.0.2.7", std::nullopt},
        {u"FILE", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(kestrum::NetworkPortAddress(c.port), c.address) << Narrow(c.port);
}

// The suffix is part of the form and has four digits: no suffix and a fifth digit both fail, as
// does the g, which is not hexadecimal.
TEST(IsWsdPortName, AWsdPortIsAUuidLikeNameWithASuffixInAnyCase) {
    EXPECT_TRUE(kestrum::IsWsdPortName(u"WSD-0a1b2c3d-0000-1111-2222-3344556677aa.0064"));
    EXPECT_TRUE(kestrum::IsWsdPortName(u"wsd-0A1B2C3D-0000-1111-2222-3344556677AA.0064"));
    EXPECT_FALSE(kestrum::IsWsdPortName(u"wsd-0a1b2c3d-0000-1111-2222-3344556677aa"));
    EXPECT_FALSE(kestrum::IsWsdPortName(u"wsd-0a1b2c3d-0000-1111-2222-3344556677aa.00641"));
    EXPECT_FALSE(kestrum::IsWsdPortName(u"wsd-0a1b2c3g-0000-1111-2222-3344556677aa.0064"));
}

// A server is reported only when it is not empty and a second separator follows it. Three leading
// backslashes leave the server empty, so that name gives nothing.
TEST(PrinterServerName, AConnectionNamesItsServer) {
    EXPECT_EQ(kestrum::PrinterServerName(u"\\\\print-srv\\Press"), u"print-srv");
    EXPECT_EQ(kestrum::PrinterServerName(u"Press"), std::nullopt);
    EXPECT_EQ(kestrum::PrinterServerName(u"\\\\\\Press"), std::nullopt);
    EXPECT_EQ(kestrum::PrinterServerName(u"\\\\print-srv"), std::nullopt);
}

}  // namespace
