// Whether the crease side fits the output order, and the rule step that
// restores the fit.
#pragma once

#include "rules/engine/change_tracker.h"
#include "settings/record/core_data.h"

namespace rules {

// Whether the side on which the sheets are creased suits the face and order
// in which they leave the device.
bool CreaseSideMatchesOutputOrder(const settings::CoreData& record);

// After Fold, Crease, CreaseSide, FaceUp or NTo1 changed: an unfolded job
// whose crease side does not suit its output order gets the first remedy of
// its combination whose fields are all free. A crease that is off on the
// front side is left alone.
void EnforceCreaseSideRules(settings::CoreData& record, ChangeTracker& tracker);

}  // namespace rules
