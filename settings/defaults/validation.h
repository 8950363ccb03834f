// Validation and repair of a settings record that comes from outside.
#pragma once

#include "settings/record/core_data.h"

namespace settings {

// A record of another schema becomes a copy of the default record. A record
// of this schema has its fields tested in field order, each test seeing the
// repairs before it; whatever is out of range is repaired in place. A custom
// page or target paper size counts only when both of its dimensions are set
// and within their ranges, so that what one validation leaves, a second one
// keeps. True when nothing needed repair. Header bytes 4 to 8 are not tested.
bool ValidateCoreData(CoreData& record);

}  // namespace settings
