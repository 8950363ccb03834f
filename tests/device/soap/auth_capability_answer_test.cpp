/*
 * Checks how a GetAuthCapability answer is turned into a DeviceAuthCapability and a reload flag
 * for the relay screen. Small builders compose the answer from its kinds and server list, and
 * Apply runs it against a chosen earlier state. That earlier state matters, since some answers
 * keep the stored relay settings and others clear them.
 */
#include "device/soap/auth_capability_answer.h"

#include <gtest/gtest.h>

#include "hosts/device-sim/soap_answers.h"

namespace {

using device_sim::Element;
using device_sim::ResultElement;

// Widens byte by byte, which is right for ASCII only.
std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string Capability(const std::string& content) {
    return Wide(device_sim::SoapAnswer("GetAuthCapability", content));
}

// With the defaults a test names just the authentication kind and still gets an acknowledged
// answer with the three elements in place.
std::string Kinds(const std::string& auth, const std::string& track = "None",
                  const std::string& publicUsers = "false") {
    return ResultElement("Ack") + Element("AuthType", auth) + Element("TrackType", track) +
           Element("Public", publicUsers);
}

// Indexes run from 1. With usable false each Index is "x", which is no number, while the names
// stay as they were.
std::string Servers(int count, bool usable = true) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        list += "<AuthenticationServerInfo>" + Element("Index", usable ? std::to_string(i) : "x") +
                Element("ServerName", "server" + std::to_string(i)) + "</AuthenticationServerInfo>";
    }
    return Element("AuthenticationServerInfoList", list);
}

struct Applied {
    bool ok;
    settings::DeviceAuthCapability capability;
    std::uint8_t reload;
};

// Works on copies, so the caller's capability stays unchanged. The default reload of 9 is neither
// 0 nor 1, so a test that then sees 0 knows the flag was written.
Applied Apply(const std::u16string& answer, settings::DeviceAuthCapability capability = {}, std::uint8_t reload = 9) {
    Applied applied{false, capability, reload};
    applied.ok = device::ApplyAuthCapabilityAnswer(answer, applied.capability, applied.reload);
    return applied;
}

TEST(AuthCapabilityAnswer, ReadsTheKindsWithoutRegardToCase) {
    Applied applied = Apply(Capability(Kinds("device", "ONWITHUSERAUTHENTICATION", "TRUE")));
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.capability.AuthType(), 2);
    EXPECT_EQ(applied.capability.TrackType(), 4);
    EXPECT_EQ(applied.capability.PublicMode(), 1);
    EXPECT_EQ(applied.reload, 0);
    // An authentication kind that is not known still gives a result, with type 0.
    EXPECT_EQ(Apply(Capability(Kinds("Elsewhere", "Password", "false"))).capability.AuthType(), 0);
    // Public mode is 1 for true and 2 for false, so "false" can be told from a value of 0.
    EXPECT_EQ(Apply(Capability(Kinds("None", "Password", "false"))).capability.PublicMode(), 2);
}

TEST(AuthCapabilityAnswer, RefusesAnswersWithoutAckOrKindsOrEnvelope) {
    EXPECT_FALSE(Apply(Capability(ResultElement("Nack") + Element("AuthType", "Device"))).ok);
    // The acknowledgement alone is not enough: TrackType and Public are missing here.
    EXPECT_FALSE(Apply(Capability(ResultElement("Ack") + Element("AuthType", "Device"))).ok);
    std::string otherPrefix = device_sim::SoapAnswer("GetAuthCapability", Kinds("Device"));
    // Both the opening and the closing tag are renamed, so they still match and the prefix is what
    // differs. The 10 is the length of "e:Envelope".
    otherPrefix.replace(otherPrefix.find("e:Envelope"), 10, "s:Envelope");
    otherPrefix.replace(otherPrefix.rfind("e:Envelope"), 10, "s:Envelope");
    EXPECT_FALSE(Apply(Wide(otherPrefix)).ok);
    EXPECT_FALSE(Apply(u"").ok);
    EXPECT_FALSE(Apply(u"<e:Envelope><e:Body>").ok);
}

TEST(AuthCapabilityAnswer, KeepsAtMostTwentyServersAndNeedsOne) {
    // Of 25 servers the first 20 are kept in order, so the last one kept has number 20; the
    // surplus does not fail the answer.
    Applied applied = Apply(Capability(Kinds("Server") + Servers(25)));
    ASSERT_TRUE(applied.ok);
    ASSERT_EQ(applied.capability.ServerCount(), 20u);
    std::vector<settings::AuthServerEntry> servers = applied.capability.Servers();
    EXPECT_EQ(servers.front().Name(), "server1");
    EXPECT_EQ(servers.back().Number(), 20);
    // Entries without a numeric index do not count, so three of them are as good as an empty list,
    // and the Server kind fails without one entry.
    EXPECT_FALSE(Apply(Capability(Kinds("Server") + Servers(3, false))).ok);
    EXPECT_FALSE(Apply(Capability(Kinds("Server"))).ok);
}

settings::DeviceAuthCapability WithRelaySettings(std::size_t count, std::uint32_t renewal) {
    settings::DeviceAuthCapability capability;
    capability.SetRelaySettings(std::vector<settings::RelayServerSetting>(count));
    capability.SetRelayRenewal(renewal);
    return capability;
}

// The stored renewal is 4 in each case. An answer of 4 with three settings stored needs no reload;
// 5 differs, so it is stored and asks for one. A missing element, or no stored settings, asks for
// a reload as well and keeps 4. The text "x" with six settings keeps 4 and asks for none.
TEST(AuthCapabilityAnswer, ReloadsTheRelayScreenOnlyWhenItChangedOrIsMissing) {
    struct Case {
        std::string renewal;  // empty: no renewal element
        std::size_t stored;
        std::uint8_t reload;
        std::uint32_t renewalAfter;
    } cases[] = {
        {"4", 3, 0, 4}, {"5", 3, 1, 5}, {"", 3, 1, 4}, {"4", 0, 1, 4}, {"x", 6, 0, 4},
    };
    for (const Case& c : cases) {
        std::string content = Kinds("MiddleServer");
        if (!c.renewal.empty()) content += Element("MiddleServerRenewalFlag", c.renewal);
        Applied applied = Apply(Capability(content), WithRelaySettings(c.stored, 4), 0);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.reload, c.reload) << c.renewal << " " << c.stored;
        EXPECT_EQ(applied.capability.RelayRenewal(), c.renewalAfter);
        // The answer only flags the reload; the stored settings stay in place until a new screen
        // is read.
        EXPECT_EQ(applied.capability.RelaySettingCount(), c.stored);
        EXPECT_EQ(applied.capability.ServerCount(), 0u);
    }
}

TEST(AuthCapabilityAnswer, OtherKindsForgetTheRelayScreenAndTheServers) {
    // Relay settings, renewal, servers and reload flag all start out set, so each zero below shows
    // that the Device kind cleared it.
    settings::DeviceAuthCapability capability = WithRelaySettings(2, 7);
    capability.SetServers(std::vector<settings::AuthServerEntry>(3));
    Applied applied = Apply(Capability(Kinds("Device")), capability, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.capability.RelaySettingCount(), 0u);
    EXPECT_EQ(applied.capability.ServerCount(), 0u);
    EXPECT_EQ(applied.capability.RelayRenewal(), 0u);
    EXPECT_EQ(applied.reload, 0);
}

}  // namespace
