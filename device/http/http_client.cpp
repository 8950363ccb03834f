/*
 * Runs one HTTP exchange over one connection. Connect must succeed first; Get and Post then go
 * through Request, which sends the head and body and reads the response head, and the body is left
 * on the socket for Read or GetToString. The transport holds the state they share. Its header map
 * serves both directions: once a valid status line arrives, the response's headers replace those
 * that were set for the request.
 */
#include "device/http/http_client.h"

#include <algorithm>
#include <limits>

#include "device/http/http_request_head.h"
#include "device/http/http_response_head.h"
#include "device/http/http_response_stream.h"
#include "settings/util/number_text.h"
#include "winapi/kernel.h"

namespace device {

namespace {

// The tick count by which the exchange must be done: the connect's time-out
// and one send's and one receive's from now; none (0) when the sends and
// receives wait without end.
std::uint64_t ExchangeDeadline(std::uint64_t connectTimeoutMs, std::uint64_t ioTimeoutMs) {
    if (ioTimeoutMs == 0) return 0;
    constexpr std::uint64_t kLongest = std::numeric_limits<std::uint32_t>::max();
    // Both time-outs are clamped to 32 bits so that the sum cannot overflow. A connect time-out of
    // 5000 and a send and receive time-out of 10000 give 5000 + 2 * 10000 = 25000 ms.
    const std::uint64_t budget = std::min(connectTimeoutMs, kLongest) + 2 * std::min(ioTimeoutMs, kLongest);
    return GetTickCount64() + budget;
}

}  // namespace

HttpClient::HttpClient() : transport_(std::make_shared<HttpTransport>()) {}

HttpClient::~HttpClient() = default;

bool HttpClient::Connect(const std::string& host, std::uint16_t port, bool useTls, std::uint64_t connectTimeoutMs,
                         std::uint64_t ioTimeoutMs) {
    // Taken before connecting, so the time the connect uses is part of the budget.
    const std::uint64_t deadline = ExchangeDeadline(connectTimeoutMs, ioTimeoutMs);
    HttpTransport& transport = *transport_;
    // The old connection and status go first, so a failed connect leaves no socket and Request and
    // Read return false.
    transport.bodyStream.reset();
    transport.socket.reset();
    transport.statusCode = 0;
    transport.statusText.clear();
    SharedSocket socket = ConnectTcp(host, port, useTls, connectTimeoutMs, ioTimeoutMs, options_);
    if (socket == nullptr || !socket->HasHandle()) return false;
    int length = socket->AddressLength();
    if (length != static_cast<int>(sizeof(SOCKADDR_IN)) && length != static_cast<int>(sizeof(SOCKADDR_IN6))) {
        return false;
    }
    socket->SetDeadline(deadline);
    transport.socket = std::move(socket);
    // The address length is the only sign here of the protocol in use, so the Host header can be
    // built only after the connect.
    bool overIpv6 = length == static_cast<int>(sizeof(SOCKADDR_IN6));
    SetHttpHeader(transport.headers, "Host", HttpHostHeader(host, port, useTls, overIpv6));
    return true;
}

void HttpClient::SetHeader(const std::string& name, const std::string& value) {
    SetHttpHeader(transport_->headers, name, value);
}

bool HttpClient::GetHeader(const std::string& name, std::string* value) const {
    auto found = transport_->headers.find(name);
    if (found == transport_->headers.end()) return false;
    if (value != nullptr) *value = found->second;
    return true;
}

std::string HttpClient::GetHeaderValue(const std::string& name) const {
    // Stays empty when the header is missing, so callers cannot tell that from an empty value;
    // GetHeader can.
    std::string value;
    GetHeader(name, &value);
    return value;
}

bool HttpClient::Get(const std::string& path) { return Request(path, nullptr, 0); }

bool HttpClient::Post(const std::string& path, const void* body, std::uint64_t length) {
    // Request takes a null body to mean GET, so a POST without a body must be stopped here.
    if (body == nullptr || length == 0) return false;
    return Request(path, body, length);
}

bool HttpClient::Request(const std::string& path, const void* body, std::uint64_t length) {
    HttpTransport& transport = *transport_;
    if (transport.socket == nullptr) return false;
    transport.statusCode = 0;
    transport.statusText.clear();
    if (body != nullptr) SetHttpHeader(transport.headers, "Content-Length", settings::UInt64ToString(length));
    std::string head = BuildHttpRequestHead(body != nullptr, path, transport.headers);
    DwSocket& socket = *transport.socket;
    if (!socket.Send(head.data(), head.size())) return false;
    if (body != nullptr && !socket.Send(body, length)) return false;
    // Nothing more can be sent on this connection, so another request needs a new Connect.
    shutdown(socket.Handle(), SD_SEND);

    SocketByteSource source(socket);
    HttpStatusLine status;
    bool complete = ReadHttpResponseHead(source, status, transport.headers);
    // The status is stored even when the headers after it fail, so StatusCode can be set although
    // the request returned false.
    transport.statusCode = status.code;
    transport.statusText = std::move(status.text);
    return complete;
}

bool HttpClient::Read(void* buffer, std::uint64_t length, std::uint64_t* count) {
    if (transport_->socket == nullptr) return false;
    return transport_->socket->Receive(buffer, length, count);
}

std::int32_t HttpClient::StatusCode() const { return transport_->statusCode; }

std::string HttpClient::StatusText() const { return transport_->statusText; }

bool HttpClient::GetToString(const std::string& path, std::string& out) {
    if (!Get(path)) return false;
    std::optional<std::uint64_t> remaining = transport_->ContentLength();
    char buffer[4096];
    for (;;) {
        std::uint64_t wanted = sizeof buffer - 1;
        // Never asks for more than is left: with 5000 bytes announced and 4095 received, the next
        // read asks for 905. At zero the loop ends without touching the connection again.
        if (remaining) wanted = std::min(wanted, *remaining);
        if (wanted == 0) return true;
        std::uint64_t count = 0;
        if (!Read(buffer, wanted, &count)) return false;
        if (count == 0) return true;
        // The body is added to what the caller's string already holds.
        out.append(buffer, count);
        if (remaining) *remaining -= count;
    }
}

}  // namespace device
