// Truncated answers are refused; random and mutated answers neither crash
// the SOAP answer readers nor make them store more than their records hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "device/soap/auth_capability_answer.h"
#include "device/soap/login_check.h"
#include "device/soap/relay_screen_answer.h"
#include "hosts/device-sim/soap_answers.h"
#include "tests/device/support/random_bytes.h"

namespace {

using device_sim::Element;

// Each byte becomes one UTF-16 unit of the same value; nothing is decoded as UTF-8. The loop
// variable is unsigned so that a byte such as 0xE9 becomes 0x00E9; where char is signed, a plain
// char would be sign-extended to 0xFFE9.
std::u16string Wide(const std::string& bytes) {
    std::u16string text;
    for (unsigned char c : bytes) text += static_cast<char16_t>(c);
    return text;
}

// The order is fixed, because TheWholeSeedsAreRead picks by index: 0 goes to the capability
// reader, 1 to the relay screen reader, 2 is a login with a key and 3 a fault.
std::vector<std::string> Seeds() {
    // The list announces three entries and holds one, so even the unmutated seed has a count that
    // disagrees with its content.
    std::string selection =
        "<Value>a</Value><SelectionList><ArraySize>3</ArraySize><Selection><Id>a</Id>"
        "<Name>A</Name></Selection></SelectionList>";
    std::string control =
        "<Control><CustomName>c</CustomName><Message>m</Message><Id>i</Id><UsageType>2</UsageType>"
        "<EditType>3</EditType><Icon><No>1</No></Icon><Type>6</Type>" +
        Element("StaticSelectionControl", selection) + "</Control>";
    return {
        device_sim::SoapAnswer("GetAuthCapability",
                               device_sim::ResultElement("Ack") + Element("AuthType", "Server") +
                                   Element("TrackType", "None") + Element("Public", "true") +
                                   "<AuthenticationServerInfoList><AuthenticationServerInfo><Index>1</Index>"
                                   "<ServerName>s</ServerName></AuthenticationServerInfo>"
                                   "</AuthenticationServerInfoList>"),
        device_sim::SoapAnswer("GetMiddleServerSetting", device_sim::ResultElement("Ack") +
                                                             Element("ControlList", control + control) +
                                                             "<Screen><Id>s</Id></Screen>"),
        device_sim::SoapAnswer("Login", device_sim::ResultElement("Ack") + Element("AuthKey", "k")),
        device_sim::SoapFault("AuthIllegalPassword"),
    };
}

// Every answer goes to all three readers, whatever message it holds. Their results are ignored,
// since a mutated answer may still be acceptable; what counts is returning at all and keeping the
// counts within the record. A failed assertion leaves this helper, not the calling loop.
void ReadEverything(const std::u16string& answer) {
    settings::DeviceAuthCapability capability;
    std::uint8_t reload = 0;
    device::ApplyAuthCapabilityAnswer(answer, capability, reload);
    // Works on the record the capability answer has just filled, so the limits below are checked
    // after both readers have written to it.
    device::ApplyRelayScreenAnswer(answer, capability);
    ASSERT_LE(capability.ServerCount(), settings::DeviceAuthCapability::kMaxServers);
    ASSERT_LE(capability.RelaySettingCount(), settings::DeviceAuthCapability::kMaxRelaySettings);
    for (const settings::RelayServerSetting& setting : capability.RelaySettings()) {
        ASSERT_LE(setting.ChoiceCount(), settings::RelayServerSetting::kMaxChoices);
    }
    device::ReadLoginAnswer(answer);
}

// Refused: each reader reports failure, and nothing is stored.
void ExpectRefused(const std::u16string& answer) {
    const settings::DeviceAuthCapability untouched;
    settings::DeviceAuthCapability capability;
    // Neither zero nor one, so that a reader writing either value before it refuses is noticed.
    std::uint8_t reload = 7;
    EXPECT_FALSE(device::ApplyAuthCapabilityAnswer(answer, capability, reload));
    EXPECT_EQ(reload, 7);
    EXPECT_FALSE(device::ApplyRelayScreenAnswer(answer, capability));
    // Compared byte for byte with a fresh record, which also catches a partial write that no
    // accessor would show.
    EXPECT_TRUE(std::ranges::equal(capability.Bytes(), untouched.Bytes()));
    const device::LoginAnswer login = device::ReadLoginAnswer(answer);
    EXPECT_FALSE(login.authenticationKey);
    EXPECT_FALSE(login.faultMessage);
}

TEST(SoapAnswerFuzz, TheWholeSeedsAreRead) {
    const std::vector<std::string> seeds = Seeds();
    settings::DeviceAuthCapability capability;
    std::uint8_t reload = 0;
    EXPECT_TRUE(device::ApplyAuthCapabilityAnswer(Wide(seeds[0]), capability, reload));
    EXPECT_TRUE(device::ApplyRelayScreenAnswer(Wide(seeds[1]), capability));
    EXPECT_TRUE(device::ReadLoginAnswer(Wide(seeds[2])).authenticationKey);
    EXPECT_TRUE(device::ReadLoginAnswer(Wide(seeds[3])).faultMessage);
}

TEST(SoapAnswerFuzz, TruncatedAnswersAreRefusedQuietly) {
    for (const std::string& seed : Seeds()) {
        // Starts with the empty answer and stops short of the full size, so the complete seed is
        // never expected to fail. A seed of 10 bytes would be cut to 0, 3, 6 and 9.
        for (std::size_t length = 0; length < seed.size(); length += 3) {
            SCOPED_TRACE(seed.substr(0, length));
            ExpectRefused(Wide(seed.substr(0, length)));
        }
    }
}

TEST(SoapAnswerFuzz, MutatedAndRandomAnswersAreReadWithinBounds) {
    device_test::RandomBytes random(99);
    std::vector<std::string> seeds = Seeds();
    const std::vector<std::string_view> fragments = {"<e:Envelope>", "</e:Envelope>", "<e:Body>", "</e:Body>",
                                                     "<Control>",    "</Control>",    "<Type>",   "</Type>",
                                                     "&amp;",        "<![CDATA[",     "]]>",      "<Result>Ack"};
    for (int i = 0; i < 1500; ++i) {
        // Every third round strings fragments together; the others mutate a seed. As 3 and 4 share
        // no factor, twelve rounds mutate each seed twice: rounds 1 and 5 take seed 1, rounds 4
        // and 8 seed 0. Over 1500 rounds that makes 500 mixes and 250 mutations of each seed.
        std::string input =
            i % 3 == 0 ? random.Mix(fragments, 30) : random.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        ReadEverything(Wide(input));
    }
}

}  // namespace
