// The HTTP/1.0 client of the device connections: one GET or POST per
// connection, plain or TLS. After sending the request it closes its
// sending side, reads the status line and the headers into the header
// map, and hands the body out through Read, GetToString or a response
// stream. No keep-alive, redirects, chunked bodies or retries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/http/http_transport.h"
#include "device/net/tcp_connect.h"

namespace device {

class HttpClient {
public:
    HttpClient();
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Connects (dropping an earlier connection) and sets the "Host" header:
    // the host, in brackets for an IPv6 connection to a host text with ":",
    // and ":" and the port for TLS or a port other than 80. Headers set
    // before stay. The whole exchange, the body included, has the connect
    // time-out and one send and one receive time-out: a device that answers
    // too slowly fails it as one that does not answer (none when the send
    // and receive time-out is 0).
    virtual bool Connect(const std::string& host, std::uint16_t port, bool useTls, std::uint64_t connectTimeoutMs,
                         std::uint64_t ioTimeoutMs);
    virtual void SetHeader(const std::string& name, const std::string& value);
    // True when the map holds the name; the value is copied when asked for.
    virtual bool GetHeader(const std::string& name, std::string* value) const;
    virtual bool Get(const std::string& path);
    // A given body must not be empty.
    virtual bool Post(const std::string& path, const void* body, std::uint64_t length);
    // Raw body bytes from the connection; false without one.
    virtual bool Read(void* buffer, std::uint64_t length, std::uint64_t* count);
    virtual std::int32_t StatusCode() const;
    virtual std::string StatusText() const;
    // Get, then the whole body (at most the announced Content-Length).
    virtual bool GetToString(const std::string& path, std::string& out);

    std::string GetHeaderValue(const std::string& name) const;

    // What the next Connect uses besides its arguments.
    void SetConnectOptions(ConnectOptions options) { options_ = std::move(options); }

protected:
    HttpTransport& Transport() noexcept { return *transport_; }

private:
    bool Request(const std::string& path, const void* body, std::uint64_t length);

    std::shared_ptr<HttpTransport> transport_;
    ConnectOptions options_;
};

}  // namespace device
