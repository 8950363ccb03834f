/*
 * Builds a job's settings from the device's private part, validated before the public DEVMODE is
 * applied to them; without a valid part the job gets the defaults.
 */
#include "plugin-render/job_settings.h"

#include "driver-shared/devmode_to_core_data.h"
#include "plugin-render/device_parts.h"
#include "plugin-render/render_devmode.h"
#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"

namespace ostrak {

settings::CoreData BuildJobSettings(DEVOBJ* device, const OemPdev* state) {
    if (!DeviceHasValidPart(device)) return settings::DefaultCoreData();
    // A copy, so the steps below leave the device's part unchanged.
    settings::CoreData record = *DevicePartRecord(device);
    settings::ValidateCoreData(record);
    plugin::DevmodeToCoreData(device->pPublicDM, &record, device->hPrinter);
    ApplyCorePrivateLayoutFlag(device->pPublicDM, &record, state);
    return record;
}

}  // namespace ostrak
