/*
 * Sends requests to a simulated device and checks both the bytes that arrive and what the request
 * leaves behind in the link. A normal GET tries TLS first and may fall back to plain HTTP, unless
 * it carries credentials; a PlainGet goes straight to plain HTTP, and a SOAP POST names its port.
 * Whether the device may be contacted again is read from the link after the request object has
 * gone, which is why many requests live in a block of their own.
 */
#include "device/request/device_http_request.h"

#include <gtest/gtest.h>

#include "device/link/device_contact_records.h"
#include "tests/device/support/elapsed.h"
#include "tests/device/support/simulated_device.h"
#include "tests/device/support/unused_port.h"

namespace {

using device::DeviceHttpRequest;
using device_sim::Reply;
using device_sim::Request;
using device_test::Elapsed;

class DeviceHttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device_.Started());
        // The reply text tells which way the request came, and requests to this path are recorded
        // by the simulator.
        device_.Simulator().Route("/cgi-bin/x.cgi", [](const Request& request) {
            return Reply::Http(200, request.overTls ? "secure" : "plain", "text/plain");
        });
    }

    std::vector<Request> Requests() { return device_.Simulator().Requests(); }

    // Listens on IPv6 as well, which the test with the host [::1] needs.
    device_test::SimulatedDevice device_{device_sim::SimulatorOptions{.ipv6 = true}};
};

TEST_F(DeviceHttpRequestTest, AGetGoesOverTlsWhenTheDeviceOffersIt) {
    device::DeviceLink link = device_.Link();
    {
        // The path has no leading slash here; the target checked below shows that the request adds
        // it.
        DeviceHttpRequest request(link, "cgi-bin/x.cgi", false);
        EXPECT_TRUE(request.Connected());
        EXPECT_EQ(request.StatusCode(), 200);
    }
    std::vector<Request> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Request& sent = requests[0];
    EXPECT_TRUE(sent.overTls);
    EXPECT_EQ(sent.target, "/cgi-bin/x.cgi");
    // Compares the request byte for byte, so a new header or another order fails. The Host header
    // carries the TLS port, as the request went there.
    EXPECT_EQ(sent.raw,
              "GET /cgi-bin/x.cgi HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(device_.Simulator().TlsPort()) +
                  "\r\nUser-Agent: zornic_TRAVO_3470_Printer_Driver/5.0.551\r\n\r\n");
}

TEST_F(DeviceHttpRequestTest, AGetFallsBackToPlainHttpWhenTlsFails) {
    device::DeviceLink link = device_.Link();
    link.tlsTrustFile.clear();  // the device's certificate is not trusted
    DeviceHttpRequest request(link, "/cgi-bin/x.cgi", false);
    EXPECT_TRUE(request.Connected());
    // Exactly one request arrived: the failed TLS attempt did not get as far as sending one.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_FALSE(Requests()[0].overTls);
}

TEST_F(DeviceHttpRequestTest, ARequestWithCredentialsNeverFallsBackToPlainHttp) {
    device::DeviceLink link = device_.Link();
    link.tlsTrustFile.clear();
    {
        // The last argument marks the request as carrying credentials; it is the only thing that
        // stops the fallback seen in the test before.
        DeviceHttpRequest request(link, "/cgi-bin/x.cgi?pwd=00FF", true);
        EXPECT_FALSE(request.Connected());
    }
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(link.MayContact());
}

TEST_F(DeviceHttpRequestTest, ABracketedIpv6HostConnectsWithoutTheBrackets) {
    device::DeviceLink link = device_.Link(u"[::1]");
    {
        DeviceHttpRequest request(DeviceHttpRequest::PlainGet{}, link, "cgi-bin/x.cgi");
        EXPECT_TRUE(request.Connected());
        // Marks the exchange as answered, which keeps the link open for further contact; compare
        // the next test, which leaves this out.
        request.SetAnswered(true);
    }
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(Requests()[0].overIpv6);
    // The brackets are dropped for connecting but stay in the Host header, where they separate the
    // address from the port.
    EXPECT_EQ(Requests()[0].Header("Host"), "[::1]:" + std::to_string(device_.Simulator().PlainPort()));
    EXPECT_TRUE(link.MayContact());
}

TEST_F(DeviceHttpRequestTest, AnUnansweredRequestClosesTheGate) {
    device::DeviceLink link = device_.Link();
    {
        DeviceHttpRequest request(DeviceHttpRequest::PlainGet{}, link, "/cgi-bin/x.cgi");
        EXPECT_TRUE(request.Connected());
        EXPECT_EQ(request.HeaderText(u"content-type"), u"text/plain");
        EXPECT_NE(request.ResponseStream(), nullptr);
    }
    // A connection and a complete reply are not enough: without SetAnswered(true) the device
    // counts as not answering.
    EXPECT_FALSE(link.MayContact());
}

TEST_F(DeviceHttpRequestTest, ASoapPostCarriesItsActionAndAUtf8Body) {
    device_.Simulator().RouteSoap("AppReqLogout", [](const Request&) { return Reply::Http(200, "<x/>"); });
    device::DeviceLink link = device_.Link();
    {
        // The body is 8 UTF-16 units but 9 bytes in UTF-8, because ä takes two, so the
        // Content-Length below must be 9.
        DeviceHttpRequest request(link, "Quorbel", device_.Simulator().PlainPort(), false, "AppReqLogout", u"<k>ä</k>",
                                  20000);
        EXPECT_TRUE(request.Connected());
        EXPECT_EQ(request.StatusCode(), 200);
    }
    std::vector<Request> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Request& sent = requests[0];
    EXPECT_EQ(sent.raw, "POST /Quorbel HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(device_.Simulator().PlainPort()) +
                            "\r\nUser-Agent: zornic_TRAVO_3470_Printer_Driver/5.0.551\r\nContent-Length: 9\r\n"
                            "Content-Type: text/xml; charset=\"utf-8\"\r\n"
                            "SOAPAction: \"http://www.tarvik-nolbern.example/service/Quorbel-3-1#AppReqLogout\"\r\n\r\n"
                            "<k>\xC3\xA4</k>");
}

// The platform reports a refused port at once: the request goes on to
// plain HTTP, or fails, without waiting for the 3 s connect time-out.
TEST(DeviceHttpRequestTiming, ARefusedTlsPortGoesOnToPlainHttpAtOnce) {
    device_test::SimulatedDevice device;
    ASSERT_TRUE(device.Started());
    device.Simulator().Route("/x", [](const Request&) { return Reply::Http(200, "ok"); });
    device::DeviceLink link = device.Link();
    // Only the TLS port is replaced by one where nothing listens; the plain port still leads to
    // the simulator.
    link.ports.https = device_test::UnusedLoopbackPort();
    Elapsed elapsed;
    DeviceHttpRequest request(link, "/x", false);
    EXPECT_TRUE(request.Connected());
    // The limit lies below the 3 s connect time-out, so waiting that out even once would fail the
    // test.
    EXPECT_LT(elapsed.Milliseconds(), 2000) << "not the connect time-out";
}

TEST(DeviceHttpRequestTiming, ARefusingDeviceIsReportedAtOnce) {
    device::DeviceLink link;
    link.host = u"127.0.0.1";
    link.ports.http = device_test::UnusedLoopbackPort();
    // Records a good contact first, so the refusal at the end comes from this request and not from
    // an earlier test with the same host.
    device::RecordDeviceContact(link.host, true);
    Elapsed elapsed;
    {
        DeviceHttpRequest request(DeviceHttpRequest::PlainGet{}, link, "/");
        EXPECT_FALSE(request.Connected());
        // A request that never connected has no stream, so callers must check before they read.
        EXPECT_EQ(request.ResponseStream(), nullptr);
    }
    EXPECT_LT(elapsed.Milliseconds(), 2000) << "not the connect time-out";
    EXPECT_FALSE(link.MayContact());
}

}  // namespace
