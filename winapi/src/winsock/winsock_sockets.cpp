// Socket life, connection, transfer and options.
#include <cstring>

#include "winsock_internal.h"

using winsock_internal::Descriptor;
using winsock_internal::Fail;
using winsock_internal::FailFromErrno;
using winsock_internal::Started;

namespace {

// The descriptor of a usable handle, or -1 with the last error set.
int CheckedDescriptor(SOCKET s) {
    // Start-up is tested before the handle, so WSANOTINITIALISED wins over WSAENOTSOCK. Both
    // failures have set the last error by the time -1 is returned, and callers just return
    // SOCKET_ERROR.
    if (!Started()) return -1;
    int fd = Descriptor(s);
    if (fd < 0) Fail(WSAENOTSOCK);
    return fd;
}

// AF_UNSPEC becomes kOther here, unlike in the look-up hints, because a socket must be opened with
// a definite family.
winsock_native::Family NeutralFamily(int af) {
    switch (af) {
    case AF_INET: return winsock_native::Family::kInet;
    case AF_INET6: return winsock_native::Family::kInet6;
    default: return winsock_native::Family::kOther;
    }
}

// SOCK_RAW and 0 also end up as kOther, so socket() refuses them.
winsock_native::SocketType NeutralType(int type) {
    switch (type) {
    case SOCK_STREAM: return winsock_native::SocketType::kStream;
    case SOCK_DGRAM: return winsock_native::SocketType::kDatagram;
    default: return winsock_native::SocketType::kOther;
    }
}

// A result of 0 passes through as success; for recv on a stream it means the peer has closed its
// side. The cast to int loses nothing, as the requested length was an int. The time-out is tested
// before errno because EAGAIN alone would become WSAEWOULDBLOCK, which tells a caller with a
// blocking socket the wrong thing.
int TransferResult(long result, int error, bool timedOut) {
    if (result >= 0) return static_cast<int>(result);
    return timedOut ? Fail(WSAETIMEDOUT) : FailFromErrno(error);
}

// Extra bytes after the first DWORD are ignored. The copy avoids reading a DWORD through a char
// pointer that may not be aligned for it.
bool ReadDword(const char* value, int length, DWORD& out) {
    if (value == nullptr || length < static_cast<int>(sizeof(DWORD))) return false;
    std::memcpy(&out, value, sizeof out);
    return true;
}

}  // namespace

SOCKET socket(int af, int type, int protocol) {
    if (!Started()) return INVALID_SOCKET;
    winsock_native::Family family = NeutralFamily(af);
    if (family == winsock_native::Family::kOther) {
        // Called for its effect on the last error; its SOCKET_ERROR result is dropped because this
        // function reports failure as INVALID_SOCKET.
        Fail(WSAEAFNOSUPPORT);
        return INVALID_SOCKET;
    }
    winsock_native::SocketType socketType = NeutralType(type);
    if (socketType == winsock_native::SocketType::kOther) {
        Fail(WSAESOCKTNOSUPPORT);
        return INVALID_SOCKET;
    }
    int error = 0;
    int fd = winsock_native::OpenSocket(family, socketType, protocol, error);
    if (fd < 0) {
        FailFromErrno(error);
        return INVALID_SOCKET;
    }
    // The descriptor number itself is the handle, with no table in between; Descriptor reverses
    // this cast.
    return static_cast<SOCKET>(fd);
}

int closesocket(SOCKET s) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    int error = 0;
    // The last error is written on failure and left as it was on success.
    return winsock_native::CloseSocket(fd, error) == 0 ? 0 : FailFromErrno(error);
}

int shutdown(SOCKET s, int how) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    winsock_native::ShutdownDirection direction;
    switch (how) {
    case SD_RECEIVE: direction = winsock_native::ShutdownDirection::kReceive; break;
    case SD_SEND: direction = winsock_native::ShutdownDirection::kSend; break;
    case SD_BOTH: direction = winsock_native::ShutdownDirection::kBoth; break;
    // Refused before the native call, so direction has a value whenever it is used.
    default: return Fail(WSAEINVAL);
    }
    int error = 0;
    return winsock_native::ShutdownSocket(fd, direction, error) == 0 ? 0 : FailFromErrno(error);
}

// On a non-blocking socket a connection still in progress returns SOCKET_ERROR with
// WSAEWOULDBLOCK; the caller then polls for the outcome.
int connect(SOCKET s, const SOCKADDR* name, int nameLength) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    if (name == nullptr) return Fail(WSAEFAULT);
    winsock_native::Address address;
    if (!winsock_internal::ToNeutralAddress(name, nameLength, address)) {
        // A length below 16 is WSAEFAULT. An unknown family, or AF_INET6 with a length of 20, is
        // WSAEAFNOSUPPORT.
        return Fail(nameLength < static_cast<int>(sizeof(SOCKADDR_IN)) ? WSAEFAULT : WSAEAFNOSUPPORT);
    }
    int error = 0;
    return winsock_native::ConnectSocket(fd, address, error) == 0 ? 0 : FailFromErrno(error);
}

// The result may be smaller than length, so a caller with more to send must continue from the
// returned count.
int send(SOCKET s, const char* buffer, int length, int flags) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    // A null buffer is allowed with length 0. Negative lengths must stop here, as the later cast
    // to size_t would turn -1 into a huge count.
    if (length < 0 || (buffer == nullptr && length > 0)) return Fail(WSAEFAULT);
    // Flags are refused instead of ignored, so a caller does not mistake an unsupported request
    // for one that was honoured.
    if (flags != 0) return Fail(WSAEOPNOTSUPP);
    int error = 0;
    bool timedOut = false;
    long sent = winsock_native::SendBytes(fd, buffer, static_cast<std::size_t>(length), error, timedOut);
    return TransferResult(sent, error, timedOut);
}

int recv(SOCKET s, char* buffer, int length, int flags) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    if (length < 0 || (buffer == nullptr && length > 0)) return Fail(WSAEFAULT);
    // This covers MSG_PEEK as well: dropping the flag silently would consume data the caller meant
    // to leave queued.
    if (flags != 0) return Fail(WSAEOPNOTSUPP);
    int error = 0;
    bool timedOut = false;
    long received = winsock_native::ReceiveBytes(fd, buffer, static_cast<std::size_t>(length), error, timedOut);
    return TransferResult(received, error, timedOut);
}

// Handles options at the SOL_SOCKET level; protocol-level ones, such as those for TCP, get
// WSAENOPROTOOPT. Each accepted case reads a DWORD and leaves its outcome in result for the shared
// return.
int setsockopt(SOCKET s, int level, int optionName, const char* optionValue, int optionLength) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    if (level != SOL_SOCKET) return Fail(WSAENOPROTOOPT);
    DWORD value = 0;
    int error = 0;
    int result;
    switch (optionName) {
    case SO_RCVTIMEO:
    case SO_SNDTIMEO: {
        if (!ReadDword(optionValue, optionLength, value)) return Fail(WSAEFAULT);
        auto option =
            optionName == SO_RCVTIMEO ? winsock_native::TimeoutOption::kReceive : winsock_native::TimeoutOption::kSend;
        // The value is passed on in milliseconds, the unit Windows callers use for these options.
        result = winsock_native::SetTimeout(fd, option, value, error);
        break;
    }
    case SO_REUSEADDR:
    case SO_KEEPALIVE: {
        if (!ReadDword(optionValue, optionLength, value)) return Fail(WSAEFAULT);
        auto option = optionName == SO_REUSEADDR ? winsock_native::FlagOption::kReuseAddress
                                                 : winsock_native::FlagOption::kKeepAlive;
        // Any non-zero DWORD turns the option on, not just 1.
        result = winsock_native::SetFlag(fd, option, value != 0, error);
        break;
    }
    default: return Fail(WSAENOPROTOOPT);
    }
    return result == 0 ? 0 : FailFromErrno(error);
}

// SO_ERROR is the one option that can be read, typically to learn how a non-blocking connect
// ended.
int getsockopt(SOCKET s, int level, int optionName, char* optionValue, int* optionLength) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    if (level != SOL_SOCKET || optionName != SO_ERROR) return Fail(WSAENOPROTOOPT);
    // optionLength is read as the buffer's capacity here and overwritten with the bytes stored on
    // success.
    if (optionValue == nullptr || optionLength == nullptr || *optionLength < static_cast<int>(sizeof(int))) {
        return Fail(WSAEFAULT);
    }
    int pending = 0;
    int error = 0;
    if (winsock_native::PendingError(fd, pending, error) != 0) return FailFromErrno(error);
    // Zero is kept apart because the errno table turns unlisted values, 0 included, into
    // WSAEINVAL, and a healthy socket would look broken. A pending ECONNREFUSED is stored as
    // WSAECONNREFUSED.
    int translated = pending == 0 ? 0 : winsock_internal::WsaErrorFromErrno(pending);
    std::memcpy(optionValue, &translated, sizeof translated);
    *optionLength = sizeof translated;
    return 0;
}

// The argument's direction depends on the command: FIONBIO reads it, with non-zero selecting
// non-blocking mode, and FIONREAD writes the number of waiting bytes to it.
int ioctlsocket(SOCKET s, LONG command, ULONG* argument) {
    int fd = CheckedDescriptor(s);
    if (fd < 0) return SOCKET_ERROR;
    if (argument == nullptr) return Fail(WSAEFAULT);
    int error = 0;
    if (command == FIONBIO) {
        return winsock_native::SetNonBlocking(fd, *argument != 0, error) == 0 ? 0 : FailFromErrno(error);
    }
    if (command == FIONREAD) {
        std::uint32_t count = 0;
        // On failure the caller's argument keeps its old value.
        if (winsock_native::BytesAvailable(fd, count, error) != 0) return FailFromErrno(error);
        *argument = count;
        return 0;
    }
    return Fail(WSAEINVAL);
}
