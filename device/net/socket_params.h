// What the connect walk asks about each address it tries.
#pragma once

#include <cstdint>
#include <string>

#include "device/net/dw_socket.h"
#include "device/net/socket_address.h"
#include "device/net/tls_peer.h"

namespace device {

// The connect walk passes in the address it is about to try, so an implementation can answer
// differently for each one.
class DwSocket::UdpSocketParams {
public:
    virtual ~UdpSocketParams() = default;
    // False skips the address before a socket is made for it.
    virtual bool AcceptAddress(const SocketAddressRecord&) const { return true; }
    virtual std::uint16_t Port(const SocketAddressRecord& address) const = 0;
};

class DwSocket::TcpSocketParams : public DwSocket::UdpSocketParams {
public:
    virtual bool UseTls(const SocketAddressRecord& address) const = 0;
    // Used twice. The longest value among the addresses tried limits the shared wait for connects,
    // and the winner's own value then limits its TLS handshake: with 3000 and 5000 the wait lasts
    // up to 5000, and a winner that answered 3000 gets 3000 more for TLS.
    virtual std::uint64_t ConnectTimeoutMs(const SocketAddressRecord& address) const = 0;
    // Set on the socket before its connect starts. The TLS handshake shortens it for a while and
    // then puts it back.
    virtual std::uint64_t IoTimeoutMs(const SocketAddressRecord& address) const = 0;
    // The identity the TLS peer must prove.
    virtual const TlsPeer& Peer(const SocketAddressRecord& address) const = 0;
};

// The same answers for every address.
class DwSocket::ConstantTcpSocketParams final : public DwSocket::TcpSocketParams {
public:
    ConstantTcpSocketParams(std::uint16_t port, bool useTls, std::uint64_t connectTimeoutMs, std::uint64_t ioTimeoutMs,
                            TlsPeer peer)
        : port_(port),
          useTls_(useTls),
          connectTimeoutMs_(connectTimeoutMs),
          ioTimeoutMs_(ioTimeoutMs),
          peer_(std::move(peer)) {}

    std::uint16_t Port(const SocketAddressRecord&) const override { return port_; }
    bool UseTls(const SocketAddressRecord&) const override { return useTls_; }
    std::uint64_t ConnectTimeoutMs(const SocketAddressRecord&) const override { return connectTimeoutMs_; }
    std::uint64_t IoTimeoutMs(const SocketAddressRecord&) const override { return ioTimeoutMs_; }
    // Hands out a reference to the member, so this object must outlive its use.
    const TlsPeer& Peer(const SocketAddressRecord&) const override { return peer_; }

private:
    std::uint16_t port_;
    bool useTls_;
    std::uint64_t connectTimeoutMs_;
    std::uint64_t ioTimeoutMs_;
    TlsPeer peer_;
};

}  // namespace device
