// Client TCP connections to the device: every resolved address is tried at
// once, the first to connect within the connect time-out wins, and TLS is
// started on it when asked.
#pragma once

#include <cstdint>
#include <string>

#include "device/net/address_info_list.h"
#include "device/net/dw_socket.h"
#include "device/net/socket_params.h"

namespace device {

// What a connection takes from its surroundings besides the address.
struct ConnectOptions {
    std::string trustFile;                      // see TlsPeer
    const AddressResolver* resolver = nullptr;  // the system's when null
};

// `host` is a name or a numeric address (IPv6 without brackets). Empty when
// no address connects, or when TLS was asked for and fails.
SharedSocket ConnectTcp(const std::string& host, std::uint16_t port, bool useTls, std::uint64_t connectTimeoutMs,
                        std::uint64_t ioTimeoutMs, const ConnectOptions& options = {});

SharedSocket ConnectToHost(const std::string& host, const DwSocket::TcpSocketParams& params,
                           const AddressResolver* resolver);

SharedSocket ConnectToAddresses(const SharedAddressInfoList& list, const DwSocket::TcpSocketParams& params);

}  // namespace device
