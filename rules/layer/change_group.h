// One change of several fields given together, each part with its own unset
// flag. Every set part is stored and in progress before the first setter
// runs, so no guarded rule of one part changes another part of the change;
// the first set part is the root of the change. An unset part is neither
// stored nor guarded, and the rules may change it. Parts are not tested
// against the installed units here: a caller that tests them passes a
// refused part as unset.
#pragma once

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

template <class F, class V>
void OpenIfSet(settings::CoreData& record, const OptionValue<V>& part, ChangeTracker& tracker) {
    if (!part.unset) OpenRoot<F>(record, part.value, tracker);
}

template <class F, class V>
void SetIfSet(settings::CoreData& record, const OptionValue<V>& part, ChangeTracker& tracker) {
    if (!part.unset) CallSetter<F>(record, part.value, tracker);
}

// The parts in the order of the fields F, which name the field of each.
template <class... F, class... V>
void ChangeGroup(settings::CoreData& record, ChangedFieldList* changes, const settings::InstallableOptions* installed,
                 const OptionValue<V>&... parts) {
    static_assert(sizeof...(F) == sizeof...(V), "one part per field");
    RunChange(record, changes, installed, [&](ChangeTracker& tracker) {
        (OpenIfSet<F>(record, parts, tracker), ...);
        (SetIfSet<F>(record, parts, tracker), ...);
    });
}

}  // namespace rules
