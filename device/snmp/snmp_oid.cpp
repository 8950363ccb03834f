/*
 * Converts object identifiers between dotted text and lists of numbers. Parsing accepts one
 * leading dot, but the text built from the numbers has none, so ".1.3.6" comes back as "1.3.6".
 */
#include "device/snmp/snmp_oid.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

namespace device::snmp {

std::optional<OidArcs> ParseOid(std::string_view text) {
    if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    OidArcs arcs;
    std::uint64_t arc = 0;
    bool digits = false;
    for (const char c : text) {
        if (c == '.') {
            // A dot must follow a digit, which rejects "1..3"; the same test after the loop
            // rejects "1." and empty text.
            if (!digits) return std::nullopt;
            arcs.push_back(arc);
            arc = 0;
            digits = false;
        } else if (c >= '0' && c <= '9') {
            arc = arc * 10 + static_cast<std::uint64_t>(c - '0');
            // Checking after each digit keeps the 64-bit product from overflowing.
            if (arc > UINT32_MAX) return std::nullopt;
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    arcs.push_back(arc);
    if (arcs.size() < 2 || arcs.size() > MAX_OID_LEN) return std::nullopt;
    return arcs;
}

std::string OidText(const OidArcs& arcs) {
    std::string text;
    for (const std::uint64_t arc : arcs) {
        if (!text.empty()) text += '.';
        text += std::to_string(arc);
    }
    return text;
}

}  // namespace device::snmp
