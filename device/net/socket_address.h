// Socket addresses as the connect walk handles them: a fixed 32-byte record
// of one IPv4 or IPv6 address, the test for an address worth trying, and
// numeric address texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "winapi/winsock.h"

namespace device {

// The address length (16, 28, or 0 for none), then the SOCKADDR_IN or
// SOCKADDR_IN6 in 28 bytes.
class SocketAddressRecord {
public:
    static constexpr std::size_t kSize = 32;
    static constexpr std::size_t kAddressCapacity = 28;

    SocketAddressRecord() noexcept : bytes_{} {}
    // Length and address are copied when the length is 16 or 28; otherwise
    // the record stays all zero.
    static SocketAddressRecord FromAddressInfo(const ADDRINFOA& entry);
    static SocketAddressRecord FromAddress(const void* address, std::uint64_t length);

    std::uint32_t Length() const noexcept;
    bool HasAddress() const noexcept { return Length() != 0; }
    const void* Address() const noexcept { return bytes_.data() + 4; }

private:
    std::array<std::uint8_t, kSize> bytes_;
};

static_assert(sizeof(SocketAddressRecord) == SocketAddressRecord::kSize);

// True for an IPv4 address (length 16) other than 0.0.0.0 and for an IPv6
// address (length 28) other than ::.
bool IsUsableAddress(const void* address, std::uint64_t length);

// Buffers for AddressToText hold at least this many bytes.
inline constexpr std::size_t kAddressTextCapacity = 66;

// The numeric text of 4 (AF_INET) or 16 (AF_INET6) address bytes in
// `buffer`, which holds kAddressTextCapacity bytes; null for another family
// or when no text could be made.
char* AddressToText(int family, const std::uint8_t* addressBytes, char* buffer);

// The numeric text of a socket address; empty unless the family and the
// length match (AF_INET with 16, AF_INET6 with 28).
std::string SocketAddressText(const void* address, std::uint64_t length);

// The text this system writes itself when the sockets layer gives none:
// dotted decimal for IPv4; for IPv6 eight lower-case hexadecimal groups
// without leading zeros, the leftmost longest run of two or more zero
// groups written as "::". Empty for another family.
std::string FormatAddressText(int family, const std::uint8_t* addressBytes);

}  // namespace device
