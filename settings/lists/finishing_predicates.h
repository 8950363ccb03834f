// Questions about combinations of finishing options: whether per-page
// settings and tab sheets are possible.
#pragma once

#include "settings/record/core_data.h"

namespace settings {

// Per-page settings (the page exceptions) apply only to sorted output that
// is not folded as a whole (center, letter, zigzag, double parallel or gate
// fold).
bool PageSettingsPossible(const CoreData& record);

// Tab sheets can be inserted only without perfect binding, envelopes in the
// selected tray, slitting, creasing, stitching, multi-sheet folds, a layout
// or N-up, and where per-page settings are possible.
bool TabInsertionPossible(const CoreData& record);

}  // namespace settings
