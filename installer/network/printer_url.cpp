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

std::optional<std::uint16_t> SchemeDefaultPort(const std::string& scheme) {
    for (const SchemePort& known : kSchemePorts) {
        if (strcasecmp(scheme.c_str(), known.scheme) == 0) return known.port;
    }
    return std::nullopt;
}

std::string WithoutBrackets(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return std::string(host);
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
    std::string_view host = rest;
    if (const std::size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        const std::string_view portText = rest.substr(colon + 1);
        if (!portText.empty()) parts.port = settings::ParseInt64(portText).value;
    }
    parts.host = WithoutBrackets(host);
    return parts;
}

std::optional<std::uint16_t> PrinterUrlPort(const PrinterUrlParts& parts) {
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
    return socket != nullptr && socket->HasHandle() ? UrlCheck::Reachable : UrlCheck::Unreachable;
}

}  // namespace installer
