/*
 * Measures how a DeviceLink behaves when the device never answers: how many datagrams it sends,
 * how long it waits and whether the contact gate closes. SilentUdpDevice supplies the count and
 * Elapsed the duration, while FakeWallClock moves the time since the probe without waiting.
 * Contact has to be recorded as good again after a time-out before the next operation is measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/link/device_contact_records.h"
#include "device/link/device_link.h"
#include "tests/device/snmp/silent_udp_device.h"
#include "tests/device/support/elapsed.h"
#include "tests/device/support/fake_wall_clock.h"
#include "tests/winapi/store_test_root.h"

namespace {

using device_test::Elapsed;
using device_test::FakeWallClock;
using device_test::SilentUdpDevice;

constexpr std::int64_t kStartMs = 1'700'000'000'000;

// The good contact record opens the gate, which an earlier test may have left closed for the same
// host.
device::DeviceLink LinkTo(const SilentUdpDevice& device) {
    device::DeviceLink link;
    link.host = u"127.0.0.1";
    link.ports.snmp = device.Port();
    device::RecordDeviceContact(link.host, true);
    return link;
}

std::vector<device::SnmpRequestItem> PaperNames(int rows) {
    std::vector<device::SnmpRequestItem> items;
    for (int row = 1; row <= rows; ++row) {
        items.emplace_back("1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1." + std::to_string(row), 128);
    }
    return items;
}

// The probe and what it does to the operations of the next seconds share
// the process-wide probe time, so they are one story.
TEST(SilentDevice, TheWakeUpProbeGoesOutOncePerProcessAndShortensTheRetriesAfterIt) {
    testing_support::TemporaryMachineRoot root;
    FakeWallClock clock(kStartMs);
    SilentUdpDevice device;
    device::DeviceLink first = LinkTo(device);
    first.SendWakeUpProbe(device::kIdentityOid);
    EXPECT_EQ(device.WaitForDatagrams(5, 1000), 5u);
    EXPECT_TRUE(first.MayContact()) << "the probe expects no answer";

    device::DeviceLink second = LinkTo(device);
    second.SendWakeUpProbe(device::kIdentityOid);
    // Asking for a sixth datagram makes the wait run its full 200 ms, so a late extra one would be
    // counted.
    EXPECT_EQ(device.WaitForDatagrams(6, 200), 5u) << "a second printer sends no probe";

    // Seven seconds after the probe an operation gets one retry of 1.2 s.
    clock.Set(kStartMs + 7000);
    std::int32_t value = 0;
    Elapsed single;
    EXPECT_FALSE(first.GetInteger(device::kIdentityOid, value));
    // The first send and the one retry wait 1.2 s each, about 2.4 s together; the lower bound
    // leaves 100 ms for timer inaccuracy.
    EXPECT_GE(single.Milliseconds(), 2300);
    EXPECT_LT(single.Milliseconds(), 3500);
    // Five from the probe and two from this read make seven.
    EXPECT_EQ(device.WaitForDatagrams(7, 200), 7u);
    EXPECT_FALSE(first.MayContact()) << "the time-out closes the gate";

    device::RecordDeviceContact(first.host, true);
    device::SnmpResultList results;
    Elapsed batch;
    // Four rows fit into one batch, which is sent twice like the single read and brings the total
    // from seven to nine.
    EXPECT_FALSE(first.QueryObjects(PaperNames(4), results)) << "one batch unanswered fails";
    EXPECT_GE(batch.Milliseconds(), 2300);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(first.MayContact());
    EXPECT_EQ(device.WaitForDatagrams(9, 200), 9u);
}

TEST(SilentDevice, ABatchedQueryEndsWithinTwoSecondsPerBatch) {
    testing_support::TemporaryMachineRoot root;
    SilentUdpDevice device;
    device::DeviceLink link = LinkTo(device);
    device::SnmpResultList results;
    Elapsed elapsed;
    // The 250 rows make three batches, so the query may last 3 times 2 s. Success here says
    // nothing about answers, so a caller has to look at the results.
    EXPECT_TRUE(link.QueryObjects(PaperNames(250), results)) << "the batched form always reports success";
    EXPECT_GE(elapsed.Milliseconds(), 6000);
    EXPECT_LT(elapsed.Milliseconds(), 7000);
    EXPECT_TRUE(results.empty());
    // Three requests at once, each sent again after its 4 s time-out.
    EXPECT_EQ(device.WaitForDatagrams(7, 100), 6u);
}

}  // namespace
