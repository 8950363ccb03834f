/*
 * Keeps a device's job settings until something they were built from changes. Settings compares
 * the present device with the snapshot, rebuilds on a difference, then applies the layout flag if
 * the settings came from a private part. The returned reference points into the cache, so a later
 * call can change what it shows.
 */
#include "plugin-render/device/job_settings_cache.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/job_settings.h"
#include "plugin-render/device/render_devmode.h"
#include "settings/defaults/default_record.h"

namespace ostrak {

namespace {

using Bytes = std::span<const std::uint8_t>;

// The public DEVMODE's bytes by its own sizes; empty without one.
Bytes DevmodeBytes(const DEVOBJ& device) {
    const DEVMODEW* devmode = device.pPublicDM;
    if (devmode == nullptr) return {};
    return {reinterpret_cast<const std::uint8_t*>(devmode), std::size_t{devmode->dmSize} + devmode->dmDriverExtra};
}

// The private part's bytes unless they lie among the public DEVMODE's.
Bytes OutsidePartBytes(const DEVOBJ& device) {
    const driver_shared::PartBytes part = DevicePrivatePart(&device);
    const Bytes devmode = DevmodeBytes(device);
    const auto address = reinterpret_cast<std::uintptr_t>(part.data);
    const auto start = reinterpret_cast<std::uintptr_t>(devmode.data());
    // With a DEVMODE of 500 bytes at 1000, a part at 1220 lies inside and gives nothing here, as
    // the DEVMODE's bytes already cover it; one at 1500 lies outside.
    if (address >= start && address - start < devmode.size()) return {};
    return {part.data, static_cast<std::size_t>(part.extent)};
}

bool SameBytes(Bytes bytes, const std::vector<std::uint8_t>& kept) { return std::ranges::equal(bytes, kept); }

}  // namespace

const settings::CoreData& JobSettingsCache::Settings(DEVOBJ& device, const OemPdev& state) {
    if (!Holds(device)) Rebuild(device);
    if (fromPart_) ApplyCorePrivateLayoutFlag(device.pPublicDM, &settings_, &state);
    return settings_;
}

// The empty stamp rejects a cache never built and guards the dereference at the end. A new stamp
// is taken only once everything else matches.
bool JobSettingsCache::Holds(const DEVOBJ& device) const {
    return storeStamp_ && device.hPrinter == printer_ && device.pPublicDM == publicDevmode_ &&
           device.pOEMDM == privatePart_ && SameBytes(DevmodeBytes(device), devmodeBytes_) &&
           SameBytes(OutsidePartBytes(device), partBytes_) && winapi::TakeSpoolerStoreStamp() == *storeStamp_;
}

void JobSettingsCache::Rebuild(DEVOBJ& device) {
    // Stamped first: a change of the store while the settings are built
    // shows at the next call.
    storeStamp_ = winapi::TakeSpoolerStoreStamp();
    printer_ = device.hPrinter;
    publicDevmode_ = device.pPublicDM;
    privatePart_ = device.pOEMDM;
    const Bytes devmode = DevmodeBytes(device);
    // Copies are kept, because a change made in place leaves the pointers equal.
    devmodeBytes_.assign(devmode.begin(), devmode.end());
    const Bytes part = OutsidePartBytes(device);
    partBytes_.assign(part.begin(), part.end());
    const std::optional<settings::CoreData> record = PartJobSettings(&device);
    fromPart_ = record.has_value();
    settings_ = record ? *record : settings::DefaultCoreData();
    ++builds_;
}

}  // namespace ostrak
