// The head of a request: the request line, then "Host", "User-Agent" and
// "Content-Length" when the map holds them, then every other header in the
// map's order, then the empty line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device/http/http_header_map.h"

namespace device {

// The "Host" value: the host, bracketed when the connection is IPv6 and the
// host text holds ":", then ":" and the port for TLS or a port other than 80.
std::string HttpHostHeader(const std::string& host, std::uint16_t port, bool useTls, bool overIpv6);

std::string BuildHttpRequestHead(bool withBody, std::string_view path, const HttpHeaderMap& headers);

}  // namespace device
