#include "device/link/device_link.h"

#include "device/link/device_contact_records.h"
#include "settings/util/wide_text.h"

namespace device {

bool DeviceLink::MayContact() const { return !host.empty() && DeviceContactAllowed(host); }

bool DeviceLink::CheckReachable() {
    if (host.empty()) return false;
    std::int32_t identity = 0;
    if (GetInteger(kIdentityOid, identity)) return true;
    RecordDeviceContact(host, false);
    return false;
}

bool DeviceLink::GetInteger(const std::string& oid, std::int32_t& value) {
    if (!MayContact()) return false;
    return snmpInteger ? snmpInteger(oid, value) : SnmpGetInteger(oid, value);
}

std::string DeviceLink::HostUtf8() const { return settings::WideToUtf8Text(host); }

}  // namespace device
