// One object to fetch with GET-NEXT, and the identifier arithmetic that
// makes it: every wanted object is asked for as the successor of the
// identifier just before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace device {

// The identifier up to and including its last dot, then the last arc minus
// one; empty when there is no dot, the last arc is no number, or it is 0.
std::string PreviousOid(std::string_view oid);

// Prefix and index with exactly one dot between them; empty when the
// prefix is missing or begins with "0", the index is empty, both or
// neither supply the dot, or the result ends with a dot.
std::string JoinOid(std::string_view prefix, std::string_view index);

struct SnmpRequestItem {
    SnmpRequestItem(std::string oid, std::uint64_t maxLength);

    std::string oid;
    std::string startOid;     // PreviousOid(oid)
    std::uint64_t maxLength;  // the largest value length expected; weighs the item in batching
};

}  // namespace device
