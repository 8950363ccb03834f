// The user agent of every HTTP request to the device: the driver's product
// name and the driver version of the whole system.
#pragma once

#include <string>

namespace device {

inline constexpr char16_t kDriverProductName[] = u"zornic_TRAVO_3470_Printer_Driver";

// "zornic_TRAVO_3470_Printer_Driver/5.0.551".
std::u16string DeviceUserAgent();

}  // namespace device
