// The URL of a printer on the Internet or an office network, as the
// other-port page tests it: the host and port it names, and whether a TCP
// connection to them can be made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/net/address_resolver.h"

namespace installer {

// What a URL text names: the scheme before "://" (empty without one), the
// host, and the port after it (-1 without one). A host in brackets is an
// IPv6 address, given without them and with its zone index after "%"
// (written "%25" in a URL); its port follows "]:". Any other host ends at
// the last ":".
struct PrinterUrlParts {
    std::string scheme;
    std::string host;
    std::int64_t port = -1;
};

PrinterUrlParts SplitPrinterUrl(std::string_view url);

// The port a connection test goes to: the URL's own, else the scheme's
// (http 80, https 443, ipp and ipps 631, letter case ignored). Nothing
// when that leaves no port in 1..65535.
std::optional<std::uint16_t> PrinterUrlPort(const PrinterUrlParts& parts);

// How long the test waits for the connection, and for each read or write.
inline constexpr std::uint64_t kUrlConnectTimeoutMs = 2000;
inline constexpr std::uint64_t kUrlIoTimeoutMs = 2000;

enum class UrlCheck {
    Reachable,
    NoPort,       // the URL names no usable port
    Unreachable,  // no address of the host accepted a connection in time
};

// Connects to the host and port the URL text names and closes the
// connection at once.
UrlCheck CheckPrinterUrl(std::u16string_view url, std::uint64_t connectTimeoutMs = kUrlConnectTimeoutMs,
                         const device::AddressResolver* resolver = nullptr);

}  // namespace installer
