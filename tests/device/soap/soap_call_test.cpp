/*
 * Runs SOAP calls and endpoint discovery against a simulated device on the loopback address, and
 * checks which transport and port they choose and when they hold credentials back. The fixture
 * serves a description that points to the plain port and answers each SOAP action with the name of
 * the transport it came over. A test changes the description or a route first, then takes a link
 * and calls, because the description decides where the call goes. It then judges the answer, the
 * state of the link and the requests the device recorded.
 */
#include "device/soap/soap_call.h"

#include <gtest/gtest.h>

#include "device/link/verified_tls_devices.h"
#include "device/request/soap_names.h"
#include "device/soap/device_xml.h"
#include "device/soap/soap_endpoint.h"
#include "device/soap/soap_envelope.h"
#include "hosts/device-sim/soap_answers.h"
#include "tests/device/support/simulated_device.h"
#include "tests/device/support/unused_port.h"

namespace {

using device_sim::Reply;
using device_sim::Request;

// The framework builds a new fixture for each test, so routes and recorded requests do not carry
// over. What the process remembers about verified devices lies outside it.
class SoapCall : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running against a device that is not
        // there.
        ASSERT_TRUE(device_.Started());
        Describe("false", std::to_string(device_.Simulator().PlainPort()));
        for (const char* action : {"AppReqLogin", "AppReqLogout", "AppReqGetAuthCapability"}) {
            // All three actions get the same Login answer, as CallSoap hands back the text and
            // these tests look only for "tls" or "plain" in it.
            device_.Simulator().RouteSoap(action, [](const Request& request) {
                return Reply::Http(200, device_sim::SoapAnswer("Login", request.overTls ? "tls" : "plain"));
            });
        }
    }

    // Tests call this again to replace the description from SetUp. The handler holds copies of
    // both values, since it runs after this call has returned.
    void Describe(std::optional<std::string> ssl, std::optional<std::string> port) {
        device_.Simulator().Route("/Quorbel/DeviceDescription/", [ssl, port](const Request&) {
            return Reply::Http(200, device_sim::DeviceDescription(ssl, port));
        });
    }

    // Discovery refuses the description, leaving port and flag as they were.
    void ExpectDescriptionRefused(const std::string& description) {
        device_.Simulator().Route("/Quorbel/DeviceDescription/",
                                  [description](const Request&) { return Reply::Http(200, description); });
        device::DeviceLink link = device_.Link();
        // A port and a flag that differ from what the refused descriptions offer, so that any
        // partial result shows.
        std::uint16_t port = 8080;
        bool tls = false;
        EXPECT_FALSE(device::DiscoverSoapEndpoint(link, port, tls));
        EXPECT_FALSE(tls);
        EXPECT_EQ(port, 8080);
        EXPECT_FALSE(link.TlsChosen());
    }

    // Fetching the description is recorded too, so the list is cut down to the SOAP path. Each
    // call returns a new list, which reflects the requests made up to then.
    std::vector<Request> SoapRequests() {
        std::vector<Request> requests = device_.Simulator().Requests();
        std::erase_if(requests, [](const Request& r) { return r.path != "/Quorbel"; });
        return requests;
    }

    device_test::SimulatedDevice device_;
};

TEST_F(SoapCall, SendsTheEnvelopeWithItsHeadersInOrder) {
    device::DeviceLink link = device_.Link();
    device::SoapLoginArguments login;
    login.authenticationKind = device::kAuthenticationByDevice;
    login.userName = u"operator";
    login.password = u"pa&ss";
    std::u16string answer;
    ASSERT_TRUE(device::CallSoap(answer, link, device::kSoapLogin, login));
    EXPECT_NE(answer.find(u"plain"), std::u16string::npos);

    std::vector<Request> requests = SoapRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Built by the same function that CallSoap is expected to use, so this test pins the request
    // line, the headers and their order; the wording of the envelope is not checked independently
    // here.
    std::u16string envelope = device::BuildSoapEnvelope(device::kSoapLogin, login);
    // Narrowing unit by unit is right only while the envelope is pure ASCII. It also makes the
    // length of the body the byte count expected in Content-Length.
    std::string body(envelope.begin(), envelope.end());  // ASCII
    EXPECT_EQ(requests[0].raw,
              "POST /Quorbel HTTP/1.0\r\n"
              "Host: 127.0.0.1:" +
                  std::to_string(device_.Simulator().PlainPort()) +
                  "\r\n"
                  "User-Agent: zornic_TRAVO_3470_Printer_Driver/5.0.551\r\n"
                  "Content-Length: " +
                  std::to_string(body.size()) +
                  "\r\n"
                  "Content-Type: text/xml; charset=\"utf-8\"\r\n"
                  "SOAPAction: \"http://www.tarvik-nolbern.example/service/Quorbel-3-1#AppReqLogin\"\r\n"
                  "\r\n" +
                  body);
    EXPECT_NE(body.find("<Password>pa&amp;ss</Password>"), std::string::npos);
}

TEST_F(SoapCall, TheDescriptionSwitchesToTlsAndItsPort) {
    // Upper case on purpose: the flag is read without regard to case. The plain port also listens,
    // so only the description can lead the call to TLS.
    Describe("TRUE", std::to_string(device_.Simulator().TlsPort()));
    device::DeviceLink link = device_.Link();
    std::u16string answer;
    ASSERT_TRUE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, {}));
    EXPECT_NE(answer.find(u"tls"), std::u16string::npos);
    ASSERT_EQ(SoapRequests().size(), 1u);
    EXPECT_TRUE(SoapRequests()[0].overTls);
    EXPECT_TRUE(link.TlsChosen());
}

TEST_F(SoapCall, WithoutADescriptionTheCallGoesPlainToTheHttpPort) {
    // Closing the connection instead of answering stands for a device without a description; the
    // call must fall back to the link's plain port rather than fail.
    device_.Simulator().Route("/Quorbel/DeviceDescription/", [](const Request&) { return Reply::Close(); });
    device::DeviceLink link = device_.Link();
    std::u16string answer;
    ASSERT_TRUE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, {}));
    ASSERT_EQ(SoapRequests().size(), 1u);
    EXPECT_FALSE(SoapRequests()[0].overTls);
    EXPECT_EQ(SoapRequests()[0].localPort, device_.Simulator().PlainPort());
}

TEST_F(SoapCall, CredentialsStayOffPlainHttpOnceTheInterfaceWasSeenOnTls) {
    device::DeviceLink link = device_.Link();
    // Marks the link by hand while the description still says plain. Login and logout then have to
    // fail without a request, but the capability query, which carries no credentials, still goes
    // through.
    link.NoteTlsChosen();
    // Old content shows that a refused call clears the answer instead of leaving an earlier one to
    // be read as its own.
    std::u16string answer = u"stale";
    device::SoapLoginArguments login;
    login.password = u"secret";
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapLogin, login));
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapLogout, login));
    EXPECT_TRUE(answer.empty());
    EXPECT_TRUE(SoapRequests().empty());
    EXPECT_TRUE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, login));
}

TEST_F(SoapCall, AnAnswerOverVerifiedTlsKeepsCredentialsOffPlainHttpForEveryLaterLink) {
    Describe("true", std::to_string(device_.Simulator().TlsPort()));
    std::u16string answer;
    {
        // The link ends with this block, so whatever keeps the later login off plain HTTP must be
        // remembered by host address outside the link.
        device::DeviceLink first = device_.Link();
        ASSERT_TRUE(device::CallSoap(answer, first, device::kSoapGetAuthCapability, {}));
    }
    EXPECT_TRUE(device::AnsweredOverVerifiedTls(u"127.0.0.1"));

    Describe("false", std::to_string(device_.Simulator().PlainPort()));
    // Drops the TLS call above, so that the counts below cover the second link alone.
    device_.Simulator().ClearRequests();
    device::DeviceLink link = device_.Link();
    // If the new link already carried the flag, the refusals below would prove only what the
    // previous test proves.
    ASSERT_FALSE(link.TlsChosen());
    device::SoapLoginArguments login;
    login.password = u"secret";
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapLogin, login));
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapLogout, login));
    EXPECT_TRUE(SoapRequests().empty());
    EXPECT_TRUE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, login));
    ASSERT_EQ(SoapRequests().size(), 1u);
    EXPECT_FALSE(SoapRequests()[0].overTls);
    // The arguments hold a password, yet the capability request must not carry it.
    EXPECT_EQ(SoapRequests()[0].body.find("secret"), std::string::npos);
}

TEST_F(SoapCall, AnUnverifiedTlsPeerIsNotRemembered) {
    Describe("true", std::to_string(device_.Simulator().TlsPort()));
    device::DeviceLink link = device_.Link();
    link.tlsTrustFile.clear();
    std::u16string answer;
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, {}));
    EXPECT_FALSE(device::AnsweredOverVerifiedTls(u"127.0.0.1"));
}

TEST_F(SoapCall, AnUnreachableEndpointAnswersFalse) {
    // The description is still served and read; only the port it names has no listener. The
    // failure thus comes from the SOAP connection, after which the link permits no further
    // contact.
    Describe("false", std::to_string(device_test::UnusedLoopbackPort()));
    device::DeviceLink link = device_.Link();
    std::u16string answer;
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, {}));
    EXPECT_FALSE(link.MayContact());
}

TEST_F(SoapCall, AnAnswerLongerThanAnyXmlAnswerIsRefused) {
    // The padding alone has the greatest permitted length, so the envelope around it takes the
    // answer past the limit.
    const std::string padded = device_sim::SoapAnswer(
        "GetAuthCapability", device_sim::Element("Pad", std::string(device::kLongestXmlAnswer, 'x')));
    device_.Simulator().RouteSoap("AppReqGetAuthCapability",
                                  [padded](const Request&) { return Reply::Http(200, padded); });
    device::DeviceLink link = device_.Link();
    std::u16string answer = u"stale";
    EXPECT_FALSE(device::CallSoap(answer, link, device::kSoapGetAuthCapability, {}));
    EXPECT_TRUE(answer.empty());
}

TEST_F(SoapCall, ADescriptionLongerThanAnyXmlAnswerIsRefused) {
    // Complete and valid before the padding, and it asks for TLS: were the length ignored, the
    // flag and the port would change.
    ExpectDescriptionRefused(device_sim::DeviceDescription("true", std::to_string(device_.Simulator().TlsPort())) +
                             "<!--" + std::string(device::kLongestXmlAnswer, 'x') + "-->");
}

TEST_F(SoapCall, ADescriptionNestedPastTheBoundIsRefused) {
    std::string pad;
    // The root is level 1, so the padding starts at 2 and ends one past the bound. With a bound of
    // 4 it would add levels 2 to 5. The configuration beside it is shallow and readable, which
    // leaves the depth as the reason to refuse.
    for (std::uint64_t level = 2; level <= device::kDeepestXmlNesting + 1; ++level) pad = "<p>" + pad + "</p>";
    ExpectDescriptionRefused("<DeviceDescription>" + pad + "<QuorbelConfiguration><Ssl>true</Ssl><PortNo>" +
                             std::to_string(device_.Simulator().TlsPort()) +
                             "</PortNo></QuorbelConfiguration></DeviceDescription>");
}

TEST_F(SoapCall, DiscoveryReadsTheFlagAndThePortOrLeavesThem) {
    // Finding a description and using its values are separate: a missing or unreadable flag or
    // port keeps the caller's value and still counts as found. "yes" leaves false and "x12" leaves
    // 8080, while a valid port of 443 is taken even without a flag.
    struct Case {
        std::optional<std::string> ssl;
        std::optional<std::string> port;
        bool found;
        bool tls;
        std::uint16_t wantPort;
    } cases[] = {
        {"TRUE", "50001", true, true, 50001},
        {"true", std::nullopt, true, true, 8080},
        {"yes", "x12", true, false, 8080},
        {std::nullopt, "443", true, false, 443},
    };
    for (const Case& c : cases) {
        Describe(c.ssl, c.port);
        device::DeviceLink link = device_.Link();
        std::uint16_t port = 8080;
        bool tls = false;
        EXPECT_EQ(device::DiscoverSoapEndpoint(link, port, tls), c.found);
        EXPECT_EQ(tls, c.tls);
        EXPECT_EQ(port, c.wantPort);
    }
    // The flag is readable, but it stands under another root without the configuration element, so
    // nothing may be taken from it.
    ExpectDescriptionRefused("<Other><Ssl>true</Ssl></Other>");
}

}  // namespace
