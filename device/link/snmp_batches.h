// How the items of one GET-NEXT query are packed into request PDUs: in item
// order, at most 100 objects and a bounded weight per PDU.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/link/snmp_request_item.h"

namespace device {

inline constexpr std::size_t kMaxObjectsPerBatch = 100;
inline constexpr std::uint64_t kBatchWeightLimit = 0x30000;
// Items expecting this much or more are never asked for.
inline constexpr std::uint64_t kLongestExpectedValue = 262144;

struct SnmpBatchPair {
    std::string oid;       // the wanted object
    std::string startOid;  // what the request names
};

using SnmpBatch = std::vector<SnmpBatchPair>;

// The largest of 4, the expected length, the arc counts and the text
// lengths of both identifiers.
std::uint64_t ItemWeight(const SnmpRequestItem& item);

// Skips items that expect no value or one of kLongestExpectedValue bytes or
// more, and items without identifiers or whose two identifiers are equal.
std::vector<SnmpBatch> BuildBatches(const std::vector<SnmpRequestItem>& items);

}  // namespace device
