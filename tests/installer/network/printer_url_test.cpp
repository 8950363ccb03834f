/*
 * Tests how a printer URL is taken apart, how its port is chosen and whether a connect to it
 * succeeds. The split cases compare the parts directly; the port cases run the split first and
 * pass its parts on. The connection cases hand a whole URL to CheckPrinterUrl and use sockets of
 * this machine. Where a test supplies a TableResolver, host names are answered from its table, and
 * it has to live until the check returns because only its address is passed.
 */
#include "installer/network/printer_url.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/device/support/elapsed.h"
#include "tests/device/support/unused_port.h"
#include "tests/installer/network/loopback_listener.h"
#include "tests/installer/network/table_resolver.h"

namespace {

using installer::CheckPrinterUrl;
using installer::UrlCheck;
using installer_test::LoopbackListener;

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::u16string LoopbackUrl(std::uint16_t port) { return Wide("http://127.0.0.1:" + std::to_string(port) + "/ipp"); }

// A port of -1 means none was written, also when nothing follows the colon; text that is no number
// gives 0, and ": 42x" gives 42. Without brackets the last colon separates, so "a:1:2" is host
// "a:1" and port 2. Brackets come off an IPv6 address, though an empty pair stays as the host, and
// "%25" before a zone becomes "%".
TEST(SplitPrinterUrl, TakesSchemeHostAndPortApart) {
    const struct {
        const char* url;
        const char* scheme;
        const char* host;
        std::int64_t port;
    } cases[] = {
        {"http://printer.example/ipp/print", "http", "printer.example", -1},
        {"ipp://printer.example/ipp", "ipp", "printer.example", -1},
        {"http://printer.example:8080/x", "http", "printer.example", 8080},
        {"printer.example:9100", "", "printer.example", 9100},
        {"ipp://[fe80::1]:631/ipp", "ipp", "fe80::1", 631},
        {"http://printer.example:/x", "http", "printer.example", -1},
        {"http://printer.example:abc", "http", "printer.example", 0},
        {"http://printer.example: 42x", "http", "printer.example", 42},
        {"http://a:1:2", "http", "a:1", 2},
        {"http://[]", "http", "[]", -1},
        {"printer", "", "printer", -1},
        {"http://[fe80::25]/ipp/print", "http", "fe80::25", -1},
        {"http://[fe80::25]:8080/ipp/print", "http", "fe80::25", 8080},
        {"ipp://[2001:db8::7]", "ipp", "2001:db8::7", -1},
        {"[::1]:9100", "", "::1", 9100},
        {"http://[fe80::25%25eth0]/ipp", "http", "fe80::25%eth0", -1},
        {"http://[fe80::25%25eth0]:631/ipp", "http", "fe80::25%eth0", 631},
        {"http://[fe80::25%eth0]:631/ipp", "http", "fe80::25%eth0", 631},
        {"http://[fe80::25]:/x", "http", "fe80::25", -1},
    };
    for (const auto& c : cases) {
        const installer::PrinterUrlParts parts = installer::SplitPrinterUrl(c.url);
        SCOPED_TRACE(c.url);
        EXPECT_EQ(parts.scheme, c.scheme);
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.port, c.port);
    }
}

TEST(PrinterUrlPort, TheUrlsOwnPortWinsOverTheSchemes) {
    const struct {
        const char* url;
        int port;  // -1: none
    } cases[] = {
        {"http://p/x", 80},
        {"HTTP://p/x", 80},
        {"ipp://p/x", 631},
        {"https://p/x", 443},
        {"ipps://p/x", 631},
        {"http://p:8080/x", 8080},
        {"https://p:8443", 8443},
        {"p:9100", 9100},
        {"http://p:0", 80},
        {"http://p:-1", 80},
        {"lpd://p/queue", -1},
        {"p", -1},
        {"http://p:65535", 65535},
        {"http://p:65536", -1},
        {"http://p:99999", -1},
        {"http://p:-5", -1},
        {"http://[fe80::25]/ipp/print", 80},
        {"ipp://[fe80::25%25eth0]/ipp", 631},
        {"http://[fe80::25]:8080/", 8080},
        {"https://[::1]", 443},
    };
    for (const auto& c : cases) {
        const std::optional<std::uint16_t> port = installer::PrinterUrlPort(installer::SplitPrinterUrl(c.url));
        SCOPED_TRACE(c.url);
        EXPECT_EQ(port.has_value(), c.port != -1);
        // The optional is read only when it holds a value; an empty one has been compared with -1
        // above.
        if (port) {
            EXPECT_EQ(*port, c.port);
        }
    }
}

TEST(CheckPrinterUrl, APrinterThatListensIsReachable) {
    const LoopbackListener listener;
    EXPECT_EQ(CheckPrinterUrl(LoopbackUrl(listener.Port())), UrlCheck::Reachable);
}

TEST(CheckPrinterUrl, ARefusedConnectionIsNotReachable) {
    device_test::Elapsed elapsed;
    EXPECT_EQ(CheckPrinterUrl(LoopbackUrl(device_test::UnusedLoopbackPort()), 300), UrlCheck::Unreachable);
    // Whether the refusal arrives at once or the 300 ms run out first, the answer is due within a
    // second.
    EXPECT_LT(elapsed.Milliseconds(), 1000);
}

TEST(CheckPrinterUrl, APrinterThatDoesNotAnswerCostsTheTimeOut) {
    const LoopbackListener listener(true);
    // If the queue still had room, the connect could be answered and the times below would measure
    // nothing.
    ASSERT_TRUE(listener.QueueFull());
    device_test::Elapsed elapsed;
    EXPECT_EQ(CheckPrinterUrl(LoopbackUrl(listener.Port())), UrlCheck::Unreachable);
    // No time-out is passed, so the default has to apply; the 10 ms allow for coarse clocks, the
    // extra second below for a busy machine.
    EXPECT_GE(elapsed.Milliseconds(), installer::kUrlConnectTimeoutMs - 10);
    EXPECT_LT(elapsed.Milliseconds(), installer::kUrlConnectTimeoutMs + 1000);
}

TEST(CheckPrinterUrl, TheIpv4AddressAnswersWhenTheIpv6OneListedFirstRefuses) {
    const LoopbackListener listener;
    const installer_test::TableResolver resolver(
        installer_test::HostAddresses{{"printer", {"::1", "::1", "127.0.0.1", "127.0.0.1"}}});
    const std::u16string url = Wide("ipp://printer:" + std::to_string(listener.Port()) + "/ipp");
    EXPECT_EQ(CheckPrinterUrl(url, 1000, &resolver), UrlCheck::Reachable);
}

TEST(CheckPrinterUrl, AnIpv6AddressWithAZoneIndexIsTestedOnTheUrlsPort) {
    const LoopbackListener listener;
    const installer_test::TableResolver resolver(installer_test::HostAddresses{{"fe80::25%eth0", {"127.0.0.1"}}});
    const std::u16string url = Wide("http://[fe80::25%25eth0]:" + std::to_string(listener.Port()) + "/ipp/print");
    EXPECT_EQ(CheckPrinterUrl(url, 1000, &resolver), UrlCheck::Reachable);
}

TEST(CheckPrinterUrl, AUrlWithoutAUsablePortIsNotTried) {
    // No known scheme port, a port above 65535, and neither scheme nor port: each ends before any
    // connect.
    for (const char16_t* url : {u"lpd://127.0.0.1/queue", u"http://127.0.0.1:70000/", u"127.0.0.1"}) {
        EXPECT_EQ(CheckPrinterUrl(url), UrlCheck::NoPort);
    }
    // Port 80 follows from the scheme here, so the failed look-up in the empty table counts as
    // Unreachable and not as NoPort.
    const installer_test::TableResolver nothing(installer_test::HostAddresses{});
    EXPECT_EQ(CheckPrinterUrl(u"http://unknown.invalid/", 300, &nothing), UrlCheck::Unreachable);
}

}  // namespace
