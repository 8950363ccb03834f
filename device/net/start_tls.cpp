#include "device/net/start_tls.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>

#include "device/net/tls_socket_bio.h"
#include "settings/util/stopwatch.h"

namespace device {
namespace {

bool IsAddressLiteral(const std::string& host) {
    ASN1_OCTET_STRING* address = a2i_IPADDRESS(host.c_str());
    if (address == nullptr) return false;
    ASN1_OCTET_STRING_free(address);
    return true;
}

// The peer's certificate must chain to the system's trust store or to the
// trust file.
SSL_CTX* NewVerifyingContext(const TlsPeer& peer) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (context == nullptr) return nullptr;
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_default_verify_paths(context);
    if (!peer.trustFile.empty()) SSL_CTX_load_verify_locations(context, peer.trustFile.c_str(), nullptr);
    // An HTTP/1.0 body may end with the connection, without a TLS close.
    SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    return context;
}

// The certificate must be issued for the host; a name also goes out as SNI.
bool RequireHost(SSL* connection, const TlsPeer& peer) {
    if (peer.hostName.empty()) return false;
    if (IsAddressLiteral(peer.hostName)) {
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), peer.hostName.c_str()) == 1;
    }
    return SSL_set1_host(connection, peer.hostName.c_str()) == 1 &&
           SSL_set_tlsext_host_name(connection, peer.hostName.c_str()) == 1;
}

// The handshake waits in the socket's own receive time-out; each wait is
// cut to the time still left, so the whole handshake keeps the limit.
int Handshake(DwSocket& socket, SSL* connection, std::uint64_t timeLimitMs) {
    const std::uint64_t ioTimeoutMs = socket.IoTimeoutMs();
    settings::Stopwatch stopwatch;
    stopwatch.Start();
    int result;
    for (;;) {
        std::uint64_t elapsed = stopwatch.ElapsedMilliseconds();
        std::uint64_t left = elapsed < timeLimitMs ? timeLimitMs - elapsed : 1;
        socket.SetIoTimeout(ioTimeoutMs != 0 ? std::min(ioTimeoutMs, left) : left);
        result = SSL_connect(connection);
        if (result > 0 || SSL_get_error(connection, result) != SSL_ERROR_WANT_READ) break;
        if (stopwatch.ElapsedMilliseconds() >= timeLimitMs) break;
    }
    socket.SetIoTimeout(ioTimeoutMs);
    return result;
}

}  // namespace

bool StartTls(DwSocket& socket, std::uint64_t timeLimitMs, const TlsPeer& peer) {
    if (!socket.HasHandle() || socket.HasUsableTls()) return false;
    SSL_CTX* context = NewVerifyingContext(peer);
    SSL* connection = context != nullptr ? SSL_new(context) : nullptr;
    BIO* bio = connection != nullptr ? NewSocketBio(socket.Handle()) : nullptr;
    if (bio == nullptr) {
        if (connection != nullptr) SSL_free(connection);
        if (context != nullptr) SSL_CTX_free(context);
        ERR_clear_error();
        return false;
    }
    SSL_set_bio(connection, bio, bio);
    socket.AttachTls(std::make_shared<TlsChannel>(connection, context));
    if (!RequireHost(connection, peer) || Handshake(socket, connection, timeLimitMs) <= 0) {
        socket.DetachTls();
        return false;
    }
    return true;
}

}  // namespace device
