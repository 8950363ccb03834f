// Carrying the public DEVMODE's paper, orientation, paper source and
// resolution into the settings record, through the option rules, and into
// the summary of the public fields that the user-interface library gets
// with the record.
#pragma once

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/devmode.h"

namespace driver_shared {

// The paper (standard paper by code, form name or size; the form database;
// the core driver's custom page size; the printer's stored custom papers),
// the orientation, the source (through the bin cache) and the resolution
// of the DEVMODE become one change of the record, and the paper code,
// size, form name, source and custom page size go into the summary. True
// when the orientation, the source, the paper size or custom width, or the
// resolution differed from the record; false, touching nothing, without a
// DEVMODE or without both record and summary.
bool DevmodeToCoreData(const DEVMODEW* devmode, settings::CoreData* record, summary::DevModeSummary* summary,
                       HANDLE printer);

// The record alone.
inline bool DevmodeToCoreData(const DEVMODEW* devmode, settings::CoreData* record, HANDLE printer) {
    return DevmodeToCoreData(devmode, record, nullptr, printer);
}

}  // namespace driver_shared
