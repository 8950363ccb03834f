/*
 * Builds object identifiers as text and derives the predecessor from which GET-NEXT reaches the
 * wanted object. Failures give an empty text, which batching later skips.
 */
#include "device/link/snmp_request_item.h"

#include <utility>

namespace device {

std::string PreviousOid(std::string_view oid) {
    const std::size_t dot = oid.rfind('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view last = oid.substr(dot + 1);
    // Nineteen digits always fit in 64 bits; twenty might overflow.
    if (last.empty() || last.size() > 19) return {};
    std::uint64_t arc = 0;
    for (const char c : last) {
        if (c < '0' || c > '9') return {};
        arc = arc * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (arc == 0) return {};
    return std::string(oid.substr(0, dot + 1)) + std::to_string(arc - 1);
}

std::string JoinOid(std::string_view prefix, std::string_view index) {
    if (prefix.empty() || prefix.front() == '0' || index.empty()) return {};
    const bool prefixDot = prefix.back() == '.';
    const bool indexDot = index.front() == '.';
    // "1.3." with "6" joins, as does "1.3" with ".6".
    if (prefixDot == indexDot) return {};
    std::string joined = std::string(prefix) + std::string(index);
    if (joined.back() == '.') return {};
    return joined;
}

SnmpRequestItem::SnmpRequestItem(std::string wanted, std::uint64_t largestLength)
    : oid(std::move(wanted)), startOid(PreviousOid(oid)), maxLength(largestLength) {}

}  // namespace device
