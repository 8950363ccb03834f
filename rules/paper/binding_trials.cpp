#include "rules/paper/binding_trials.h"

#include "rules/engine/rule_setters.h"
#include "rules/engine/trial.h"
#include "rules/paper/trial_acceptance.h"
#include "settings/record/enum_values.h"

namespace settings {

bool TryBinding(const CoreData& record, std::uint8_t binding, ChangeTracker& tracker, PaperFeature feature) {
    Trial trial(record, tracker);
    SetBinding(trial.Scratch(), binding, trial.Tracker());
    return IsAcceptableTrial(trial, feature);
}

bool TryFeedDirAuto(const CoreData& record, ChangeTracker& tracker, PaperFeature feature) {
    Trial trial(record, tracker);
    SetFeedDir(trial.Scratch(), values::FeedDir::kAuto, trial.Tracker());
    return IsAcceptableTrial(trial, feature);
}

TrialVerdict BindingTrialVerdict(const CoreData& record, std::uint8_t binding, ChangeTracker& tracker) {
    Trial trial(record, tracker);
    SetBinding(trial.Scratch(), binding, trial.Tracker());
    return TrialVerdict(trial);
}

TrialVerdict FeedDirAutoTrialVerdict(const CoreData& record, ChangeTracker& tracker) {
    Trial trial(record, tracker);
    SetFeedDir(trial.Scratch(), values::FeedDir::kAuto, trial.Tracker());
    return TrialVerdict(trial);
}

}  // namespace settings
