// Questions about combinations of finishing options: whether the crease
// side fits the output order, whether per-page settings and tab sheets are
// possible, and the rule step that restores the crease side's fit.
#pragma once

#include "rules/change_tracker.h"
#include "settings/record/core_data.h"

namespace settings {

// Whether the side on which the sheets are creased suits the face and order
// in which they leave the device.
bool CreaseSideMatchesOutputOrder(const CoreData& record);

// After Fold, Crease, CreaseSide, FaceUp or NTo1 changed: an unfolded job
// whose crease side does not suit its output order gets the first remedy of
// its combination whose fields are all free. A crease that is off on the
// front side is left alone.
void EnforceCreaseSideRules(CoreData& record, ChangeTracker& tracker);

// Per-page settings (the page exceptions) apply only to sorted output that
// is not folded as a whole (center, letter, zigzag, double parallel or gate
// fold).
bool PageSettingsPossible(const CoreData& record);

// Tab sheets can be inserted only without perfect binding, envelopes in the
// selected tray, slitting, creasing, stitching, multi-sheet folds, a layout
// or N-up, and where per-page settings are possible.
bool TabInsertionPossible(const CoreData& record);

}  // namespace settings
