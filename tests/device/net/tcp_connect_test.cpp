/*
 * Checks how a TCP connection is made from a list of resolved addresses, and how the resulting
 * socket sends, receives and times out. A fixed resolver supplies the addresses and a device
 * simulator answers on loopback. Which address was tried or won is then read from the simulator's
 * connection count, the socket's address length and the elapsed time.
 */
#include "device/net/tcp_connect.h"

#include <gtest/gtest.h>

#include <string>

#include "device/net/network_libraries.h"
#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/elapsed.h"
#include "tests/device/support/fixed_resolver.h"
#include "tests/device/support/unused_port.h"

namespace {

using device::ConnectTcp;
using device_test::Elapsed;
using device_test::FixedResolver;

class TcpConnect : public ::testing::Test {
protected:
    void SetUp() override {
        simulator_.Route("/", [](const device_sim::Request&) { return device_sim::Reply::Http(200, "hello"); });
        ASSERT_TRUE(simulator_.Start());
    }

    // timeoutMs limits the connect; the 1000 passed after it limits a wait in Receive.
    device::SharedSocket Connect(const FixedResolver& resolver, std::uint16_t port, std::uint64_t timeoutMs = 1000) {
        device::ConnectOptions options;
        options.resolver = &resolver;
        return ConnectTcp("device.test", port, false, timeoutMs, 1000, options);
    }

    // Sends one request and reads until the peer closes. The buffer is larger than the answer, so
    // it is cut to the received count afterwards.
    static std::string Exchange(device::DwSocket& socket) {
        const std::string request = "GET / HTTP/1.0\r\n\r\n";
        EXPECT_TRUE(socket.Send(request.data(), request.size()));
        // Shutting the sending side tells the peer that the request is complete, while the answer
        // can still be received.
        shutdown(socket.Handle(), SD_SEND);
        std::string answer(4096, '\0');
        std::uint64_t received = 0;
        EXPECT_TRUE(socket.Receive(answer.data(), answer.size(), &received));
        answer.resize(received);
        return answer;
    }

    device_sim::DeviceSimulator simulator_{device_sim::SimulatorOptions{.ipv6 = true}};
};

// The answer is far shorter than the 4096 bytes Exchange asks for, so Receive has to treat the
// peer's close as a normal end and report the shorter count.
TEST_F(TcpConnect, ReceiveEndsWithTrueWhenThePeerClosesEarly) {
    FixedResolver resolver({"127.0.0.1"});
    device::SharedSocket socket = Connect(resolver, simulator_.PlainPort());
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->Kind(), 2);
    std::string answer = Exchange(*socket);
    EXPECT_EQ(answer.substr(0, 15), "HTTP/1.0 200 OK");
    EXPECT_EQ(answer.substr(answer.size() - 5), "hello");
    EXPECT_FALSE(socket->Send("x", 0));
    // One entry means that the resolver was asked once, with the host name as it was given.
    EXPECT_EQ(resolver.Hosts(), std::vector<std::string>{"device.test"});
}

TEST_F(TcpConnect, TriesARepeatedAddressOnce) {
    FixedResolver resolver({"127.0.0.1", "127.0.0.1", "127.0.0.1"});
    device::SharedSocket socket = Connect(resolver, simulator_.PlainPort());
    ASSERT_NE(socket, nullptr);
    // Getting an answer makes sure that the simulator has served the connection before its count
    // is checked.
    Exchange(*socket);
    EXPECT_EQ(simulator_.ConnectionCount(), 1u);
}

TEST_F(TcpConnect, NeverTriesTheUnspecifiedAddresses) {
    // A connect to 0.0.0.0 would reach the loopback listener on this system.
    FixedResolver unspecified({"0.0.0.0", "::"});
    // Nothing is left to try once both addresses are dropped, although the simulator listens on
    // this port.
    EXPECT_EQ(Connect(unspecified, simulator_.PlainPort(), 200), nullptr);
    FixedResolver mixed({"0.0.0.0", "127.0.0.1"});
    device::SharedSocket socket = Connect(mixed, simulator_.PlainPort());
    ASSERT_NE(socket, nullptr);
    Exchange(*socket);
    EXPECT_EQ(simulator_.ConnectionCount(), 1u);
}

TEST_F(TcpConnect, TheEarlierAddressWinsWhenBothAnswer) {
    FixedResolver resolver({"::1", "127.0.0.1"});
    device::SharedSocket socket = Connect(resolver, simulator_.PlainPort());
    ASSERT_NE(socket, nullptr);
    // 28 is the size of SOCKADDR_IN6, against 16 for SOCKADDR_IN, so the length tells which family
    // won.
    EXPECT_EQ(socket->AddressLength(), 28);
    Exchange(*socket);
    ASSERT_EQ(simulator_.Requests().size(), 1u);
    EXPECT_TRUE(simulator_.Requests()[0].overIpv6);
}

TEST(TcpConnectFallback, AnAddressThatAnswersWinsOverOneThatRefuses) {
    device_sim::DeviceSimulator simulator;  // IPv4 only
    ASSERT_TRUE(simulator.Start());
    // Nothing listens on ::1 here, so the first address is refused and the second must be used
    // well before the 2000 ms limit.
    FixedResolver resolver({"::1", "127.0.0.1"});
    device::ConnectOptions options;
    options.resolver = &resolver;
    Elapsed elapsed;
    device::SharedSocket socket = ConnectTcp("device.test", simulator.PlainPort(), false, 2000, 1000, options);
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->AddressLength(), 16);
    EXPECT_LT(elapsed.Milliseconds(), 1000);
}

// The platform reports a refused connect as failed at once: the connect
// gives up then, long before its time-out, on every address.
TEST(TcpConnectRefused, FailsWhenEveryAddressRefusedWithoutWaitingForTheTimeOut) {
    FixedResolver resolver({"127.0.0.1", "::1"});
    device::ConnectOptions options;
    options.resolver = &resolver;
    Elapsed elapsed;
    device::SharedSocket socket =
        ConnectTcp("device.test", device_test::UnusedLoopbackPort(), false, 30000, 1000, options);
    EXPECT_EQ(socket, nullptr);
    EXPECT_LT(elapsed.Milliseconds(), 15000) << "not the 30 s time-out";
}

TEST(TcpConnectResolution, AHostThatDoesNotResolveGivesNothing) {
    EXPECT_EQ(ConnectTcp("no-such-host.invalid", 80, false, 200, 200), nullptr);
    // A failed connect must give back its use of the network libraries, otherwise the sockets
    // layer would stay up.
    EXPECT_EQ(device::NetworkLibraryUsers(), 0u);
}

TEST(TcpConnectReceive, AReadThatWaitsLongerThanTheTimeOutFails) {
    device_sim::DeviceSimulator simulator;
    simulator.Route("/", [](const device_sim::Request&) { return device_sim::Reply::Hang(); });
    ASSERT_TRUE(simulator.Start());
    // The connect may take 1000 ms but a read only 200 ms. The upper bound of 700 ms below shows
    // that the read limit is the one applied.
    device::SharedSocket socket = ConnectTcp("127.0.0.1", simulator.PlainPort(), false, 1000, 200);
    ASSERT_NE(socket, nullptr);
    const std::string request = "GET / HTTP/1.0\r\n\r\n";
    ASSERT_TRUE(socket->Send(request.data(), request.size()));
    char buffer[64];
    std::uint64_t received = 0;
    Elapsed elapsed;
    EXPECT_FALSE(socket->Receive(buffer, sizeof buffer, &received));
    EXPECT_EQ(received, 0u);
    // The bound lies slightly below 200 ms to allow for timer rounding.
    EXPECT_GE(elapsed.Milliseconds(), 190);
    EXPECT_LT(elapsed.Milliseconds(), 700);
}

TEST(DwSocketCreate, WithoutAnAddressOfItsLengthThereIsNoHandle) {
    SOCKADDR_IN inet4{};
    // 28 is the IPv6 length, so the IPv4 socket object is made without a handle and with a zeroed
    // address.
    auto wrongLength = device::DwSocket4::Create(28, &inet4, 80);
    EXPECT_FALSE(wrongLength->HasHandle());
    EXPECT_EQ(wrongLength->Address()->sa_family, 0);
    char buffer[4];
    EXPECT_FALSE(wrongLength->Receive(buffer, sizeof buffer, nullptr));
    auto made = device::DwSocket4::Create(16, &inet4, 8080);
    ASSERT_TRUE(made->HasHandle());
    // The port argument replaces the zero port in the address and is stored in network order.
    EXPECT_EQ(ntohs(reinterpret_cast<const SOCKADDR_IN*>(made->Address())->sin_port), 8080);
    // Both objects are still alive and each counts as a user, even the one without a handle.
    EXPECT_EQ(device::NetworkLibraryUsers(), 2u);
}

}  // namespace
