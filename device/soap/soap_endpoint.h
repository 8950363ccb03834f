// Where the device's SOAP interface listens, from its device description.
#pragma once

#include <cstdint>

#include "device/link/device_link.h"

namespace device {

// GETs "Quorbel/DeviceDescription/" over plain HTTP and reads the element
// "QuorbelConfiguration": "Ssl" ("true" in any case turns TLS on, any other
// text off) and "PortNo" (the port, unchanged when not a number). False,
// with port and flag unchanged, when the description cannot be had or is
// refused (see device_xml.h). A description that turns TLS on is
// remembered by the link.
bool DiscoverSoapEndpoint(DeviceLink& link, std::uint16_t& port, bool& useTls);

}  // namespace device
