// The passes that bring a record in line with its effective paper after the
// sheet changed. Each changes options only through their guarded setters in
// the same tracker, so everything they change lands in the caller's list.
#pragma once

#include "rules/change_tracker.h"
#include "settings/record/core_data.h"

namespace settings {

// Re-checks the finishing and layout options against the record's
// effective paper and, where the paper is refused, changes FeedDir, the
// binding edge or the target paper, or else switches the option off.
void EnforcePaperRules(CoreData& record, ChangeTracker& tracker);

// Sets FullBleed to what the page size and target paper require, unless
// FullBleed is in progress.
void SyncFullBleedWithPaper(CoreData& record, ChangeTracker& tracker);

}  // namespace settings
