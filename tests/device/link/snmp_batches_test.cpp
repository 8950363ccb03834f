/*
 * Checks how a list of SNMP request items is split into batches. BuildBatches keeps the item order
 * and closes a batch when it holds 100 objects or when the next item would bring its weight to the
 * limit. Items that cannot be asked for are left out. ItemWeight gives the weight of one item.
 */
#include "device/link/snmp_batches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device::BuildBatches;
using device::SnmpRequestItem;

// Rows count from 1 because an object is asked for through its predecessor, and a last arc of 0
// has none.
std::vector<SnmpRequestItem> Rows(int count, std::uint64_t length) {
    std::vector<SnmpRequestItem> items;
    for (int row = 1; row <= count; ++row) {
        items.emplace_back("1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1." + std::to_string(row), length);
    }
    return items;
}

std::vector<std::size_t> Sizes(const std::vector<device::SnmpBatch>& batches) {
    std::vector<std::size_t> sizes;
    for (const auto& batch : batches) sizes.push_back(batch.size());
    return sizes;
}

TEST(SnmpBatches, HoldAtMostOneHundredObjectsInItemOrder) {
    const std::vector<device::SnmpBatch> batches = BuildBatches(Rows(250, 128));
    EXPECT_EQ(Sizes(batches), (std::vector<std::size_t>{100, 100, 50}));
    EXPECT_EQ(batches[1].front().oid, "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.101");
    EXPECT_EQ(batches[1].front().startOid, "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.100");
    EXPECT_EQ(batches[2].back().oid, "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.250");
}

TEST(SnmpBatches, CloseBeforeTheirWeightReachesTheLimit) {
    // 65,536 weighs three to a batch only if the total stays below 196,608.
    EXPECT_EQ(Sizes(BuildBatches(Rows(5, 65536))), (std::vector<std::size_t>{2, 2, 1}));
    // Three items weigh 196,605, just below the limit, so they fit together; one more byte each
    // would make 196,608 and leave two.
    EXPECT_EQ(Sizes(BuildBatches(Rows(5, 65535))), (std::vector<std::size_t>{3, 2}));
    // An item heavier than the limit alone still makes a batch of its own.
    EXPECT_EQ(Sizes(BuildBatches(Rows(2, 200000))), (std::vector<std::size_t>{1, 1}));
}

TEST(SnmpBatches, WeighTheLongestOfLengthAndIdentifiers) {
    const SnmpRequestItem shortValue("1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.5", 1);
    EXPECT_EQ(device::ItemWeight(shortValue), shortValue.oid.size());
    // Both identifiers, 1.3 and 1.2, have three characters and the length is 1, yet the weight is
    // 4, so there is a lower bound.
    EXPECT_EQ(device::ItemWeight(SnmpRequestItem("1.3", 1)), 4u);
    EXPECT_EQ(device::ItemWeight(SnmpRequestItem("1.3.7", 512)), 512u);
}

TEST(SnmpBatches, LeaveOutItemsThatCannotBeAsked) {
    std::vector<SnmpRequestItem> items = {
        {"1.3.6.1.2", 0},       // expects nothing
        {"1.3.6.1.2", 262144},  // expects too much
        {"1.3.6.1.0", 4},       // no predecessor
        {"", 4},
    };
    items.push_back({"1.3.6.1.3", 4});
    // The constructor derives a proper start, so it has to be overwritten afterwards to get this
    // case.
    items.back().startOid = items.back().oid;  // would ask for itself
    EXPECT_TRUE(BuildBatches(items).empty());
    items.emplace_back("1.3.6.1.9", 262143);
    // 262,143 is the largest length accepted, one below the refused 262,144. The five items before
    // it are still left out.
    EXPECT_EQ(Sizes(BuildBatches(items)), (std::vector<std::size_t>{1}));
}

}  // namespace
