// htons, ntohs, htonl and ntohl of winsock.h.
#include <bit>

#include "winapi/winsock.h"

// Swaps bytes on little-endian hosts and returns values unchanged elsewhere; a swap undoes itself,
// so ntohs can reuse htons.
USHORT htons(USHORT value) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<USHORT>((value >> 8) | (value << 8));
    }
    return value;
}

USHORT ntohs(USHORT value) { return htons(value); }

ULONG htonl(ULONG value) {
    if constexpr (std::endian::native == std::endian::little) {
        // 0x01020304 becomes 0x04030201: 0x01, 0x0200, 0x030000 and 0x04000000 are combined.
        return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
    }
    return value;
}
