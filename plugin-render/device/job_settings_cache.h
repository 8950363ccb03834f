// The job settings of one device, built once and kept while what they were
// built from stays the same: the device's public DEVMODE and private part,
// byte for byte and where they lie, its printer handle and the stamp of the
// printer store. Rebuilding the settings reads the printer's information
// and data from the spooler's stores; checking them costs a comparison of
// the DEVMODE's bytes and the stamp.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "settings/record/core_data.h"
#include "winapi/printer_driver_ps.h"
#include "winapi/spooler.h"

namespace ostrak {

struct OemPdev;

class JobSettingsCache {
public:
    // What BuildJobSettings answers for the device now, and does to its
    // DEVMODE: the core driver's layout flag is applied at every call.
    const settings::CoreData& Settings(DEVOBJ& device, const OemPdev& state);
    // How many times the settings have been built: what is made from them
    // alone holds while this count stays the same.
    std::uint64_t Builds() const { return builds_; }

private:
    bool Holds(const DEVOBJ& device) const;
    void Rebuild(DEVOBJ& device);

    // Empty until the first build.
    std::optional<winapi::SpoolerStoreStamp> storeStamp_;
    HANDLE printer_ = nullptr;
    const DEVMODEW* publicDevmode_ = nullptr;
    const void* privatePart_ = nullptr;
    // The public DEVMODE with the parts that follow it.
    std::vector<std::uint8_t> devmodeBytes_;
    // The private part where it lies outside the public DEVMODE's bytes.
    std::vector<std::uint8_t> partBytes_;
    // Whether the settings are those of a current private part (else the
    // default record).
    bool fromPart_ = false;
    settings::CoreData settings_;
    std::uint64_t builds_ = 0;
};

}  // namespace ostrak
