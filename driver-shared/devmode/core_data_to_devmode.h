// Writing the settings record's orientation and resolution and the
// summary's paper, form, source and custom page size back into the public
// DEVMODE, after the user-interface library applied them.
#pragma once

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/devmode.h"

namespace driver_shared {

// Each summary value goes in with its field flag, and a flag whose value
// the summary lacks is cleared; the paper length and width are flagged
// only for a user-defined paper (code 256). The core driver's custom page
// size takes the summary's custom size in micrometres.
void CoreDataToDevmode(const settings::CoreData& record, const summary::DevModeSummary& summary, DEVMODEW& devmode);

}  // namespace driver_shared
