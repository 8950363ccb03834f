// Between the library's PDUs and this program's texts and bindings.
#pragma once

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <string>
#include <vector>

#include "device/snmp/snmp_varbind.h"

namespace device::snmp {

// A request PDU of `command` (SNMP_MSG_GET, SNMP_MSG_GETNEXT) with one
// empty binding per identifier that parses; identifiers that do not parse
// are left out. Null when the library has no memory.
netsnmp_pdu* BuildRequestPdu(int command, const std::vector<std::string>& oids);

// The bindings of an answer PDU, in order.
std::vector<SnmpVarbind> CopyVarbinds(const netsnmp_pdu* pdu);

}  // namespace device::snmp
