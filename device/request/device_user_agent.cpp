#include "device/request/device_user_agent.h"

namespace device {
namespace {

std::u16string Decimal(int value) {
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string DeviceUserAgent() {
    return std::u16string(kDriverProductName) + u"/" + Decimal(kDriverVersionMajor) + u"." +
           Decimal(kDriverVersionMinor) + u"." + Decimal(kDriverVersionBuild);
}

}  // namespace device
