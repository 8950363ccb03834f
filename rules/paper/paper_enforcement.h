// The passes that bring a record in line with its effective paper after the
// sheet changed. Each changes options only through their guarded setters in
// the same tracker, so everything they change lands in the caller's list.
#pragma once

#include "rules/engine/change_tracker.h"
#include "settings/record/core_data.h"

namespace rules {

// Re-checks every finishing and layout option that is on against the
// record's effective paper, in a fixed order. Where the paper is refused it
// leaves the feed direction to the device, or changes the binding edge, when
// a trial shows that this alone makes the paper acceptable; else it switches
// the option off, unless the option is in progress, and checks everything
// again.
void EnforcePaperRules(settings::CoreData& record, ChangeTracker& tracker);

// Sets FullBleed to what the page size and target paper require, unless
// FullBleed is in progress.
void SyncFullBleedWithPaper(settings::CoreData& record, ChangeTracker& tracker);

}  // namespace rules
