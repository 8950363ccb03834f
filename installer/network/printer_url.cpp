/*
 * Takes a printer URL apart, settles which TCP port it means and tests whether that port accepts a
 * connection. SplitPrinterUrl cuts off the scheme, then the path, then separates host and port;
 * PrinterUrlPort turns the parts into a usable port or none. CheckPrinterUrl runs both and
 * connects only when there is a port, so NoPort is answered without touching the network.
 */
#include "installer/network/printer_url.h"

#include <strings.h>

#include "device/net/tcp_connect.h"
#include "installer/network/ansi_text.h"
#include "settings/util/number_text.h"

namespace installer {

namespace {

constexpr std::string_view kSchemeSeparator = "://";

struct SchemePort {
    const char* scheme;
    std::uint16_t port;
};

constexpr SchemePort kSchemePorts[] = {
    {"http", 80},
    {"https", 443},
    {"ipp", 631},
    {"ipps", 631},
};

// Compared without regard to case, so "IPP" gives 631; an empty scheme or one outside the table
// has no default.
std::optional<std::uint16_t> SchemeDefaultPort(const std::string& scheme) {
    for (const SchemePort& known : kSchemePorts) {
        if (strcasecmp(scheme.c_str(), known.scheme) == 0) return known.port;
    }
    return std::nullopt;
}

// The zone index of an address literal stands after "%", which a URL
// writes as "%25".
constexpr std::string_view kEncodedZoneSeparator = "%25";

// Turns "[fe80::1%25eth0]" into "fe80::1%eth0": "%" stands at 7, and the two characters from 8 on
// are erased. A "%25" with nothing after it stays as it is, and so does a bare "[]".
std::string WithoutBrackets(std::string_view host) {
    if (host.size() <= 2 || host.front() != '[' || host.back() != ']') return std::string(host);
    std::string address(host.substr(1, host.size() - 2));
    const std::size_t zone = address.find(kEncodedZoneSeparator);
    if (zone != std::string::npos && zone + kEncodedZoneSeparator.size() < address.size()) {
        address.erase(zone + 1, kEncodedZoneSeparator.size() - 1);
    }
    return address;
}

// The host and what follows it: a bracketed address literal is the host
// whole, with a port only after "]:"; any other host ends at the last ":".
void SplitHostAndPort(std::string_view rest, std::string_view& host, std::optional<std::string_view>& portText) {
    // `portText` stays unset when there is no port colon. For "[::1]:631" the bracket closes at 4,
    // so the host is "[::1]" and the port "631"; the colons inside the brackets are never taken
    // for the separator.
    host = rest;
    std::size_t colon = std::string_view::npos;
    if (const std::size_t close = rest.find(']'); rest.starts_with('[') && close != std::string_view::npos) {
        host = rest.substr(0, close + 1);
        if (rest.substr(close + 1).starts_with(':')) colon = close + 1;
    } else {
        colon = rest.rfind(':');
        if (colon != std::string_view::npos) host = rest.substr(0, colon);
    }
    if (colon != std::string_view::npos) portText = rest.substr(colon + 1);
}

}  // namespace

PrinterUrlParts SplitPrinterUrl(std::string_view url) {
    PrinterUrlParts parts;
    std::string_view rest = url;
    if (const std::size_t separator = url.find(kSchemeSeparator); separator != std::string_view::npos) {
        parts.scheme = std::string(url.substr(0, separator));
        rest = url.substr(separator + kSchemeSeparator.size());
    }
    rest = rest.substr(0, rest.find('/'));
    std::string_view host;
    std::optional<std::string_view> portText;
    SplitHostAndPort(rest, host, portText);
    // An empty port text, as in "printer:", is not parsed and leaves the field at its initial
    // value.
    if (portText && !portText->empty()) parts.port = settings::ParseInt64(*portText).value;
    parts.host = WithoutBrackets(host);
    return parts;
}

std::optional<std::uint16_t> PrinterUrlPort(const PrinterUrlParts& parts) {
    // Both -1 and 0 stand for no port given. "https" then yields 443, while an explicit 70000
    // fails the range check below and yields nothing, whatever the scheme.
    if (parts.port == -1 || parts.port == 0) return SchemeDefaultPort(parts.scheme);
    if (parts.port < 1 || parts.port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(parts.port);
}

UrlCheck CheckPrinterUrl(std::u16string_view url, std::uint64_t connectTimeoutMs,
                         const device::AddressResolver* resolver) {
    const PrinterUrlParts parts = SplitPrinterUrl(AnsiFromWide(url));
    const std::optional<std::uint16_t> port = PrinterUrlPort(parts);
    if (!port) return UrlCheck::NoPort;
    device::ConnectOptions options;
    options.resolver = resolver;
    const device::SharedSocket socket =
        device::ConnectTcp(parts.host, *port, false, connectTimeoutMs, kUrlIoTimeoutMs, options);
    // A socket object alone is not enough; it must also hold a handle to count as reachable.
    return socket != nullptr && socket->HasHandle() ? UrlCheck::Reachable : UrlCheck::Unreachable;
}

}  // namespace installer
