// The socket addresses of winsock_internal.h, to and from the native layer's neutral form.
#include <climits>
#include <cstring>

#include "winsock_internal.h"

namespace winsock_internal {

// Turns the socket handles and addresses that callers pass in into the values the native layer
// takes, and turns native addresses back into Windows structures. A handle is the descriptor
// number itself, so its conversion is a range check and a cast, with -1 for a number no int can
// hold. Ports and address bytes cross unchanged in both directions, already in network order.
int Descriptor(SOCKET s) {
    if (s == INVALID_SOCKET || s > static_cast<SOCKET>(INT_MAX)) return -1;
    return static_cast<int>(s);
}

// The output is reset before the checks, so a refused address leaves it kUnspecified. A length
// above the structure's size is accepted, as when a caller passes the size of a whole
// SOCKADDR_STORAGE.
bool ToNeutralAddress(const SOCKADDR* address, int length, winsock_native::Address& neutral) {
    neutral = {};
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET && length >= static_cast<int>(sizeof(SOCKADDR_IN))) {
        SOCKADDR_IN in;
        // Copied into a local because the caller's pointer need not be aligned for SOCKADDR_IN.
        std::memcpy(&in, address, sizeof in);
        neutral.family = winsock_native::Family::kInet;
        neutral.portNetworkOrder = in.sin_port;
        std::memcpy(neutral.bytes, in.sin_addr.S_un.Bytes, 4);
        return true;
    }
    if (address->sa_family == AF_INET6 && length >= static_cast<int>(sizeof(SOCKADDR_IN6))) {
        SOCKADDR_IN6 in6;
        std::memcpy(&in6, address, sizeof in6);
        neutral.family = winsock_native::Family::kInet6;
        neutral.portNetworkOrder = in6.sin6_port;
        neutral.flowInfo = in6.sin6_flowinfo;
        std::memcpy(neutral.bytes, in6.sin6_addr.u.Byte, 16);
        neutral.scopeId = in6.sin6_scope_id;
        return true;
    }
    return false;
}

// Zeroing the whole storage first leaves no stale bytes behind the shorter structures.
int FromNeutralAddress(const winsock_native::Address& neutral, SOCKADDR_STORAGE& storage) {
    std::memset(&storage, 0, sizeof storage);
    if (neutral.family == winsock_native::Family::kInet) {
        SOCKADDR_IN in{};
        in.sin_family = AF_INET;
        in.sin_port = neutral.portNetworkOrder;
        std::memcpy(in.sin_addr.S_un.Bytes, neutral.bytes, 4);
        std::memcpy(&storage, &in, sizeof in);
        return sizeof in;
    }
    if (neutral.family == winsock_native::Family::kInet6) {
        SOCKADDR_IN6 in6{};
        in6.sin6_family = AF_INET6;
        in6.sin6_port = neutral.portNetworkOrder;
        in6.sin6_flowinfo = neutral.flowInfo;
        std::memcpy(in6.sin6_addr.u.Byte, neutral.bytes, 16);
        in6.sin6_scope_id = neutral.scopeId;
        std::memcpy(&storage, &in6, sizeof in6);
        return sizeof in6;
    }
    return 0;
}

}  // namespace winsock_internal
