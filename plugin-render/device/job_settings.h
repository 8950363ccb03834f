// The settings a job is rendered with at one injection point.
#pragma once

#include <optional>

#include "plugin-render/device/oem_pdev.h"
#include "settings/record/core_data.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

// With a current private part: its record, validated, with the public
// DEVMODE's paper, orientation, source and resolution carried in; nothing
// otherwise.
std::optional<settings::CoreData> PartJobSettings(DEVOBJ* device);

// With a current private part: PartJobSettings, with the core driver's
// layout flag applied. Otherwise the default record.
settings::CoreData BuildJobSettings(DEVOBJ* device, const OemPdev* state);

}  // namespace ostrak
