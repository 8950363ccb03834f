/*
 * Builds a job's settings from the device's private part, or from the defaults when that part is
 * not current.
 */
#include "plugin-render/device/job_settings.h"

#include "driver-shared/devmode/devmode_to_core_data.h"
#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/render_devmode.h"
#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"

namespace ostrak {

std::optional<settings::CoreData> PartJobSettings(DEVOBJ* device) {
    if (!DeviceHasValidPart(device)) return std::nullopt;
    // The dereference relies on the check above: a part that passes it must also hold a whole
    // record.
    settings::CoreData record = *DevicePartRecord(device);
    settings::ValidateCoreData(record);
    // Runs after validation, so the DEVMODE's values are laid over a record already checked.
    driver_shared::DevmodeToCoreData(device->pPublicDM, &record, device->hPrinter);
    return record;
}

settings::CoreData BuildJobSettings(DEVOBJ* device, const OemPdev* state) {
    std::optional<settings::CoreData> record = PartJobSettings(device);
    if (!record) return settings::DefaultCoreData();
    ApplyCorePrivateLayoutFlag(device->pPublicDM, &*record, state);
    return *record;
}

}  // namespace ostrak
