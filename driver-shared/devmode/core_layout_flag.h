// The layout flag in byte 124 of the core driver's private part: 1 when
// the job needs the core driver's layout treatment (a layout, N-up, or tab
// sheets printed without tab image shift), else 0.
#pragma once

#include <cstdint>

#include "settings/record/core_data.h"
#include "winapi/devmode.h"

namespace driver_shared {

// 1 when Layout or NUpCount is not 0; otherwise 1 when TabImageShift is 0
// and the page-specific settings hold a tab entry (kinds 5 to 7); else 0.
std::uint8_t CoreLayoutFlagFor(const settings::CoreData& record);

// Writes the flag of the record into byte 124 of the core's part and
// returns it; 0, writing nothing, without a DEVMODE, a record, or a core
// part that holds byte 124.
std::uint8_t UpdateCoreLayoutFlag(DEVMODEW* devmode, const settings::CoreData* record);

}  // namespace driver_shared
