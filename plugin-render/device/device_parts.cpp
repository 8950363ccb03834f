#include "plugin-render/device/device_parts.h"

namespace ostrak {

OemPdev* DeviceState(const DEVOBJ* device) {
    return device != nullptr ? static_cast<OemPdev*>(device->pdevOEM) : nullptr;
}

DEVOBJ* DeviceOfSurface(const SURFOBJ* surface) {
    return surface != nullptr ? reinterpret_cast<DEVOBJ*>(surface->dhpdev) : nullptr;
}

plugin::PartBytes DevicePrivatePart(const DEVOBJ* device) {
    if (device == nullptr || device->pOEMDM == nullptr) return {};
    return {static_cast<const std::uint8_t*>(device->pOEMDM), plugin::PrivatePartExtent(device->pPublicDM, device->pOEMDM)};
}

bool DeviceHasValidPart(const DEVOBJ* device) { return plugin::IsCurrentPrivateDevmode(DevicePrivatePart(device)); }

std::optional<settings::CoreData> DevicePartRecord(const DEVOBJ* device) {
    settings::CoreData record;
    if (!plugin::ReadPartRecord(DevicePrivatePart(device), record)) return std::nullopt;
    return record;
}

}  // namespace ostrak
