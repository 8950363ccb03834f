/*
 * Checks that a TLS connection is handed out only for a peer that is trusted through the given
 * trust file and whose certificate names the requested host. The fixture writes the simulator's
 * certificate to a temporary file, and the tests vary the trust file, the host or the names in the
 * certificate. A refused peer shows up as a null socket.
 */
#include <gtest/gtest.h>

#include "device/net/start_tls.h"
#include "device/net/tcp_connect.h"
#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/elapsed.h"
#include "tests/device/support/temporary_file.h"

namespace {

using device::ConnectTcp;

class TlsConnect : public ::testing::Test {
protected:
    explicit TlsConnect(device_sim::SimulatorOptions options = {}) : simulator_(std::move(options)) {}

    void SetUp() override {
        // The body tells how the request arrived, so reading "secure" proves that the data really
        // went through TLS.
        simulator_.Route("/", [](const device_sim::Request& request) {
            return device_sim::Reply::Http(200, request.overTls ? "secure" : "plain");
        });
        ASSERT_TRUE(simulator_.Start());
        trust_ = std::make_unique<device_test::TemporaryFile>(simulator_.CertificatePem());
    }

    device::SharedSocket Connect(const std::string& host, const std::string& trustFile) {
        device::ConnectOptions options;
        options.trustFile = trustFile;
        return ConnectTcp(host, simulator_.TlsPort(), true, 1000, 1000, options);
    }

    // Returns what follows the header's blank line. An answer without one is returned whole, so
    // that a failed comparison shows it.
    static std::string Body(device::DwSocket& socket) {
        const std::string request = "GET / HTTP/1.0\r\n\r\n";
        EXPECT_TRUE(socket.Send(request.data(), request.size()));
        std::string answer(4096, '\0');
        std::uint64_t received = 0;
        EXPECT_TRUE(socket.Receive(answer.data(), answer.size(), &received));
        answer.resize(received);
        std::size_t blank = answer.find("\r\n\r\n");
        return blank == std::string::npos ? answer : answer.substr(blank + 4);
    }

    device_sim::DeviceSimulator simulator_;
    std::unique_ptr<device_test::TemporaryFile> trust_;
};

TEST_F(TlsConnect, APeerTrustedThroughTheTrustFileIsReachedByNameAndByAddress) {
    // The certificate has to cover both forms, a DNS name and an IP address.
    for (const char* host : {"localhost", "127.0.0.1"}) {
        device::SharedSocket socket = Connect(host, trust_->path());
        ASSERT_NE(socket, nullptr) << host;
        EXPECT_TRUE(socket->HasUsableTls());
        EXPECT_EQ(Body(*socket), "secure");
    }
}

TEST_F(TlsConnect, AnUntrustedPeerIsRefused) {
    EXPECT_EQ(Connect("localhost", ""), nullptr);
    // A second simulator, never started, supplies a well-formed certificate that differs from the
    // peer's.
    device_test::TemporaryFile otherTrust(device_sim::DeviceSimulator().CertificatePem());
    EXPECT_EQ(Connect("localhost", otherTrust.path()), nullptr);
}

TEST_F(TlsConnect, StartingTlsTwiceChangesNothing) {
    device::SharedSocket socket = Connect("localhost", trust_->path());
    ASSERT_NE(socket, nullptr);
    // StartTls returns false on a socket that already has TLS and must leave the session working,
    // which the exchange below proves.
    EXPECT_FALSE(device::StartTls(*socket, 1000, {"localhost", trust_->path()}));
    EXPECT_TRUE(socket->HasUsableTls());
    EXPECT_EQ(Body(*socket), "secure");
}

class TlsForAnotherHost : public TlsConnect {
protected:
    TlsForAnotherHost()
        : TlsConnect({.certificateNames = {"printer.example"}, .certificateAddresses = {"192.0.2.9"}}) {}
};

// The trust file holds the peer's own certificate, so only the mismatch of name or address can
// cause the refusal.
TEST_F(TlsForAnotherHost, ACertificateForAnotherHostIsRefused) {
    EXPECT_EQ(Connect("localhost", trust_->path()), nullptr);
    EXPECT_EQ(Connect("127.0.0.1", trust_->path()), nullptr);
}

TEST(TlsHandshake, APeerThatNeverAnswersFailsWithinTheTimeLimit) {
    device_sim::DeviceSimulator simulator;
    ASSERT_TRUE(simulator.Start());
    // The plain port reads the client's hello as the start of an HTTP
    // request and waits for the rest of it.
    device_test::Elapsed elapsed;
    // The 400 ms limit has to cover the handshake too; ending before 900 ms rules out the 2000 ms
    // receive limit.
    device::SharedSocket socket = ConnectTcp("127.0.0.1", simulator.PlainPort(), true, 400, 2000);
    EXPECT_EQ(socket, nullptr);
    EXPECT_GE(elapsed.Milliseconds(), 390);
    EXPECT_LT(elapsed.Milliseconds(), 900);
}

}  // namespace
