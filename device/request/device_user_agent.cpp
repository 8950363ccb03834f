/*
 * Joins product name and driver version with a slash, widening the version character by character.
 */
#include "device/request/device_user_agent.h"

#include "settings/schema/driver_version.h"

namespace device {

std::u16string DeviceUserAgent() {
    const std::string version(settings::kDriverVersionText);
    return std::u16string(kDriverProductName) + u"/" + std::u16string(version.begin(), version.end());
}

}  // namespace device
