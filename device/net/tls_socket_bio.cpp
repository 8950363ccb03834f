/*
 * Lets OpenSSL send and receive through a Windows Sockets handle. NewSocketBio makes a BIO from a
 * method table shared by the whole process and attaches a SocketBioState; OpenSSL then calls the
 * functions in the table, which find the handle through that state. Freeing the BIO deletes the
 * state but leaves the handle open for its owner.
 */
#include "device/net/tls_socket_bio.h"

#include <openssl/bio.h>

#include <climits>

namespace device {
namespace {

struct SocketBioState {
    SOCKET handle;
    bool ended = false;  // the peer closed its side
};

SocketBioState* StateOf(BIO* bio) { return static_cast<SocketBioState*>(BIO_get_data(bio)); }

// Counting a time-out as a retry makes an expired receive appear as SSL_ERROR_WANT_READ, on which
// the handshake loop tries again while it has time left.
bool IsRetry(int error) { return error == WSAEWOULDBLOCK || error == WSAETIMEDOUT || error == WSAEINTR; }

int ClampLength(int length) { return length < 0 ? 0 : length; }

int WriteBytes(BIO* bio, const char* data, int length) {
    // Flags left from an earlier call would make a hard error look like a retry.
    BIO_clear_retry_flags(bio);
    int sent = send(StateOf(bio)->handle, data, ClampLength(length), 0);
    if (sent < 0 && IsRetry(WSAGetLastError())) BIO_set_retry_write(bio);
    return sent;
}

int ReadBytes(BIO* bio, char* data, int length) {
    BIO_clear_retry_flags(bio);
    int received = recv(StateOf(bio)->handle, data, ClampLength(length), 0);
    // Kept so that Control can answer BIO_CTRL_EOF, by which OpenSSL tells a closed connection
    // from other failures.
    if (received == 0) StateOf(bio)->ended = true;
    if (received < 0 && IsRetry(WSAGetLastError())) BIO_set_retry_read(bio);
    return received;
}

long Control(BIO* bio, int command, long, void*) {
    switch (command) {
    // Nothing is buffered here, so a flush has no work, but it must report success: OpenSSL
    // flushes during the handshake and takes 0 as a failure.
    case BIO_CTRL_FLUSH: return 1;
    case BIO_CTRL_EOF: return StateOf(bio)->ended ? 1 : 0;
    default: return 0;
    }
}

int Create(BIO* bio) {
    BIO_set_data(bio, nullptr);
    // Stays uninitialised until NewSocketBio has attached the state, as the callbacks use it
    // without a null check.
    BIO_set_init(bio, 0);
    return 1;
}

int Destroy(BIO* bio) {
    if (bio == nullptr) return 0;
    delete StateOf(bio);
    BIO_set_data(bio, nullptr);
    BIO_set_init(bio, 0);
    return 1;
}

BIO_METHOD* MakeMethod() {
    BIO_METHOD* method = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "winsock");
    if (method == nullptr) return nullptr;
    BIO_meth_set_write(method, WriteBytes);
    BIO_meth_set_read(method, ReadBytes);
    BIO_meth_set_ctrl(method, Control);
    BIO_meth_set_create(method, Create);
    BIO_meth_set_destroy(method, Destroy);
    return method;
}

// Made once and kept for the process: BIOs made from it may live as long.
BIO_METHOD* SocketBioMethod() {
    // A failed attempt is kept too: if the table cannot be made the first time, each later
    // NewSocketBio returns null.
    static BIO_METHOD* const method = MakeMethod();
    return method;
}

}  // namespace

bio_st* NewSocketBio(SOCKET handle) {
    BIO_METHOD* method = SocketBioMethod();
    if (method == nullptr) return nullptr;
    BIO* bio = BIO_new(method);
    if (bio == nullptr) return nullptr;
    // The BIO owns this state from here on, and Destroy deletes it.
    BIO_set_data(bio, new SocketBioState{handle});
    BIO_set_init(bio, 1);
    return bio;
}

}  // namespace device
