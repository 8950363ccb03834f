/*
 * Runs a DeviceLink against the simulated SNMP agent and checks single reads and batched queries
 * under the different access settings. Each test builds an SnmpDevice first, because it owns the
 * temporary machine root into which the access settings are then stored. The link does not receive
 * the settings as an argument; they reach it through that store. The agent's request log and the
 * link's contact gate show what went out and how a failure was judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "device/link/device_contact_records.h"
#include "device/link/snmp_access_settings.h"
#include "tests/device/snmp/snmp_device.h"
#include "tests/device/support/elapsed.h"

namespace {

using device_test::SnmpAccess;
using device_test::SnmpDevice;

// The integer the agent answers for the identity object when AgentOptions gets no fixture text.
constexpr std::int32_t kFixtureIdentity = 1208067078;
// Ends in a dot so that a row number can be appended to form a full object name, and stripped off
// again by length.
constexpr char kPaperNamePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.";

// Unlike StoreAccess, this takes a free choice of user, password and level. The privacy password
// is stored even at the level that uses authentication alone.
void StoreUser(const char* user, const char* authPassword, std::uint8_t level) {
    device::SnmpAccessSettings settings = device::DefaultSnmpAccessSettings();
    settings.snmpVersion = device::kSnmpVersionUser;
    settings.snmpSecurityLevel = level;
    std::snprintf(settings.snmpUserName, sizeof settings.snmpUserName, "%s", user);
    std::snprintf(settings.snmpAuthPw, sizeof settings.snmpAuthPw, "%s", authPassword);
    std::snprintf(settings.snmpPrivPw, sizeof settings.snmpPrivPw, "%s", device_test::kAgentPrivPassword);
    ASSERT_TRUE(device::StoreSnmpAccessSettings(settings));
}

TEST(SnmpExchange, ReadsTheIdentityWithEveryKindOfAccess) {
    SnmpDevice device;
    ASSERT_TRUE(device.Started());
    device::DeviceLink link = device.Link();
    const struct {
        const char* what;
        const char* user;
        std::uint8_t level;
    } accesses[] = {
        {"community", nullptr, 0},
        {"user with authentication and privacy", device_test::kAgentUser, device::kSnmpLevelAuthPriv},
        {"user with authentication", device_test::kAgentAuthOnlyUser, device::kSnmpLevelAuth},
    };
    // One link serves the three rows, and it was made before the settings were stored.
    for (const auto& access : accesses) {
        if (access.user == nullptr) {
            device_test::StoreAccess(SnmpAccess::Community);
        } else {
            StoreUser(access.user, device_test::kAgentAuthPassword, access.level);
        }
        // Reset for each row, so that a value read with the previous access cannot satisfy the
        // check below.
        std::int32_t value = 0;
        EXPECT_TRUE(link.GetInteger(device::kIdentityOid, value)) << access.what;
        EXPECT_EQ(value, kFixtureIdentity) << access.what;
    }
}

// Stores the right password, a wrong one and the right one again under the same user name. A key
// cached by user name would let the second read succeed.
TEST(SnmpExchange, EverySessionKeysTheUserFromTheCurrentPasswords) {
    SnmpDevice device;
    ASSERT_TRUE(device.Started());
    device::DeviceLink link = device.Link();
    std::int32_t value = 0;
    StoreUser(device_test::kAgentUser, device_test::kAgentAuthPassword, device::kSnmpLevelAuthPriv);
    ASSERT_TRUE(link.GetInteger(device::kIdentityOid, value));

    StoreUser(device_test::kAgentUser, "not-the-password", device::kSnmpLevelAuthPriv);
    // The limit of one second separates a refusal from the agent from a wait for a time-out, which
    // would also close the gate.
    const device_test::Elapsed elapsed;
    EXPECT_FALSE(link.GetInteger(device::kIdentityOid, value)) << "no key left over from the first session";
    EXPECT_LT(elapsed.Milliseconds(), 1000) << "the agent reports the wrong digest at once";
    EXPECT_TRUE(link.MayContact()) << "a refusal is an answer";

    StoreUser(device_test::kAgentUser, device_test::kAgentAuthPassword, device::kSnmpLevelAuthPriv);
    EXPECT_TRUE(link.GetInteger(device::kIdentityOid, value));
}

TEST(SnmpExchange, AnUnknownVersionSendsNothingAndClosesTheGate) {
    SnmpDevice device;
    ASSERT_TRUE(device.Started());
    device::DeviceLink link = device.Link();
    device::SnmpAccessSettings settings = device::DefaultSnmpAccessSettings();
    settings.snmpVersion = 2;
    ASSERT_TRUE(device::StoreSnmpAccessSettings(settings));
    std::int32_t value = 0;
    EXPECT_FALSE(link.GetInteger(device::kIdentityOid, value));
    EXPECT_FALSE(link.MayContact());
    // The failed read has just closed the gate. It is opened again so that the batched query is
    // judged by the version alone and its own closing of the gate can be seen.
    device::RecordDeviceContact(link.host, true);
    device::SnmpResultList results;
    EXPECT_FALSE(link.QueryObjects({{kPaperNamePrefix + std::string("1"), 128}}, results));
    EXPECT_FALSE(link.MayContact());
    // An empty log shows that both calls ended before a request reached the agent.
    EXPECT_TRUE(device.Agent().RequestLog().empty());
}

// The host is the bare IPv6 loopback literal, without brackets or port; the port comes from the
// link as usual.
TEST(SnmpExchange, ReachesAnAgentOnIpv6) {
    device_sim::SnmpAgentOptions options = device_test::AgentOptions();
    options.ipv6 = true;
    SnmpDevice device(options);
    ASSERT_TRUE(device.Started());
    device::DeviceLink link = device.Link(u"::1");
    std::int32_t value = 0;
    EXPECT_TRUE(link.GetInteger(device::kIdentityOid, value));
    EXPECT_EQ(value, kFixtureIdentity);
}

class SnmpBatchedQuery : public testing::TestWithParam<SnmpAccess> {};

// Asks for 256 rows, of which the fixture answers seven. Rows without a value are left out of the
// results and do not make the query fail.
TEST_P(SnmpBatchedQuery, SendsAllBatchesAtOnceAndCollectsEveryAnswer) {
    SnmpDevice device;
    ASSERT_TRUE(device.Started());
    device_test::StoreAccess(GetParam());
    device::DeviceLink link = device.Link();
    std::vector<device::SnmpRequestItem> items;
    for (int row = 1; row <= 256; ++row) items.emplace_back(kPaperNamePrefix + std::to_string(row), 128);
    device::SnmpResultList results;
    const device_test::Elapsed elapsed;
    ASSERT_TRUE(link.QueryObjects(items, results));
    EXPECT_LT(elapsed.Milliseconds(), 3000);

    std::vector<std::string> answered;
    for (const auto& varbind : results) answered.push_back(varbind.oid.substr(std::strlen(kPaperNamePrefix)));
    // The order of the answers is not part of the check, so they are sorted by number; sorted as
    // text, "10" would come before "2".
    std::sort(answered.begin(), answered.end(),
              [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    EXPECT_EQ(answered, (std::vector<std::string>{"1", "2", "3", "4", "10", "200", "256"}));
    std::string name;
    // Row 256 is the last item asked for, so finding its text shows that the end of the list was
    // collected too.
    EXPECT_TRUE(device::FindTextAnswer(kPaperNamePrefix + std::string("256"), results, 128, name));
    EXPECT_EQ(name, "Last row");
    // The log has one entry for each object, so a request sent twice would push the size above
    // 256.
    EXPECT_EQ(device.Agent().RequestLog().size(), 256u) << "one GET-NEXT of each object, each once";
}

INSTANTIATE_TEST_SUITE_P(Access, SnmpBatchedQuery, testing::Values(SnmpAccess::Community, SnmpAccess::UserAuthPriv),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, where GoogleTest
                             // accepts no spaces or dashes and needs each name to be unique.
                             return info.param == SnmpAccess::Community ? "Community" : "UserAuthPriv";
                         });

}  // namespace
