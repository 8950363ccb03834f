// The process-wide default record: the default value of every field under
// the current schema signature. Every record starts as a copy of it.
#pragma once

#include "settings/record/core_data.h"

namespace settings {

// Built at the first call, which callers arriving meanwhile wait for, then
// only read. Its page size and tab paper follow the user locale as it was at
// that first call.
const CoreData& DefaultCoreData();

}  // namespace settings
