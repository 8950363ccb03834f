/*
 * Counts and checks the SNMP requests that the probe sends to a loopback UDP socket which never
 * replies. The probe runs to its end first, while the datagrams wait in the socket's receive
 * buffer, and the test reads them afterwards. The agent has to exist before the probe starts,
 * because its port is passed in.
 */
#include "installer/network/device_probe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/device/support/elapsed.h"

namespace {

// A UDP socket on 127.0.0.1 that keeps what arrives and never answers.
class SilentAgent {
public:
    SilentAgent() {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        // The port is left at zero, so the system picks a free one and getsockname reports which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentAgent() { ::close(socket_); }

    std::uint16_t Port() const { return port_; }

    // Every datagram that has arrived by now.
    std::vector<std::string> Received() {
        std::vector<std::string> datagrams;
        pollfd ready{socket_, POLLIN, 0};
        // Waits up to 50 ms for each further datagram and stops at the first quiet spell, so it
        // also returns when nothing was sent.
        while (::poll(&ready, 1, 50) == 1) {
            std::string datagram(1500, '\0');
            const ssize_t length = ::recv(socket_, datagram.data(), datagram.size(), 0);
            if (length < 0) break;
            datagram.resize(static_cast<std::size_t>(length));
            datagrams.push_back(datagram);
        }
        return datagrams;
    }

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
};

// An SNMP v1 (version 0) GET request of community "public" for the maker's
// object.
bool IsProbeRequest(const std::string& datagram) {
    // The lengths are explicit because both runs contain zero bytes. They are searched for
    // separately, so the fields between them may differ from request to request.
    const std::string header("\x02\x01\x00\x04\x06public\xa0", 12);
    const std::string object("\x06\x0f\x2b\x06\x01\x04\x01\x81\x8f\x1e\x01\x01\x01\x05\x06\x01\x00", 17);
    return datagram.size() > 2 && datagram[0] == '\x30' && datagram.find(header) != std::string::npos &&
           datagram.find(object) != std::string::npos;
}

TEST(ProbeHostTexts, SendsFiveRequestsPerDistinctHostText) {
    const struct {
        const char16_t* hostName;
        const char16_t* address;
        const char16_t* typed;
        std::size_t requests;
    } cases[] = {
        {u"127.0.0.1", u"127.0.0.1", u"127.0.0.1", 5},
        {u"localhost", u"127.0.0.1", u"localhost", 10},
        {u"localhost", u"127.0.0.1", u"127.000.000.001", 15},
        {u"", u"127.0.0.1", u"localhost", 10},
        {u"", u"127.0.0.1", u"127.0.0.1", 5},
        {u"::1", u"::1", u"::1", 0},
        {u"", u"", u"", 0},
    };
    for (const auto& c : cases) {
        // A new agent for each case keeps the counts apart.
        SilentAgent agent;
        installer::ProbeHostTexts(c.hostName, c.address, c.typed, agent.Port());
        const std::vector<std::string> received = agent.Received();
        SCOPED_TRACE(testing::Message() << "case with " << c.requests << " requests");
        ASSERT_EQ(received.size(), c.requests);
        for (const std::string& datagram : received) EXPECT_TRUE(IsProbeRequest(datagram));
    }
}

TEST(SendSnmpProbe, ADeviceThatDoesNotAnswerEndsTheBurstAfterItsTimeOuts) {
    SilentAgent agent;
    device_test::Elapsed elapsed;
    installer::SendSnmpProbe("127.0.0.1", agent.Port());
    // The lower bound shows that the probe did wait for answers, the upper one that it gave up
    // soon. All five requests go out although none is answered.
    EXPECT_GE(elapsed.Milliseconds(), 40);
    EXPECT_LT(elapsed.Milliseconds(), 1000);
    EXPECT_EQ(agent.Received().size(), 5u);
}

}  // namespace
