// What the fold page decides from the settings alone, without windows: its
// mismatch mark and whether its button stays in the main dialog's strip.
#pragma once

#include <optional>

#include "settings/record/core_data.h"

namespace kestrum {

// A multi tri-fold is canceled on the device when the sheets are also
// creased or slit: the page marks that.
bool HoldsMultiFoldMismatch(const settings::CoreData& record);

// The page's button after a notification of the four settings only the
// fold page shows (spine corner forming, its strength, slitting,
// creasing): hidden when they are hidden and none is shown, not even some
// of its values; nothing to do for a plain value change.
std::optional<bool> FoldPageButtonShown(int flags);

}  // namespace kestrum
