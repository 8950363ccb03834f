/*
 * Reaches the plug-in's data through the driver's device object, answering null pointers with null
 * or empty results. The state, device and part are views of memory held elsewhere;
 * DevicePartRecord hands out a copy.
 */
#include "plugin-render/device/device_parts.h"

namespace ostrak {

OemPdev* DeviceState(const DEVOBJ* device) {
    return device != nullptr ? static_cast<OemPdev*>(device->pdevOEM) : nullptr;
}

DEVOBJ* DeviceOfSurface(const SURFOBJ* surface) {
    // The driver's device handle in the surface is taken to be the DEVOBJ pointer itself.
    return surface != nullptr ? reinterpret_cast<DEVOBJ*>(surface->dhpdev) : nullptr;
}

driver_shared::PartBytes DevicePrivatePart(const DEVOBJ* device) {
    if (device == nullptr || device->pOEMDM == nullptr) return {};
    return {static_cast<const std::uint8_t*>(device->pOEMDM),
            driver_shared::PrivatePartExtent(device->pPublicDM, device->pOEMDM)};
}

bool DeviceHasValidPart(const DEVOBJ* device) {
    return driver_shared::IsCurrentPrivateDevmode(DevicePrivatePart(device));
}

std::optional<settings::CoreData> DevicePartRecord(const DEVOBJ* device) {
    settings::CoreData record;
    if (!driver_shared::ReadPartRecord(DevicePrivatePart(device), record)) return std::nullopt;
    return record;
}

}  // namespace ostrak
