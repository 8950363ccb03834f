// Would switching one finishing option off change the sheet the job is
// printed on? Each trial sets the option's off value, with its whole
// cascade, on a scratch copy and compares the copy's effective paper with the
// record's: the paper id and, for a custom sheet, its width and height. The
// record and the tracker's lists are left as they were.
#pragma once

#include "rules/engine/change_tracker.h"
#include "settings/record/core_data.h"

namespace rules {

bool StapleOffChangesPaper(const settings::CoreData& record, ChangeTracker& tracker);
bool CreaseOffChangesPaper(const settings::CoreData& record, ChangeTracker& tracker);
bool FoldOffChangesPaper(const settings::CoreData& record, ChangeTracker& tracker);
bool StitchOffChangesPaper(const settings::CoreData& record, ChangeTracker& tracker);

}  // namespace rules
