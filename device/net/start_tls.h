// The TLS client handshake on a connected socket.
#pragma once

#include <cstdint>

#include "device/net/dw_socket.h"
#include "device/net/tls_peer.h"

namespace device {

// Runs the handshake, verifying the peer, within `timeLimitMs`. False for a
// socket without handle or one that already has TLS (nothing changes), and
// when the handshake or the verification fails: the TLS state is then
// dropped and the plain connection stays open until the socket is released.
bool StartTls(DwSocket& socket, std::uint64_t timeLimitMs, const TlsPeer& peer);

}  // namespace device
