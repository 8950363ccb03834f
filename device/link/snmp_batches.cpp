/*
 * Packs request items into batches in their given order. Items that cannot be asked for are
 * dropped, the others weighed, and a batch is closed before the item that would reach a limit.
 */
#include "device/link/snmp_batches.h"

#include <algorithm>

namespace device {
namespace {

std::uint64_t ArcCount(const std::string& oid) {
    // Arcs are one more than the dots: "1.3.6" has 3.
    return static_cast<std::uint64_t>(std::count(oid.begin(), oid.end(), '.')) + 1;
}

bool IsAskable(const SnmpRequestItem& item) {
    return item.maxLength != 0 && item.maxLength < kLongestExpectedValue && !item.oid.empty() &&
           !item.startOid.empty() && item.oid != item.startOid;
}

}  // namespace

std::uint64_t ItemWeight(const SnmpRequestItem& item) {
    return std::max({std::uint64_t{4}, item.maxLength, ArcCount(item.oid), ArcCount(item.startOid),
                     static_cast<std::uint64_t>(item.oid.size()), static_cast<std::uint64_t>(item.startOid.size())});
}

std::vector<SnmpBatch> BuildBatches(const std::vector<SnmpRequestItem>& items) {
    std::vector<SnmpBatch> batches;
    SnmpBatch current;
    std::uint64_t total = 0;
    for (const SnmpRequestItem& item : items) {
        if (!IsAskable(item)) continue;
        const std::uint64_t weight = ItemWeight(item);
        total += weight;
        // The total already includes this item. A single item of weight 200000 exceeds the limit
        // of 196608, so the emptiness test lets it travel alone instead of pushing an empty batch.
        if (current.size() >= kMaxObjectsPerBatch || (!current.empty() && total >= kBatchWeightLimit)) {
            batches.push_back(std::move(current));
            current.clear();
            total = weight;
        }
        current.push_back({item.oid, item.startOid});
    }
    if (!current.empty()) batches.push_back(std::move(current));
    return batches;
}

}  // namespace device
