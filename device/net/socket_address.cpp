/*
 * Packs socket addresses into fixed records, tests them for an address other than all zeros and
 * turns them into numeric text. For text, SocketAddressText checks family and length and passes
 * the bare address bytes to AddressToText, which asks the sockets layer first and falls back to
 * the local formatter. Structures are read and written with memcpy, so the incoming pointers need
 * no particular alignment.
 */
#include "device/net/socket_address.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "settings/util/text.h"

namespace device {
namespace {

constexpr std::size_t kInet4AddressOffset = 4;  // sin_addr in SOCKADDR_IN
constexpr std::size_t kInet6AddressOffset = 8;  // sin6_addr in SOCKADDR_IN6

bool IsRecordLength(std::uint64_t length) { return length == sizeof(SOCKADDR_IN) || length == sizeof(SOCKADDR_IN6); }

bool AllZero(const std::uint8_t* bytes, std::size_t count) {
    return std::all_of(bytes, bytes + count, [](std::uint8_t b) { return b == 0; });
}

ADDRESS_FAMILY FamilyOf(const void* address) {
    ADDRESS_FAMILY family;
    std::memcpy(&family, address, sizeof family);
    return family;
}

std::string FormatInet4(const std::uint8_t* b) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return text;
}

std::string JoinGroups(const std::uint16_t* groups, int begin, int end) {
    std::string text;
    // Four hexadecimal digits and the terminator.
    char group[5];
    for (int i = begin; i < end; ++i) {
        // An empty range gives an empty text, which FormatInet6 relies on when the zero run
        // touches either end.
        if (i > begin) text += ':';
        std::snprintf(group, sizeof group, "%x", groups[i]);
        text += group;
    }
    return text;
}

std::string FormatInet6(const std::uint8_t* b) {
    std::uint16_t groups[8];
    // The bytes are in network order, high byte first: 0x20 and 0x01 make 0x2001.
    for (int i = 0; i < 8; ++i) groups[i] = static_cast<std::uint16_t>((b[2 * i] << 8) | b[2 * i + 1]);
    // Trying long runs first and starts from the left makes the first hit the leftmost longest
    // run. For 2001:db8:0:0:1:0:0:1 no run of 3 or more fits, and the run of 2 at index 2 gives
    // 2001:db8::1:0:0:1. A single zero group is not shortened, as the loop stops at 2.
    for (int run = 8; run >= 2; --run) {
        for (int start = 0; start + run <= 8; ++start) {
            if (std::all_of(groups + start, groups + start + run, [](std::uint16_t g) { return g == 0; })) {
                return JoinGroups(groups, 0, start) + "::" + JoinGroups(groups, start + run, 8);
            }
        }
    }
    return JoinGroups(groups, 0, 8);
}

// getnameinfo over a socket address built from the bytes alone.
std::string SystemAddressText(int family, const std::uint8_t* addressBytes) {
    // Port and IPv6 scope stay zero, so neither can show in the text.
    SOCKADDR_STORAGE storage{};
    int length;
    if (family == AF_INET) {
        SOCKADDR_IN in{};
        in.sin_family = AF_INET;
        std::memcpy(in.sin_addr.S_un.Bytes, addressBytes, 4);
        std::memcpy(&storage, &in, sizeof in);
        length = sizeof in;
    } else {
        SOCKADDR_IN6 in6{};
        in6.sin6_family = AF_INET6;
        std::memcpy(in6.sin6_addr.u.Byte, addressBytes, 16);
        std::memcpy(&storage, &in6, sizeof in6);
        length = sizeof in6;
    }
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    // The numeric flags keep this from looking up names. It fails when Windows Sockets has not
    // been started, and the empty result then sends AddressToText to its fallback.
    int result = getnameinfo(reinterpret_cast<const SOCKADDR*>(&storage), length, host, sizeof host, service,
                             sizeof service, NI_NUMERICHOST | NI_NUMERICSERV);
    return result == 0 ? std::string(host) : std::string();
}

}  // namespace

SocketAddressRecord SocketAddressRecord::FromAddressInfo(const ADDRINFOA& entry) {
    return FromAddress(entry.ai_addr, entry.ai_addr != nullptr ? entry.ai_addrlen : 0);
}

SocketAddressRecord SocketAddressRecord::FromAddress(const void* address, std::uint64_t length) {
    SocketAddressRecord record;
    if (address == nullptr || !IsRecordLength(length)) return record;
    std::uint32_t length32 = static_cast<std::uint32_t>(length);
    std::memcpy(record.bytes_.data(), &length32, 4);
    // The longest address, 28 bytes, fills the record exactly after the 4 length bytes; an IPv4
    // address leaves the last 12 bytes zero.
    std::memcpy(record.bytes_.data() + 4, address, length);
    return record;
}

std::uint32_t SocketAddressRecord::Length() const noexcept {
    std::uint32_t length;
    std::memcpy(&length, bytes_.data(), 4);
    return length;
}

// Goes by the length alone: the family field is not looked at, and a port does not make a zero
// address usable.
bool IsUsableAddress(const void* address, std::uint64_t length) {
    if (address == nullptr) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    if (length == sizeof(SOCKADDR_IN)) return !AllZero(bytes + kInet4AddressOffset, 4);
    if (length == sizeof(SOCKADDR_IN6)) return !AllZero(bytes + kInet6AddressOffset, 16);
    return false;
}

std::string FormatAddressText(int family, const std::uint8_t* addressBytes) {
    if (addressBytes == nullptr) return {};
    if (family == AF_INET) return FormatInet4(addressBytes);
    if (family == AF_INET6) return FormatInet6(addressBytes);
    return {};
}

char* AddressToText(int family, const std::uint8_t* addressBytes, char* buffer) {
    if (buffer == nullptr || addressBytes == nullptr || (family != AF_INET && family != AF_INET6)) return nullptr;
    std::string text = SystemAddressText(family, addressBytes);
    if (text.empty()) text = FormatAddressText(family, addressBytes);
    if (text.empty()) return nullptr;
    // The capacity is assumed, not passed in, so a smaller buffer would be overrun by a long text.
    settings::CopyUtf8Bounded(buffer, text.c_str(), kAddressTextCapacity);
    return buffer;
}

std::string SocketAddressText(const void* address, std::uint64_t length) {
    if (address == nullptr) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    // The family is read only when the length covers it; otherwise 0 matches neither case below.
    ADDRESS_FAMILY family = length >= sizeof(ADDRESS_FAMILY) ? FamilyOf(address) : 0;
    char buffer[kAddressTextCapacity];
    // Both must agree, since the length decides how many bytes may be read and the family where
    // the address lies.
    if (family == AF_INET && length == sizeof(SOCKADDR_IN)) {
        const char* text = AddressToText(AF_INET, bytes + kInet4AddressOffset, buffer);
        return text != nullptr ? text : "";
    }
    if (family == AF_INET6 && length == sizeof(SOCKADDR_IN6)) {
        const char* text = AddressToText(AF_INET6, bytes + kInet6AddressOffset, buffer);
        return text != nullptr ? text : "";
    }
    return {};
}

}  // namespace device
