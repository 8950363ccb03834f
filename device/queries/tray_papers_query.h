// Which paper each of the device's input trays holds: size (or the name of
// a custom size), tray name, and the media, whose values go to the settings
// at once through the application's media handlers.
#pragma once

#include "device/queries/device_query_application.h"
#include "device/queries/device_tray_table.h"

namespace device {

// True when the device answered at least one value. A media value the
// device codes outside the tables marks the tray's value known with the
// none value and is not handed to the settings.
bool QueryTrayPapers(DeviceQueryApplication* application, DeviceTrayTable* table);

}  // namespace device
