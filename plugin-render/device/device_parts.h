// What the plug-in reads of the driver's device object: its own state, the
// private part of the DEVMODE and the device of a surface.
#pragma once

#include <optional>

#include "driver-shared/devmode/private_devmode.h"
#include "plugin-render/device/oem_pdev.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

OemPdev* DeviceState(const DEVOBJ* device);

// The device a surface belongs to; null without a surface.
DEVOBJ* DeviceOfSurface(const SURFOBJ* surface);

// The device's private part, bounded by its size field and by the public
// DEVMODE it lies in; empty when the device has none.
driver_shared::PartBytes DevicePrivatePart(const DEVOBJ* device);

// Whether the device's private part is a current one.
bool DeviceHasValidPart(const DEVOBJ* device);

// The record of the device's private part, header unchecked; nothing when
// the device has no part or it is too short to hold a record.
std::optional<settings::CoreData> DevicePartRecord(const DEVOBJ* device);

}  // namespace ostrak
