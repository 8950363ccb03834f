/*
 * Checks the text form of IPv4 and IPv6 addresses, the test for usable addresses and the record
 * that copies an address. Small helpers build Windows address structures from bytes in network
 * order, and the tests pass these on with an explicit length, because family and length must agree
 * for an address to be accepted.
 */
#include "device/net/socket_address.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/device/support/network_user.h"

namespace {

using device::FormatAddressText;

// Splits each group into two bytes, high byte first, so 0x2001 becomes 0x20, 0x01. At most eight
// groups fit; with fewer, the remaining bytes stay zero.
std::array<std::uint8_t, 16> Inet6(std::initializer_list<std::uint16_t> groups) {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t i = 0;
    for (std::uint16_t group : groups) {
        bytes[i++] = static_cast<std::uint8_t>(group >> 8);
        bytes[i++] = static_cast<std::uint8_t>(group);
    }
    return bytes;
}

// On a tie the left run is shortened: 2001:db8:0:0:1:0:0:1 has two runs of two zeros and becomes
// 2001:db8::1:0:0:1. A single zero group is written as 0, and a run may also touch either end.
TEST(FormatAddressText, WritesTheLeftmostLongestZeroRunAsDoubleColon) {
    struct Case {
        std::array<std::uint8_t, 16> bytes;
        const char* text;
    } cases[] = {
        {Inet6({0, 0, 0, 0, 0, 0, 0, 1}), "::1"},
        {Inet6({0x2001, 0xdb8, 0, 0, 1, 0, 0, 1}), "2001:db8::1:0:0:1"},
        {Inet6({1, 0, 2, 3, 4, 5, 6, 7}), "1:0:2:3:4:5:6:7"},
        {Inet6({0, 0, 0, 0, 0, 0, 0, 0}), "::"},
        {Inet6({1, 0, 0, 0, 0, 0, 0, 0}), "1::"},
        {Inet6({0xfe80, 0, 0, 0, 0xabc, 0, 0, 0}), "fe80::abc:0:0:0"},
        {Inet6({1, 2, 3, 4, 5, 6, 0, 0}), "1:2:3:4:5:6::"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAddressText(AF_INET6, c.bytes.data()), c.text);
    const std::uint8_t inet4[] = {192, 0, 2, 255};
    EXPECT_EQ(FormatAddressText(AF_INET, inet4), "192.0.2.255");
    // 7 is neither AF_INET (2) nor AF_INET6 (23), and an unknown family gives an empty text.
    EXPECT_EQ(FormatAddressText(7, inet4), "");
}

SOCKADDR_IN Inet4Address(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    SOCKADDR_IN address{};
    address.sin_family = AF_INET;
    address.sin_addr.S_un.Bytes[0] = a;
    address.sin_addr.S_un.Bytes[1] = b;
    address.sin_addr.S_un.Bytes[2] = c;
    address.sin_addr.S_un.Bytes[3] = d;
    return address;
}

SOCKADDR_IN6 Inet6Address(const std::array<std::uint8_t, 16>& bytes) {
    SOCKADDR_IN6 address{};
    address.sin6_family = AF_INET6;
    std::memcpy(address.sin6_addr.u.Byte, bytes.data(), 16);
    return address;
}

TEST(SocketAddressText, NeedsTheFamilyToMatchTheLength) {
    // Keeps the sockets layer up for this test, in contrast to the next one.
    device_test::NetworkUser network;
    SOCKADDR_IN inet4 = Inet4Address(10, 1, 2, 3);
    SOCKADDR_IN6 inet6 = Inet6Address(Inet6({0x2001, 0xdb8, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(device::SocketAddressText(&inet4, sizeof inet4), "10.1.2.3");
    EXPECT_EQ(device::SocketAddressText(&inet6, sizeof inet6), "2001:db8::7");
    // The length claims 28 bytes for a 16-byte structure, so the mismatch has to be found from the
    // family before the rest is read.
    EXPECT_EQ(device::SocketAddressText(&inet4, sizeof inet6), "");
    inet6.sin6_family = AF_INET;
    EXPECT_EQ(device::SocketAddressText(&inet6, sizeof inet6), "");
    EXPECT_EQ(device::SocketAddressText(nullptr, 16), "");
}

TEST(SocketAddressText, FallsBackToItsOwnFormattingWithoutTheSocketsLayer) {
    SOCKADDR_IN6 inet6 = Inet6Address(Inet6({0, 0, 0, 0, 0, 0, 0, 1}));
    // Without a user the sockets layer is down, so the text below can't come from it.
    ASSERT_EQ(device::NetworkLibraryUsers(), 0u);
    EXPECT_EQ(device::SocketAddressText(&inet6, sizeof inet6), "::1");
}

TEST(IsUsableAddress, RefusesTheUnspecifiedAddressesAndOtherLengths) {
    SOCKADDR_IN any4 = Inet4Address(0, 0, 0, 0);
    SOCKADDR_IN loopback4 = Inet4Address(127, 0, 0, 1);
    SOCKADDR_IN6 any6 = Inet6Address(Inet6({0, 0, 0, 0, 0, 0, 0, 0}));
    SOCKADDR_IN6 loopback6 = Inet6Address(Inet6({0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(device::IsUsableAddress(&any4, sizeof any4));
    EXPECT_TRUE(device::IsUsableAddress(&loopback4, sizeof loopback4));
    EXPECT_FALSE(device::IsUsableAddress(&any6, sizeof any6));
    EXPECT_TRUE(device::IsUsableAddress(&loopback6, sizeof loopback6));
    // The address itself was accepted above; the length of 12 alone makes it unusable.
    EXPECT_FALSE(device::IsUsableAddress(&loopback4, 12));
}

TEST(SocketAddressRecord, CopiesOnlyAddressesOfTheTwoLengths) {
    SOCKADDR_IN inet4 = Inet4Address(127, 0, 0, 1);
    device::SocketAddressRecord record = device::SocketAddressRecord::FromAddress(&inet4, sizeof inet4);
    EXPECT_EQ(record.Length(), 16u);
    EXPECT_EQ(std::memcmp(record.Address(), &inet4, sizeof inet4), 0);
    // 20 is neither 16 nor 28, so the record stays empty instead of holding a cut or padded
    // address.
    EXPECT_EQ(device::SocketAddressRecord::FromAddress(&inet4, 20).Length(), 0u);
}

}  // namespace
