// Running a rule step or pass (a routine over the record and a tracker,
// rather than a setter) the way a setter's rules run it: under a tracker of
// the record whose in-progress list holds the fields of the running cascade.
#pragma once

#include <functional>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "tests/rules/rules_harness.h"

namespace settings::testing {

using Pass = std::function<void(CoreData& record, rules::ChangeTracker& tracker)>;

inline Outcome RunPass(CoreData& record, const Pass& pass, const Names& inProgress = {},
                       const InstallableOptions* installed = nullptr) {
    Names inProgressAfter;
    Outcome outcome = Run(record, [&](CoreData& r, rules::ChangedFieldList& changes) {
        rules::ChangeTracker tracker(changes, installed, r);
        for (const std::string& name : inProgress) tracker.InProgress().Append(RefNamed(r, name));
        pass(r, tracker);
        inProgressAfter = NamesOf(tracker.InProgress(), r);
    });
    outcome.inProgressAfter = inProgressAfter;
    return outcome;
}

}  // namespace settings::testing
