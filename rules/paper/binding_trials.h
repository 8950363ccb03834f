// The trials of the paper rules: would the sheet be accepted for a feature
// if only the binding edge changed, or if the device chose the feed
// direction? Neither changes the record or the tracker's lists.
#pragma once

#include <cstdint>

#include "rules/engine/change_tracker.h"
#include "rules/paper/trial_acceptance.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"

namespace rules {

// True when setting Binding to `binding`, with all the rules that follow,
// changes nothing else of the record that matters and leaves a sheet that the
// feature accepts. `record` is the record that `tracker` changes.
bool TryBinding(const settings::CoreData& record, std::uint8_t binding, ChangeTracker& tracker,
                settings::PaperFeature feature);

// True when the sheet with FeedDir Auto is accepted for the feature.
bool TryFeedDirAuto(const settings::CoreData& record, ChangeTracker& tracker, settings::PaperFeature feature);

// The verdicts of the same trials for every feature.
TrialVerdict BindingTrialVerdict(const settings::CoreData& record, std::uint8_t binding, ChangeTracker& tracker);
TrialVerdict FeedDirAutoTrialVerdict(const settings::CoreData& record, ChangeTracker& tracker);

}  // namespace rules
