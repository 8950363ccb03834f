// Carrying the public DEVMODE's paper, orientation, paper source and
// resolution into the settings record, through the option rules.
#pragma once

#include "settings/record/core_data.h"
#include "winapi/devmode.h"

namespace plugin {

// The paper (standard paper by code, form name or size; the form database;
// the core driver's custom page size; the printer's stored custom papers),
// the orientation, the source (through the bin cache) and the resolution
// of the DEVMODE become one change of the record. True when the
// orientation, the source, the paper size or custom width, or the
// resolution differed from the record; false, touching nothing, without a
// DEVMODE or a record.
bool DevmodeToCoreData(const DEVMODEW* devmode, settings::CoreData* record, HANDLE printer);

}  // namespace plugin
