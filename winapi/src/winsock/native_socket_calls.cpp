// Socket life, connection, transfer and options over the POSIX calls.
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "native_address.h"
#include "native_sockets.h"

namespace winsock_native {
namespace {

// Must directly follow the failed call, before anything else changes errno. The result is the -1
// that the callers return.
int Fail(int& error) {
    error = errno;
    return -1;
}

// Only stream and datagram sockets can be opened; other types give -1, which OpenSocket reports as
// ESOCKTNOSUPPORT.
int PosixType(SocketType type) {
    switch (type) {
    case SocketType::kStream: return SOCK_STREAM;
    case SocketType::kDatagram: return SOCK_DGRAM;
    default: return -1;
    }
}

// If the flags can't be read, the socket counts as blocking.
bool IsNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && (flags & O_NONBLOCK) != 0;
}

// A blocking socket whose time-out ran out reports EAGAIN like a
// non-blocking one that has nothing yet; Windows tells them apart.
void NoteTimeout(int fd, int error, bool& timedOut) {
    timedOut = (error == EAGAIN || error == EWOULDBLOCK) && !IsNonBlocking(fd);
}

}  // namespace

int OpenSocket(Family family, SocketType type, int protocol, int& error) {
    int posixFamily = PosixFamily(family);
    int posixType = PosixType(type);
    // Covers both the -1 of an unknown family and AF_UNSPEC, which names no family to open a
    // socket in.
    if (posixFamily != AF_INET && posixFamily != AF_INET6) {
        error = EAFNOSUPPORT;
        return -1;
    }
    if (posixType < 0) {
        error = ESOCKTNOSUPPORT;
        return -1;
    }
    // Setting close-on-exec in the same call leaves no moment in which a program started by
    // another thread could inherit the socket.
    int fd = ::socket(posixFamily, posixType | SOCK_CLOEXEC, protocol);
    return fd < 0 ? Fail(error) : fd;
}

// A failed close is not repeated: on Linux the descriptor is already released after EINTR, and its
// number may belong to another socket by then.
int CloseSocket(int fd, int& error) { return ::close(fd) == 0 ? 0 : Fail(error); }

int ShutdownSocket(int fd, ShutdownDirection direction, int& error) {
    int how = direction == ShutdownDirection::kReceive ? SHUT_RD
              : direction == ShutdownDirection::kSend  ? SHUT_WR
                                                       : SHUT_RDWR;
    return ::shutdown(fd, how) == 0 ? 0 : Fail(error);
}

// An interrupted connect is repeated only on a blocking socket. A non-blocking one returns at
// once, so a connection still under way comes back as -1 with EINPROGRESS.
int ConnectSocket(int fd, const Address& address, int& error) {
    sockaddr_storage storage;
    socklen_t length = 0;
    if (!ToPosixAddress(address, storage, length)) {
        error = EAFNOSUPPORT;
        return -1;
    }
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&storage), length);
    } while (result != 0 && errno == EINTR && !IsNonBlocking(fd));
    return result == 0 ? 0 : Fail(error);
}

// May send fewer bytes than asked; the caller has to send the rest. `timedOut` is only set along
// with a result of -1.
long SendBytes(int fd, const void* buffer, std::size_t length, int& error, bool& timedOut) {
    timedOut = false;
    ssize_t sent;
    do {
        // With MSG_NOSIGNAL a closed connection gives EPIPE instead of a SIGPIPE that would end
        // the process by default.
        sent = ::send(fd, buffer, length, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent >= 0) return static_cast<long>(sent);
    // Saves errno first, because NoteTimeout makes an fcntl call that may overwrite it.
    Fail(error);
    NoteTimeout(fd, error, timedOut);
    return -1;
}

long ReceiveBytes(int fd, void* buffer, std::size_t length, int& error, bool& timedOut) {
    timedOut = false;
    ssize_t received;
    do {
        received = ::recv(fd, buffer, length, 0);
    } while (received < 0 && errno == EINTR);
    // Zero is passed on as success; on a stream it means that the peer has finished sending.
    if (received >= 0) return static_cast<long>(received);
    Fail(error);
    NoteTimeout(fd, error, timedOut);
    return -1;
}

// Splits the time because tv_usec must stay below one million: 1500 ms becomes 1 s and 500000 µs.
// A time of 0 means no time-out.
int SetTimeout(int fd, TimeoutOption option, std::uint32_t milliseconds, int& error) {
    timeval value{};
    value.tv_sec = static_cast<time_t>(milliseconds / 1000);
    value.tv_usec = static_cast<suseconds_t>((milliseconds % 1000) * 1000);
    int name = option == TimeoutOption::kReceive ? SO_RCVTIMEO : SO_SNDTIMEO;
    return ::setsockopt(fd, SOL_SOCKET, name, &value, sizeof value) == 0 ? 0 : Fail(error);
}

int SetFlag(int fd, FlagOption option, bool on, int& error) {
    int value = on ? 1 : 0;
    int name = option == FlagOption::kReuseAddress ? SO_REUSEADDR : SO_KEEPALIVE;
    return ::setsockopt(fd, SOL_SOCKET, name, &value, sizeof value) == 0 ? 0 : Fail(error);
}

// The result tells whether the query worked; the socket's own error goes to `pending`, with 0 for
// none. Reading SO_ERROR also clears it, so a second call no longer sees it.
int PendingError(int fd, int& pending, int& error) {
    socklen_t length = sizeof pending;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 ? 0 : Fail(error);
}

int SetNonBlocking(int fd, bool on, int& error) {
    int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1) return Fail(error);
    // Changes one bit of the flags just read, since F_SETFL replaces the whole set.
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return ::fcntl(fd, F_SETFL, flags) == 0 ? 0 : Fail(error);
}

// On failure `count` is left as it was.
int BytesAvailable(int fd, std::uint32_t& count, int& error) {
    int available = 0;
    if (::ioctl(fd, FIONREAD, &available) != 0) return Fail(error);
    count = available < 0 ? 0 : static_cast<std::uint32_t>(available);
    return 0;
}

}  // namespace winsock_native
