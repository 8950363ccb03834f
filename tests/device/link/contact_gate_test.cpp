/*
 * Checks when a link may talk to its device after a failed contact. Failures are recorded by host
 * name outside the link, and MayContact compares the record with the clock, which a fake replaces
 * here. CheckReachable adds an SNMP probe and records a failure. The records outlast a link, so
 * the tests use different hosts or clear what they recorded.
 */
#include <gtest/gtest.h>

#include "device/link/device_contact_records.h"
#include "device/link/device_link.h"
#include "tests/device/support/fake_wall_clock.h"

namespace {

using device_test::FakeWallClock;

constexpr std::int64_t kStart = 1'700'000'000'000;

// The link keeps the pointer to the counter, so the counter must live as long as the link.
// Recording a success first opens the gate, whatever was recorded for that host before.
device::DeviceLink LinkWithSnmp(const std::u16string& host, bool answers, int* queries) {
    device::DeviceLink link;
    link.host = host;
    link.snmpInteger = [answers, queries](const std::string& oid, std::int32_t& value) {
        EXPECT_EQ(oid, device::kIdentityOid);
        ++*queries;
        value = 7;
        return answers;
    };
    device::RecordDeviceContact(host, true);
    return link;
}

TEST(ContactGate, RefusesUntilMoreThanFifteenSecondsAfterAFailure) {
    FakeWallClock clock(kStart);
    device::DeviceLink link;
    link.host = u"192.0.2.20";
    device::RecordDeviceContact(link.host, false);
    EXPECT_EQ(device::LastDeviceFailure(link.host), kStart);
    clock.Set(kStart + 14'999);
    EXPECT_FALSE(link.MayContact());
    clock.Set(kStart + 15'000);
    // At exactly 15,000 ms the gate is still closed; the wait has to be exceeded.
    EXPECT_FALSE(link.MayContact());
    clock.Set(kStart + 16'000);
    EXPECT_TRUE(link.MayContact());
}

TEST(ContactGate, ASuccessfulContactForgetsTheFailure) {
    FakeWallClock clock(kStart);
    device::DeviceLink link;
    link.host = u"printer.example";
    device::RecordDeviceContact(link.host, false);
    EXPECT_FALSE(link.MayContact());
    device::RecordDeviceContact(link.host, true);
    EXPECT_TRUE(link.MayContact());
    EXPECT_FALSE(device::LastDeviceFailure(link.host).has_value());
}

TEST(ContactGate, HostsAreTextsComparedExactly) {
    FakeWallClock clock(kStart);
    device::RecordDeviceContact(u"Printer", false);
    device::DeviceLink link;
    link.host = u"printer";
    EXPECT_TRUE(link.MayContact());
    device::DeviceLink none;
    // A link without a host is refused even though no failure is recorded for it.
    EXPECT_FALSE(none.MayContact());
    // Clears the record again, so that it does not reach other tests in the same process.
    device::RecordDeviceContact(u"Printer", true);
}

TEST(CheckReachable, AFailedProbeClosesTheGateAndRepeatedChecksKeepItClosed) {
    FakeWallClock clock(kStart);
    int queries = 0;
    device::DeviceLink link = LinkWithSnmp(u"192.0.2.30", false, &queries);
    EXPECT_FALSE(link.CheckReachable());
    EXPECT_EQ(queries, 1);

    clock.Set(kStart + 10'000);
    EXPECT_FALSE(link.CheckReachable());
    EXPECT_EQ(queries, 1) << "no traffic while the gate is closed";
    // The refused check sends nothing but moves the failure time forward to 10 s, which starts the
    // wait again.
    EXPECT_EQ(device::LastDeviceFailure(link.host), kStart + 10'000);

    clock.Set(kStart + 20'000);
    // Twenty seconds after the first failure the gate would be open, but only ten have passed
    // since the renewed one. It opens after 25 s.
    EXPECT_FALSE(link.MayContact());
    clock.Set(kStart + 25'001);
    EXPECT_TRUE(link.MayContact());
}

TEST(CheckReachable, ADeviceThatAnswersStaysOpen) {
    FakeWallClock clock(kStart);
    int queries = 0;
    device::DeviceLink link = LinkWithSnmp(u"192.0.2.31", true, &queries);
    EXPECT_TRUE(link.CheckReachable());
    EXPECT_TRUE(link.MayContact());
    EXPECT_EQ(queries, 1);
    device::DeviceLink noHost;
    EXPECT_FALSE(noHost.CheckReachable());
}

}  // namespace
