/*
 * Opens TCP sockets, moves data through them and closes them. Create opens a handle only for an
 * address of the right length and copies that address into the object. Send and Receive run the
 * same loop: check the deadline, hand a chunk to TLS or to the plain socket, and advance by what
 * was moved. Because KeepDeadline runs before each pass, a transfer in many small pieces cannot
 * renew its full time-out each time.
 */
#include "device/net/dw_socket.h"

#include <algorithm>
#include <cstring>

#include "device/net/network_libraries.h"
#include "device/net/socket_error.h"
#include "winapi/kernel.h"

namespace device {
namespace {

constexpr std::uint64_t kTransferLimit = 0x7FFFFFFF;

// The reference comes first, so that the sockets layer is up.
SOCKET AcquireAndOpen(int family) {
    AcquireNetworkLibraries();
    return family != AF_UNSPEC ? socket(family, SOCK_STREAM, 0) : INVALID_SOCKET;
}

int ChunkLength(std::uint64_t remaining) {
    return static_cast<int>(std::min<std::uint64_t>(remaining, kTransferLimit));
}

}  // namespace

DwSocket::DwSocket(int family, std::int32_t kind) : handle_(AcquireAndOpen(family)), kind_(kind) {}

DwSocket::~DwSocket() {
    // The TLS channel is let go while the handle is still open, and the library reference is given
    // back last, because closesocket needs Windows Sockets to be running.
    if (HasUsableTls()) {
        tls_.reset();
    } else if (HasHandle()) {
        shutdown(handle_, SD_BOTH);
    }
    if (HasHandle()) closesocket(handle_);
    ReleaseNetworkLibraries();
}

// A length of 0 passes here: Send refuses it itself, while Receive answers true without reading.
bool DwSocket::CanTransfer(const void* buffer, std::uint64_t length) const {
    return HasHandle() && Address() != nullptr && AddressLength() != 0 && buffer != nullptr && length < kTransferLimit;
}

bool DwSocket::Send(const void* buffer, std::uint64_t length) {
    if (length == 0 || !CanTransfer(buffer, length)) return false;
    const char* next = static_cast<const char*>(buffer);
    std::uint64_t remaining = length;
    while (remaining > 0) {
        if (!KeepDeadline()) return false;
        int chunk = ChunkLength(remaining);
        // Fewer bytes than offered may be taken: with 10 offered and 4 written, the next pass
        // sends the other 6.
        int written = HasUsableTls() ? tls_->Write(next, chunk) : send(handle_, next, chunk, 0);
        // A write without progress would repeat for ever.
        if (written <= 0) return false;
        next += written;
        remaining -= static_cast<std::uint64_t>(written);
    }
    return true;
}

bool DwSocket::Receive(void* buffer, std::uint64_t length, std::uint64_t* counter) {
    if (!CanTransfer(buffer, length)) return false;
    char* next = static_cast<char*>(buffer);
    std::uint64_t remaining = length;
    while (remaining > 0) {
        if (!KeepDeadline()) return false;
        int chunk = ChunkLength(remaining);
        int read = HasUsableTls() ? tls_->Read(next, chunk) : recv(handle_, next, chunk, 0);
        // The peer has closed. The result is the same as for a full buffer, so a caller needs the
        // counter to tell the two apart.
        if (read == 0) return true;
        if (read < 0) {
            if (LastSocketError() == SocketError::kMessageSize && counter != nullptr) *counter += remaining;
            return false;
        }
        if (counter != nullptr) *counter += static_cast<std::uint64_t>(read);
        next += read;
        remaining -= static_cast<std::uint64_t>(read);
    }
    return true;
}

bool DwSocket::SetIoTimeout(std::uint64_t milliseconds) {
    ioTimeoutMs_ = milliseconds;
    return ApplySocketTimeouts(milliseconds);
}

bool DwSocket::ApplySocketTimeouts(std::uint64_t milliseconds) {
    // Larger values are capped, not truncated: 0x100000000 would otherwise become 0, which means
    // no time-out.
    DWORD value = static_cast<DWORD>(std::min<std::uint64_t>(milliseconds, 0xFFFFFFFF));
    const char* option = reinterpret_cast<const char*>(&value);
    bool receive = setsockopt(handle_, SOL_SOCKET, SO_RCVTIMEO, option, sizeof value) == 0;
    bool send = setsockopt(handle_, SOL_SOCKET, SO_SNDTIMEO, option, sizeof value) == 0;
    appliedTimeoutMs_ = milliseconds;
    return receive && send;
}

bool DwSocket::KeepDeadline() {
    if (deadlineTickMs_ == 0) return true;
    const std::uint64_t now = GetTickCount64();
    if (now >= deadlineTickMs_) {
        WSASetLastError(WSAETIMEDOUT);
        return false;
    }
    // At least 1 here, as a passed deadline has already returned; 0 would switch the time-out off.
    const std::uint64_t left = deadlineTickMs_ - now;
    // The shorter limit wins, and an own time-out of 0 counts as endless: with 3000 ms left, 5000
    // or 0 becomes 3000, while 1000 stays.
    const bool ownTimeoutLonger = ioTimeoutMs_ == 0 || ioTimeoutMs_ > left;
    const std::uint64_t wanted = ownTimeoutLonger ? left : ioTimeoutMs_;
    // Saves the two setsockopt calls when the wanted value is already in force.
    if (wanted != appliedTimeoutMs_) ApplySocketTimeouts(wanted);
    return true;
}

bool DwSocket::SetNonBlocking(bool nonBlocking) {
    ULONG mode = nonBlocking ? 1 : 0;
    return ioctlsocket(handle_, FIONBIO, &mode) == 0;
}

DwSocket4::DwSocket4(bool withHandle) : DwSocket(withHandle ? AF_INET : AF_UNSPEC, kTcpKind) {}

std::shared_ptr<DwSocket4> DwSocket4::Create(std::uint64_t addressLength, const void* address, std::uint16_t port) {
    // An address that does not fit leads to AF_UNSPEC, so the object is still returned but has no
    // handle; callers test HasHandle, not the pointer.
    bool wanted = address != nullptr && addressLength == sizeof(SOCKADDR_IN);
    std::shared_ptr<DwSocket4> created(new DwSocket4(wanted));
    if (created->HasHandle()) {
        std::memcpy(&created->address_, address, sizeof created->address_);
        created->address_.sin_family = AF_INET;
        // The parameter is in host byte order, while the port copied with the address is already
        // in network order.
        if (port != 0) created->address_.sin_port = htons(port);
    }
    return created;
}

DwSocket6::DwSocket6(bool withHandle) : DwSocket(withHandle ? AF_INET6 : AF_UNSPEC, kTcpKind) {}

std::shared_ptr<DwSocket6> DwSocket6::Create(std::uint64_t addressLength, const void* address, std::uint16_t port) {
    bool wanted = address != nullptr && addressLength == sizeof(SOCKADDR_IN6);
    std::shared_ptr<DwSocket6> created(new DwSocket6(wanted));
    if (created->HasHandle()) {
        std::memcpy(&created->address_, address, sizeof created->address_);
        created->address_.sin6_family = AF_INET6;
        // As for IPv4, 0 keeps the port that came with the address.
        if (port != 0) created->address_.sin6_port = htons(port);
    }
    return created;
}

}  // namespace device
