// The Windows Sockets mapping as the device code relies on it: Windows
// constants in and out, Windows error codes, no SIGPIPE.
#include <gtest/gtest.h>

#include <cstring>

#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/elapsed.h"
#include "tests/device/support/network_user.h"
#include "tests/device/support/unused_port.h"
#include "winapi/winsock.h"

namespace {

// Holds the sockets layer up while a test runs. The startup test at the end does without this
// fixture because it needs the layer down.
class WinsockMapping : public ::testing::Test {
protected:
    device_test::NetworkUser network_;
};

SOCKADDR_IN Loopback4(std::uint16_t port) {
    SOCKADDR_IN address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.S_un.Bytes[0] = 127;
    address.sin_addr.S_un.Bytes[3] = 1;
    return address;
}

// The caller owns the returned socket and must close it. After a failed connect it is closed here
// and INVALID_SOCKET is returned.
SOCKET ConnectedTo(std::uint16_t port) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    SOCKADDR_IN address = Loopback4(port);
    if (connect(s, reinterpret_cast<SOCKADDR*>(&address), sizeof address) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

TEST_F(WinsockMapping, ResolvesNumericAddressesIntoWindowsFamilies) {
    ADDRINFOA hints{};
    // Numeric-only lookup keeps the name service out of it, so the malformed text further down
    // fails without a network query.
    hints.ai_flags = AI_NUMERICHOST;
    hints.ai_socktype = SOCK_STREAM;
    PADDRINFOA list = nullptr;
    ASSERT_EQ(getaddrinfo("::1", nullptr, &hints, &list), 0);
    ASSERT_NE(list, nullptr);
    // The literal 23 is the Windows value of AF_INET6. The host system's own number may differ,
    // and letting it through would show here.
    EXPECT_EQ(list->ai_family, 23);
    EXPECT_EQ(list->ai_addrlen, sizeof(SOCKADDR_IN6));
    EXPECT_EQ(list->ai_addr->sa_family, 23);
    char host[NI_MAXHOST];
    ASSERT_EQ(
        getnameinfo(list->ai_addr, static_cast<int>(list->ai_addrlen), host, sizeof host, nullptr, 0, NI_NUMERICHOST),
        0);
    EXPECT_STREQ(host, "::1");
    freeaddrinfo(list);

    EXPECT_EQ(getaddrinfo("not an address", nullptr, &hints, &list), EAI_NONAME);
    EXPECT_EQ(WSAGetLastError(), WSAHOST_NOT_FOUND);
}

TEST_F(WinsockMapping, ReportsConnectsUnderWayAndRefusalsInWindowsTerms) {
    device_sim::DeviceSimulator simulator;
    ASSERT_TRUE(simulator.Start());
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    ULONG nonBlocking = 1;
    // Non-blocking mode makes the connect return at once, with its outcome to be fetched later.
    ASSERT_EQ(ioctlsocket(s, FIONBIO, &nonBlocking), 0);
    SOCKADDR_IN address = Loopback4(device_test::UnusedLoopbackPort());
    ASSERT_EQ(connect(s, reinterpret_cast<SOCKADDR*>(&address), sizeof address), SOCKET_ERROR);
    // Windows reports a connect under way as WSAEWOULDBLOCK, where POSIX systems use EINPROGRESS.
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);

    WSAPOLLFD entry{s, POLLWRNORM, 0};
    ASSERT_EQ(WSAPoll(&entry, 1, 2000), 1);
    EXPECT_NE(entry.revents & POLLERR, 0);
    int pending = 0;
    int length = sizeof pending;
    // SO_ERROR holds the outcome of the finished connect. It must come back as a Windows error
    // code, not as the host's errno value.
    ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &length), 0);
    EXPECT_EQ(pending, WSAECONNREFUSED);
    closesocket(s);
}

TEST_F(WinsockMapping, AReceiveTimeOutIsWsaeTimedOut) {
    device_sim::DeviceSimulator simulator;
    simulator.Route("/", [](const device_sim::Request&) { return device_sim::Reply::Hang(); });
    ASSERT_TRUE(simulator.Start());
    SOCKET s = ConnectedTo(simulator.PlainPort());
    ASSERT_NE(s, INVALID_SOCKET);
    // Windows takes this option as a DWORD in milliseconds, whereas POSIX takes a timeval, so the
    // value needs converting underneath.
    DWORD timeout = 150;
    ASSERT_EQ(setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout), 0);
    const char request[] = "GET / HTTP/1.0\r\n\r\n";
    // sizeof counts the terminating null of the literal, which must not be sent.
    ASSERT_EQ(send(s, request, sizeof request - 1, 0), static_cast<int>(sizeof request - 1));
    char buffer[16];
    device_test::Elapsed elapsed;
    EXPECT_EQ(recv(s, buffer, sizeof buffer, 0), SOCKET_ERROR);
    // POSIX reports the same time-out as EAGAIN, which would otherwise look like a would-block
    // error.
    EXPECT_EQ(WSAGetLastError(), WSAETIMEDOUT);
    EXPECT_GE(elapsed.Milliseconds(), 140);
    closesocket(s);
}

TEST_F(WinsockMapping, SendingToAClosedPeerFailsWithoutASignal) {
    device_sim::DeviceSimulator simulator;
    simulator.Route("/", [](const device_sim::Request&) { return device_sim::Reply::Close(); });
    ASSERT_TRUE(simulator.Start());
    SOCKET s = ConnectedTo(simulator.PlainPort());
    ASSERT_NE(s, INVALID_SOCKET);
    const char request[] = "GET / HTTP/1.0\r\n\r\n";
    ASSERT_GT(send(s, request, sizeof request - 1, 0), 0);
    char buffer[16];
    // Zero bytes mean that the peer has closed its side in an orderly way.
    EXPECT_EQ(recv(s, buffer, sizeof buffer, 0), 0);
    std::string block(65536, 'x');
    int result = 0;
    // The first sends may still succeed because the data is merely buffered; a later one fails
    // once the peer's reset has arrived. An unhandled SIGPIPE would end the test process here.
    for (int i = 0; i < 50 && result != SOCKET_ERROR; ++i) result = send(s, block.data(), int(block.size()), 0);
    EXPECT_EQ(result, SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAECONNRESET);
    closesocket(s);
}

TEST(WinsockStartup, EveryCallNeedsAStartup) {
    EXPECT_EQ(socket(AF_INET, SOCK_STREAM, 0), INVALID_SOCKET);
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
    WSADATA data;
    // MAKEWORD puts the major version in the low byte, so this asks for version 0.9.
    EXPECT_EQ(WSAStartup(MAKEWORD(0, 9), &data), WSAVERNOTSUPPORTED);
    ASSERT_EQ(WSAStartup(MAKEWORD(1, 1), &data), 0);
    // The version asked for is the one reported, even though other callers use 2.2.
    EXPECT_EQ(data.wVersion, MAKEWORD(1, 1));
    SOCKET s = socket(AF_INET6, SOCK_STREAM, 0);
    EXPECT_NE(s, INVALID_SOCKET);
    closesocket(s);
    EXPECT_EQ(WSACleanup(), 0);
}

}  // namespace
