// The authentication operations of the device link against the simulated
// device: capability, relay screen and the login check.
#include <gtest/gtest.h>

#include "device/link/device_link.h"
#include "hosts/device-sim/canned_device.h"
#include "hosts/device-sim/soap_answers.h"
#include "tests/device/support/simulated_device.h"
#include "tests/device/support/unused_port.h"

namespace {

using namespace settings::text;
using device_sim::Reply;
using device_sim::Request;

// Googletest builds a new fixture for each test, so recorded requests and routes do not carry
// over. The assertion in SetUp ends a test early when the simulator did not start.
class AuthenticationOperations : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.Started()); }

    device::SoapLoginArguments Login(const std::u16string& password) {
        device::SoapLoginArguments login;
        login.authenticationKind = device::kAuthenticationByDevice;
        login.userName = u"operator";
        login.password = password;
        return login;
    }

    // Returns the actions in the order the simulator lists its requests. The path must match
    // exactly, which leaves out the fetches of /Quorbel/DeviceDescription/. The header is taken as
    // sent, so the quotes around an action are part of the text.
    std::vector<std::string> SoapActions() {
        std::vector<std::string> actions;
        for (const Request& request : device_.Simulator().Requests()) {
            if (request.path == "/Quorbel") actions.push_back(request.Header("SOAPAction"));
        }
        return actions;
    }

    device_test::SimulatedDevice device_;
};

TEST_F(AuthenticationOperations, LearnsTheCapability) {
    device_sim::CannedDeviceSettings settings;
    settings.authType = "Server";
    settings.servers = {"ldap-1", "ldap-2"};
    device_sim::CannedDevice canned(device_.Simulator(), settings);
    device::DeviceLink link = device_.Link();
    settings::DeviceAuthCapability capability;
    // Starts at 1 so that the 0 expected below proves that the query wrote it.
    std::uint8_t reload = 1;
    ASSERT_TRUE(link.QueryAuthCapability(capability, reload));
    EXPECT_EQ(capability.AuthType(), 3);
    ASSERT_EQ(capability.ServerCount(), 2u);
    EXPECT_EQ(capability.Servers()[1].Name(), "ldap-2");
    EXPECT_EQ(reload, 0);
}

TEST_F(AuthenticationOperations, LoadsTheRelayScreen) {
    device_sim::CannedDevice canned(device_.Simulator(), {});
    device::DeviceLink link = device_.Link();
    settings::DeviceAuthCapability capability;
    ASSERT_TRUE(link.QueryRelayServerScreen(2, capability));
    EXPECT_EQ(capability.RelayScreenId(), "screen-1");
    ASSERT_EQ(capability.RelaySettingCount(), 1u);
    EXPECT_EQ(capability.RelaySettings()[0].TextValue(), "Sales");
    std::vector<Request> requests = device_.Simulator().Requests();
    // The parsed answer cannot show what was asked, so the language is looked up in the body of
    // the last recorded request.
    EXPECT_NE(requests.back().body.find("<Language>Fr</Language>"), std::string::npos);
}

TEST_F(AuthenticationOperations, AnUnreachableDeviceIsNotAsked) {
    device_sim::CannedDevice canned(device_.Simulator(), {});
    device::DeviceLink link = device_.Link();
    // The simulator is running and would answer; just the SNMP probe fails. Zero connections at
    // the end thus show that both operations stopped after the probe and not that a connection was
    // refused.
    link.snmpInteger = [](const std::string&, std::int32_t&) { return false; };
    settings::DeviceAuthCapability capability;
    std::uint8_t reload = 0;
    EXPECT_FALSE(link.QueryAuthCapability(capability, reload));
    // This is the row a successful check leaves behind, so finding another one afterwards proves
    // that the failure set it. The other tests also start from the row they do not expect.
    TextRow row = L10N_LBL_AUTHENTICATION_MSG420;
    EXPECT_FALSE(link.VerifyLogin(Login(u"pa&ss<word>"), row));
    EXPECT_EQ(row, L10N_LBL_AUTHENTICATION_MSG424);
    EXPECT_EQ(device_.Simulator().ConnectionCount(), 0u);
}

TEST_F(AuthenticationOperations, ACheckedLoginIsLoggedOutAtOnce) {
    for (bool tls : {false, true}) {
        device_sim::CannedDeviceSettings settings;
        settings.soapOverTls = tls;
        device_sim::CannedDevice canned(device_.Simulator(), settings);
        // Drops what the previous turn recorded, so the list of actions below belongs to one
        // transport.
        device_.Simulator().ClearRequests();
        device::DeviceLink link = device_.Link();
        TextRow row = L10N_LBL_AUTHENTICATION_MSG424;
        ASSERT_TRUE(link.VerifyLogin(Login(u"pa&ss<word>"), row)) << tls;
        EXPECT_EQ(row, L10N_LBL_AUTHENTICATION_MSG420);
        // The login opened a session on the device and the logout closed it again; a check must
        // not leave one behind.
        EXPECT_EQ(canned.OpenSessions(), 0u);
        std::string prefix = "\"http://www.tarvik-nolbern.example/service/Quorbel-3-1#";
        EXPECT_EQ(SoapActions(), (std::vector<std::string>{prefix + "AppReqLogin\"", prefix + "AppReqLogout\""}));
        for (const Request& request : device_.Simulator().Requests()) {
            // The transport is compared for the SOAP requests alone, so the description may be
            // fetched another way.
            if (request.path == "/Quorbel") {
                EXPECT_EQ(request.overTls, tls);
            }
        }
    }
}

TEST_F(AuthenticationOperations, AForgedPlainDescriptionGetsNoCredentialsFromADeviceSeenOnTls) {
    device_sim::CannedDeviceSettings settings;
    settings.soapOverTls = true;
    device_sim::CannedDevice canned(device_.Simulator(), settings);
    TextRow row = L10N_LBL_AUTHENTICATION_MSG424;
    // This login over TLS is what makes the device known as one that uses it. It runs through a
    // temporary link, so that knowledge has to outlast the link object for the second attempt to
    // be refused.
    ASSERT_TRUE(device_.Link().VerifyLogin(Login(u"pa&ss<word>"), row));

    const std::string plain = std::to_string(device_.Simulator().PlainPort());
    // From here on the device describes itself as offering SOAP without TLS on the plain port. The
    // new route takes the place of the canned description.
    device_.Simulator().Route("/Quorbel/DeviceDescription/", [plain](const Request&) {
        return Reply::Http(200, device_sim::DeviceDescription("false", plain));
    });
    device_.Simulator().ClearRequests();
    device::DeviceLink link = device_.Link();
    row = L10N_LBL_AUTHENTICATION_MSG420;
    EXPECT_FALSE(link.VerifyLogin(Login(u"pa&ss<word>"), row));
    EXPECT_EQ(row, L10N_LBL_AUTHENTICATION_MSG424);

    const std::vector<Request> requests = device_.Simulator().Requests();
    // The description is still fetched, but nothing follows it: the refusal comes before a login
    // request is sent.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/Quorbel/DeviceDescription/");
    // In XML the ampersand of the password is written as &amp;, so the search uses "pa&amp;ss";
    // looking for the raw form would miss a password that was sent.
    EXPECT_EQ(requests[0].raw.find("pa&amp;ss"), std::string::npos);
    EXPECT_EQ(canned.OpenSessions(), 0u);
}

TEST_F(AuthenticationOperations, ARefusedLoginGivesTheDevicesMessage) {
    device_sim::CannedDevice canned(device_.Simulator(), {});
    device::DeviceLink link = device_.Link();
    TextRow row = L10N_LBL_AUTHENTICATION_MSG420;
    EXPECT_FALSE(link.VerifyLogin(Login(u"wrong"), row));
    EXPECT_EQ(row, L10N_LBL_AUTHENTICATION_MSG427);
    // The one action is the login itself. No session was opened, so there is nothing to log out.
    EXPECT_EQ(SoapActions().size(), 1u);
}

TEST_F(AuthenticationOperations, ALoginWhoseLogoutCannotBeSentFails) {
    device_sim::CannedDevice canned(device_.Simulator(), {});
    // The second description sends the logout to a port nobody listens on.
    auto descriptions = std::make_shared<int>(0);
    std::uint16_t plain = device_.Simulator().PlainPort();
    std::uint16_t dead = device_test::UnusedLoopbackPort();
    device_.Simulator().Route("/Quorbel/DeviceDescription/", [descriptions, plain, dead](const Request&) {
        // The count is raised after the comparison: the first fetch sees 0 and gets the live port,
        // later ones see 1 or more and get the dead one. It sits behind a shared pointer so that
        // copies of the handler count together.
        std::string port = std::to_string((*descriptions)++ == 0 ? plain : dead);
        return Reply::Http(200, device_sim::DeviceDescription("false", port));
    });
    device::DeviceLink link = device_.Link();
    TextRow row = L10N_LBL_AUTHENTICATION_MSG420;
    EXPECT_FALSE(link.VerifyLogin(Login(u"pa&ss<word>"), row));
    EXPECT_EQ(row, L10N_LBL_AUTHENTICATION_MSG424);
    // The device accepted the login and still holds the session, yet the check reports failure
    // because the logout did not get through.
    EXPECT_EQ(canned.OpenSessions(), 1u);
}

}  // namespace
