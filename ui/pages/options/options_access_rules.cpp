// The state of the SNMPv3 password entries by security level.
#include "ui/pages/options/options_access_rules.h"

#include "device/link/snmp_access_settings.h"
#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

int SnmpPasswordStateFlags(SnmpPassword password, std::uint8_t securityLevel) {
    const std::uint8_t lowestLevel =
        password == SnmpPassword::Authentication ? device::kSnmpLevelAuth : device::kSnmpLevelAuthPriv;
    const bool usable = securityLevel >= lowestLevel && securityLevel <= device::kSnmpLevelAuthPriv;
    return usable ? change_flags::kEnabled : change_flags::kDisabled;
}

}  // namespace kestrum
