// The process-wide default record: the default value of every field under
// the current schema signature. Every record starts as a copy of it.
#pragma once

#include "settings/record/core_data.h"

namespace settings {

// Built at the first call under its own critical section, then read without
// locking. Its page size and tab paper follow the user locale as it was at
// that first call. Callers only read it.
const CoreData& DefaultCoreData();

}  // namespace settings
