/*
 * Translates between the neutral address and the POSIX socket address structures, in both
 * directions. The native calls convert an outgoing address before handing it to the system and
 * convert the system's answers back. Ports stay in network byte order throughout, so neither
 * direction swaps bytes.
 */
#include "native_address.h"

#include <netinet/in.h>

#include <cstring>

namespace winsock_native {

// The failure value is negative because AF_UNSPEC is 0 and a valid answer.
int PosixFamily(Family family) {
    switch (family) {
    case Family::kInet: return AF_INET;
    case Family::kInet6: return AF_INET6;
    case Family::kUnspecified: return AF_UNSPEC;
    case Family::kOther: break;
    }
    return -1;
}

bool ToPosixAddress(const Address& address, sockaddr_storage& storage, socklen_t& length) {
    // Clears the padding and the fields not set below. When the family is refused, the storage is
    // left zeroed and `length` unchanged.
    std::memset(&storage, 0, sizeof storage);
    if (address.family == Family::kInet) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = address.portNetworkOrder;
        std::memcpy(&in->sin_addr, address.bytes, 4);
        length = sizeof(sockaddr_in);
        return true;
    }
    if (address.family == Family::kInet6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = address.portNetworkOrder;
        in6->sin6_flowinfo = address.flowInfo;
        std::memcpy(&in6->sin6_addr, address.bytes, 16);
        in6->sin6_scope_id = address.scopeId;
        length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

Address FromPosixAddress(const sockaddr* address, socklen_t length) {
    Address result;
    if (address == nullptr) return result;
    // The length is checked before the larger structure is read, so a truncated IPv4 or IPv6
    // address comes out as kOther. A null address returns the default-constructed result.
    if (address->sa_family == AF_INET && length >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(address);
        result.family = Family::kInet;
        result.portNetworkOrder = in->sin_port;
        std::memcpy(result.bytes, &in->sin_addr, 4);
    } else if (address->sa_family == AF_INET6 && length >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        result.family = Family::kInet6;
        result.portNetworkOrder = in6->sin6_port;
        result.flowInfo = in6->sin6_flowinfo;
        std::memcpy(result.bytes, &in6->sin6_addr, 16);
        result.scopeId = in6->sin6_scope_id;
    } else {
        result.family = Family::kOther;
    }
    return result;
}

}  // namespace winsock_native
