/*
 * Checks the text of a request head and the value of its Host header. Headers are put into a map
 * by SetHttpHeader, and BuildHttpRequestHead turns the map into the request line, the header lines
 * and a closing blank line. HttpHostHeader works on its own, from host, port and two flags.
 */
#include "device/http/http_request_head.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpRequestHead, WritesTheThreeLeadingHeadersFirstThenTheRestByName) {
    device::HttpHeaderMap headers;
    device::SetHttpHeader(headers, "soapaction", "\"a#b\"");
    device::SetHttpHeader(headers, "content-type", "text/xml");
    device::SetHttpHeader(headers, "Content-Length", "12");
    device::SetHttpHeader(headers, "x_under", "1");
    device::SetHttpHeader(headers, "User-Agent", "agent");
    device::SetHttpHeader(headers, "host", "device:8080");
    // The name differs from the earlier one just in case, so the value is replaced while the first
    // spelling, "content-type", stays.
    device::SetHttpHeader(headers, "Content-Type", "text/plain");
    EXPECT_EQ(device::BuildHttpRequestHead(true, "/Quorbel", headers),
              "POST /Quorbel HTTP/1.0\r\n"
              "Host: device:8080\r\n"
              "User-Agent: agent\r\n"
              "Content-Length: 12\r\n"
              "content-type: text/plain\r\n"
              "soapaction: \"a#b\"\r\n"
              "x_under: 1\r\n"
              "\r\n");
    EXPECT_EQ(device::BuildHttpRequestHead(false, "/", {}), "GET / HTTP/1.0\r\n\r\n");
}

TEST(HttpHostHeader, AddsThePortForTlsOrAnotherPortAndBracketsIpv6) {
    struct Case {
        const char* host;
        std::uint16_t port;
        bool tls;
        bool ipv6;
        const char* value;
    } cases[] = {
        {"printer", 80, false, false, "printer"},          {"printer", 443, true, false, "printer:443"},
        {"printer", 50001, false, false, "printer:50001"}, {"fe80::1", 80, false, true, "[fe80::1]"},
        {"fe80::1", 443, true, true, "[fe80::1]:443"},     {"printer", 80, false, true, "printer"},
    };
    // The last row sets ipv6 for a plain name and gets no brackets, so the flag alone does not
    // decide.
    for (const Case& c : cases) EXPECT_EQ(device::HttpHostHeader(c.host, c.port, c.tls, c.ipv6), c.value);
}

}  // namespace
