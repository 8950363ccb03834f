// The TLS state of one socket: the OpenSSL connection object and its
// context. The last owner shuts the connection down and frees both.
#pragma once

struct ssl_st;
struct ssl_ctx_st;

namespace device {

class TlsChannel {
public:
    TlsChannel(ssl_st* connection, ssl_ctx_st* context) noexcept : connection_(connection), context_(context) {}
    ~TlsChannel();
    TlsChannel(const TlsChannel&) = delete;
    TlsChannel& operator=(const TlsChannel&) = delete;

    bool Usable() const noexcept { return connection_ != nullptr && context_ != nullptr; }
    ssl_st* Connection() const noexcept { return connection_; }

    // Bytes written; 0 when the write made no progress, negative on failure.
    int Write(const void* data, int length);
    // Bytes read; 0 when the peer closed, negative on failure or time-out.
    int Read(void* data, int length);

private:
    ssl_st* connection_;
    ssl_ctx_st* context_;
};

}  // namespace device
