// Filling a settings record from a private part of another schema version,
// by the schema description of that version stored as printer data.
#pragma once

#include "driver-shared/devmode/private_devmode.h"
#include "settings/record/core_data.h"
#include "winapi/types.h"

namespace driver_shared {

// Leaves the record untouched unless the printer handle is given and its
// information can be read, the old part carries the DWTN signature within
// an extent of at least 24 bytes, its record begins inside the extent and a
// description of its version is stored. Then the record is migrated from
// the old part's bytes between its record offset and the end of the
// extent, and validated.
void MigratePrivateDevmode(settings::CoreData& record, HANDLE printer, PartBytes oldPart);

}  // namespace driver_shared
