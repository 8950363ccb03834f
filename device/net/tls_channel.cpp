/*
 * Carries plain reads and writes over an OpenSSL connection and reduces its outcomes to a byte
 * count, 0 when the peer has closed the TLS session, or -1. The destructor ends the session and
 * frees both objects.
 */
#include "device/net/tls_channel.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace device {

TlsChannel::~TlsChannel() {
    if (connection_ != nullptr) {
        // OpenSSL allows a shutdown only after a finished handshake, and a channel dropped because
        // its handshake failed also ends here.
        if (SSL_is_init_finished(connection_)) SSL_shutdown(connection_);
        // Also frees the BIO that was handed to the connection.
        SSL_free(connection_);
    }
    if (context_ != nullptr) SSL_CTX_free(context_);
    ERR_clear_error();
}

int TlsChannel::Write(const void* data, int length) {
    int written = SSL_write(connection_, data, length);
    if (written > 0) return written;
    return SSL_get_error(connection_, written) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

int TlsChannel::Read(void* data, int length) {
    int read = SSL_read(connection_, data, length);
    if (read > 0) return read;
    int error = SSL_get_error(connection_, read);
    // Must follow SSL_get_error, which looks at this queue. Entries left behind could distort the
    // result of a later call on the thread.
    ERR_clear_error();
    return error == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

}  // namespace device
