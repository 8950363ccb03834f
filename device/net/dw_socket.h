// The TCP sockets of the device connections: IPv4 and IPv6, blocking with
// send and receive time-outs once connected, optionally with TLS. Every
// socket object, with or without a handle, holds one network-library
// reference for its lifetime.
#pragma once

#include <cstdint>
#include <memory>

#include "device/net/tls_channel.h"
#include "winapi/winsock.h"

namespace device {

class SocketAddressRecord;

class DwSocket {
public:
    // The kind of every TCP socket.
    static constexpr std::int32_t kTcpKind = 2;

    class UdpSocketParams;
    class TcpSocketParams;
    class ConstantTcpSocketParams;

    // Closes the connection: TLS shut down when it is up, else both
    // directions; then the handle is closed.
    virtual ~DwSocket();
    DwSocket(const DwSocket&) = delete;
    DwSocket& operator=(const DwSocket&) = delete;

    virtual const SOCKADDR* Address() const = 0;
    virtual SOCKADDR* Address() = 0;
    virtual int AddressLength() const = 0;
    virtual std::int32_t Kind() const { return kind_; }

    SOCKET Handle() const noexcept { return handle_; }
    bool HasHandle() const noexcept { return handle_ != INVALID_SOCKET; }

    // Writes the whole buffer (through TLS when it is up). False for an
    // empty or oversized buffer (0x7FFFFFFF bytes or more) or a socket
    // without a connection, and on any failure.
    bool Send(const void* buffer, std::uint64_t length);
    // Reads until the buffer is full (true), the peer closes (true, partly
    // filled) or a read fails or times out (false). Every byte read is
    // added to `counter` when one is given.
    bool Receive(void* buffer, std::uint64_t length, std::uint64_t* counter);

    // Sets both time-outs (milliseconds, 0 for none).
    bool SetIoTimeout(std::uint64_t milliseconds);
    std::uint64_t IoTimeoutMs() const noexcept { return ioTimeoutMs_; }
    // A tick count (GetTickCount64) after which every send and receive
    // fails with WSAETIMEDOUT, as one whose own time-out ran out; before it,
    // each one waits at most what is left. 0 for none.
    void SetDeadline(std::uint64_t tickMs) noexcept { deadlineTickMs_ = tickMs; }
    // Switches between blocking and non-blocking mode.
    bool SetNonBlocking(bool nonBlocking);

    bool HasUsableTls() const noexcept { return tls_ != nullptr && tls_->Usable(); }
    void AttachTls(std::shared_ptr<TlsChannel> channel) noexcept { tls_ = std::move(channel); }
    void DetachTls() noexcept { tls_.reset(); }

protected:
    // Takes the network-library reference, then opens a stream socket of
    // the family (none for AF_UNSPEC).
    DwSocket(int family, std::int32_t kind);

private:
    bool CanTransfer(const void* buffer, std::uint64_t length) const;
    // False once the deadline has passed; else the socket's time-outs are
    // cut to what is left of it where that is shorter.
    bool KeepDeadline();
    bool ApplySocketTimeouts(std::uint64_t milliseconds);

    SOCKET handle_;
    std::int32_t kind_;
    std::shared_ptr<TlsChannel> tls_;
    std::uint64_t ioTimeoutMs_ = 0;
    std::uint64_t appliedTimeoutMs_ = 0;
    std::uint64_t deadlineTickMs_ = 0;
};

using SharedSocket = std::shared_ptr<DwSocket>;

class DwSocket4 final : public DwSocket {
public:
    // With an address of 16 bytes: a new IPv4 stream socket on a copy of the
    // address, its port replaced when `port` is not 0. Otherwise, or when
    // the socket cannot be made, a socket without handle and a zero address.
    static std::shared_ptr<DwSocket4> Create(std::uint64_t addressLength, const void* address, std::uint16_t port);

    const SOCKADDR* Address() const override { return reinterpret_cast<const SOCKADDR*>(&address_); }
    SOCKADDR* Address() override { return reinterpret_cast<SOCKADDR*>(&address_); }
    int AddressLength() const override { return sizeof(SOCKADDR_IN); }

private:
    explicit DwSocket4(bool withHandle);
    SOCKADDR_IN address_{};
};

class DwSocket6 final : public DwSocket {
public:
    // As DwSocket4::Create for an IPv6 address of 28 bytes.
    static std::shared_ptr<DwSocket6> Create(std::uint64_t addressLength, const void* address, std::uint16_t port);

    const SOCKADDR* Address() const override { return reinterpret_cast<const SOCKADDR*>(&address_); }
    SOCKADDR* Address() override { return reinterpret_cast<SOCKADDR*>(&address_); }
    int AddressLength() const override { return sizeof(SOCKADDR_IN6); }

private:
    explicit DwSocket6(bool withHandle);
    SOCKADDR_IN6 address_{};
};

}  // namespace device
