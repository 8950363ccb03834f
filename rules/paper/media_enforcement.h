// The pass that re-checks every active option against the media of the
// selected input tray after the tray or its media changed.
#pragma once

#include "rules/engine/change_tracker.h"
#include "settings/record/core_data.h"

namespace rules {

// For each option that is on and whose feature refuses the selected tray's
// media: the job moves to the Auto tray when the Auto tray's media is
// accepted and InputSlot is not in progress; otherwise the option is
// switched off, unless it is in progress. Every test reads the media of the
// InputSlot tray, also those of the header page and the covers.
void EnforceMediaRules(settings::CoreData& record, ChangeTracker& tracker);

}  // namespace rules
