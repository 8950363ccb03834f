/*
 * Writes the request head as text from the shared header map. The leading headers are looked up by
 * name and written first; the pass over the map then skips them, so none appears twice.
 */
#include "device/http/http_request_head.h"

#include <array>

namespace device {
namespace {

constexpr std::array<std::string_view, 3> kLeadingHeaders = {"Host", "User-Agent", "Content-Length"};

bool IsLeadingHeader(std::string_view name) {
    CaseInsensitiveLess less;
    for (std::string_view leading : kLeadingHeaders) {
        // Neither name sorts before the other, which is the map's own notion of equal, so "host"
        // counts as "Host".
        if (!less(name, leading) && !less(leading, name)) return true;
    }
    return false;
}

void AppendHeader(std::string& head, std::string_view name, std::string_view value) {
    head += name;
    head += ": ";
    head += value;
    head += "\r\n";
}

}  // namespace

std::string HttpHostHeader(const std::string& host, std::uint16_t port, bool useTls, bool overIpv6) {
    // Over IPv6, "fe80::1" on port 80 becomes "[fe80::1]", which keeps its colons apart from a
    // port; a host name has no colon and stays bare.
    std::string value = overIpv6 && host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (useTls || port != 80) value += ":" + std::to_string(port);
    return value;
}

std::string BuildHttpRequestHead(bool withBody, std::string_view path, const HttpHeaderMap& headers) {
    std::string head = withBody ? "POST" : "GET";
    head += ' ';
    head += path;
    head += " HTTP/1.0\r\n";
    for (std::string_view leading : kLeadingHeaders) {
        auto found = headers.find(leading);
        if (found != headers.end()) AppendHeader(head, leading, found->second);
    }
    for (const auto& [name, value] : headers) {
        if (!IsLeadingHeader(name)) AppendHeader(head, name, value);
    }
    head += "\r\n";
    return head;
}

}  // namespace device
