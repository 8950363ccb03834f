/*
 * Runs one setter on a trial's scratch record and sums up the outcome in a verdict, which the two
 * Try functions then ask about a single feature. A caller interested in several features can build
 * the verdict once and query it repeatedly.
 */
#include "rules/paper/binding_trials.h"

#include "rules/engine/rule_setters.h"
#include "rules/engine/trial.h"
#include "rules/paper/trial_acceptance.h"
#include "settings/record/enum_values.h"

using settings::CoreData;

namespace rules {

TrialVerdict BindingTrialVerdict(const CoreData& record, std::uint8_t binding, ChangeTracker& tracker) {
    Trial trial(record, tracker);
    SetBinding(trial.Scratch(), binding, trial.Tracker());
    // Built while the trial still exists and returned by value, since the trial ends with this
    // function.
    return TrialVerdict(trial);
}

TrialVerdict FeedDirAutoTrialVerdict(const CoreData& record, ChangeTracker& tracker) {
    Trial trial(record, tracker);
    SetFeedDir(trial.Scratch(), settings::values::FeedDir::kAuto, trial.Tracker());
    return TrialVerdict(trial);
}

bool TryBinding(const CoreData& record, std::uint8_t binding, ChangeTracker& tracker, settings::PaperFeature feature) {
    return BindingTrialVerdict(record, binding, tracker).Accepts(feature, tracker.Installed());
}

bool TryFeedDirAuto(const CoreData& record, ChangeTracker& tracker, settings::PaperFeature feature) {
    return FeedDirAutoTrialVerdict(record, tracker).Accepts(feature, tracker.Installed());
}

}  // namespace rules
