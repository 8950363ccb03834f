// Which optional units the device has: asked over SNMP, or for a printer on
// a USB port through a PJL status job, mapped onto the installed options
// and fitted to a valid combination of units.
#pragma once

#include <cstdint>

#include "device/queries/device_query_application.h"

namespace device {

// The port kind of a USB port ("USB" and one to three digits).
inline constexpr std::uint32_t kUsbPortKind = 5;

// Writes bytes 1 to 17 of `options` (byte 0 stays). False without an
// application or record, without a device address unless the port is a
// USB port, and when the device does not answer its identity object.
bool QueryInstalledOptions(DeviceQueryApplication* application, settings::InstallableOptions* options);

// Queries into a copy of the application's installed options, takes the
// result over and hands every unit whose value changed to its handler with
// the device's change scope, in byte order. False, nothing changed, when
// the query fails.
bool RefreshInstalledOptions(DeviceQueryApplication* application);

}  // namespace device
