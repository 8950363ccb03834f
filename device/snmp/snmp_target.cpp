/*
 * Decides the address family from the address's first character alone.
 */
#include "device/snmp/snmp_target.h"

namespace device::snmp {

bool TargetIsIpv6(const SnmpTarget& target) { return !target.address.empty() && target.address.front() == '['; }

}  // namespace device::snmp
