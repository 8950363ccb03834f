// One variable binding of an answer, copied out of the library: the
// object's identifier as dotted text and its value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace device::snmp {

enum class SnmpSyntax {
    Integer,      // INTEGER (32-bit signed)
    OctetString,  // OCTET STRING
    Null,         // no value (a request's own binding, or a version-1 error answer)
    NoSuchObject,
    NoSuchInstance,
    EndOfMibView,
    Other,  // any other type: counters, gauges, addresses, identifiers...
};

struct SnmpVarbind {
    std::string oid;
    SnmpSyntax syntax = SnmpSyntax::Null;
    std::int32_t integer = 0;          // when syntax is Integer
    std::vector<std::uint8_t> octets;  // when syntax is OctetString
};

}  // namespace device::snmp
