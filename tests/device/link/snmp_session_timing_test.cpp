/*
 * Checks the timeout and retry count chosen for an SNMP session, and the target a link builds from
 * them. ChooseSessionTiming depends on its arguments alone: the number of batches, the quick flag,
 * the time of the wake-up probe and the current time. OpenSession combines such a timing with the
 * host, the port and the stored access settings.
 */
#include "device/link/snmp_session_timing.h"

#include <gtest/gtest.h>

#include <variant>

#include "device/link/device_link.h"
#include "device/link/snmp_access_settings.h"
#include "tests/winapi/store_test_root.h"

namespace {

// Counted in seconds, unlike the milliseconds of the contact gate.
constexpr std::int64_t kProbe = 1'700'000'000;

TEST(SnmpSessionTiming, FollowsTheRulesInOrder) {
    const struct {
        std::uint64_t batches;
        bool quick;
        std::int64_t wakeUp;
        std::int64_t now;
        std::uint32_t timeout;
        std::uint32_t retries;
    } cases[] = {
        {1, true, kProbe, kProbe, 1, 0},         // the probe itself
        {3, true, 0, kProbe, 1, 0},              // quick wins over batches
        {3, false, kProbe, kProbe, 400, 3},      // many batches wait longer, fewer times
        {2, false, 0, kProbe, 120, 7},           // no probe sent
        {1, false, kProbe, kProbe - 5, 120, 7},  // a clock that went back counts as 0 s
        {1, false, kProbe, kProbe + 8, 120, 7},
        {1, false, kProbe, kProbe + 100, 120, 7},
    };
    // The order of the rules matters: quick beats the number of batches, and three batches beat
    // the time since the probe. Timeouts are in hundredths of a second, so 400 is 4 s and 120 is
    // 1.2 s.
    for (const auto& c : cases) {
        const device::SnmpSessionTiming timing = device::ChooseSessionTiming(c.batches, c.quick, c.wakeUp, c.now);
        EXPECT_EQ(timing.timeoutHundredths, c.timeout) << c.batches << " " << c.now - c.wakeUp;
        EXPECT_EQ(timing.retries, c.retries) << c.batches << " " << c.now - c.wakeUp;
    }
}

TEST(SnmpSessionTiming, RetriesRiseBackToSevenOverTheEightSecondsAfterTheProbe) {
    // The index is the number of seconds since the probe. The count falls from 7 right after it to
    // 1 at seven seconds; from eight seconds on it is 7 again, as the cases above show.
    const std::uint32_t expected[] = {7, 6, 6, 5, 4, 3, 2, 1};
    for (std::int64_t seconds = 0; seconds < 8; ++seconds) {
        EXPECT_EQ(device::ChooseSessionTiming(1, false, kProbe, kProbe + seconds).retries, expected[seconds])
            << seconds;
    }
}

// OpenSession reads the stored access settings, so each test gets its own root and starts from the
// defaults.
class OpenSession : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(OpenSession, AddressesTheHostOnItsSnmpPort) {
    const struct {
        const char16_t* host;
        std::uint16_t port;
        const char* address;
    } cases[] = {
        {u"192.168.1.20", 161, "192.168.1.20:161"},
        {u"fe80::1", 161, "[fe80::1]:161"},
        {u"printer.example", 16161, "printer.example:16161"},
    };
    for (const auto& c : cases) {
        device::DeviceLink link;
        link.host = c.host;
        link.ports.snmp = c.port;
        const std::optional<device::snmp::SnmpTarget> target = link.OpenSession(1, false);
        ASSERT_TRUE(target.has_value());
        // An IPv6 address is put in brackets, since its own colons could not be told from the one
        // before the port.
        EXPECT_EQ(target->address, c.address);
    }
}

TEST_F(OpenSession, TakesTheUsersAccessAsItStandsNow) {
    device::DeviceLink link;
    link.host = u"192.0.2.5";
    std::optional<device::snmp::SnmpTarget> target = link.OpenSession(1, false);
    ASSERT_TRUE(target.has_value());
    ASSERT_TRUE(std::holds_alternative<device::snmp::SnmpCommunityAccess>(target->access));
    EXPECT_EQ(std::get<device::snmp::SnmpCommunityAccess>(target->access).community, "public");

    device::SnmpAccessSettings settings = device::DefaultSnmpAccessSettings();
    settings.snmpVersion = device::kSnmpVersionUser;
    settings.snmpSecurityLevel = device::kSnmpLevelAuth;
    std::snprintf(settings.snmpUserName, sizeof settings.snmpUserName, "admin");
    std::snprintf(settings.snmpContextName, sizeof settings.snmpContextName, "ctx");
    ASSERT_TRUE(device::StoreSnmpAccessSettings(settings));
    // The same link is used again after the settings were stored, so this fails if the link keeps
    // the access it read for the first session.
    target = link.OpenSession(3, false);
    ASSERT_TRUE(target.has_value());
    const auto* user = std::get_if<device::snmp::SnmpUserAccess>(&target->access);
    // The pointer is null when the target holds community access, so the test has to stop here
    // before using it.
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userName, "admin");
    EXPECT_EQ(user->contextName, "ctx");
    EXPECT_EQ(user->securityLevel, device::snmp::SnmpSecurityLevel::AuthNoPriv);
    // Three batches were announced in this call, which selects the longer timeout with fewer
    // retries.
    EXPECT_EQ(target->timeoutHundredths, 400u);
    EXPECT_EQ(target->retries, 3u);

    settings.snmpVersion = 2;
    ASSERT_TRUE(device::StoreSnmpAccessSettings(settings));
    // Version 2 is neither the community nor the user kind, and no target is returned instead of
    // falling back to one of them.
    EXPECT_FALSE(link.OpenSession(1, false).has_value());
}

}  // namespace
