// Object identifiers between their dotted text ("1.3.6.1.2.1.1.1.0", a
// leading dot allowed) and the library's arcs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device::snmp {

using OidArcs = std::vector<std::uint64_t>;

// Nothing for an empty text, an empty arc, a non-digit, an arc above
// 32 bits, fewer than two arcs or more than the library takes.
std::optional<OidArcs> ParseOid(std::string_view text);

// Dotted decimal without a leading dot.
std::string OidText(const OidArcs& arcs);

}  // namespace device::snmp
