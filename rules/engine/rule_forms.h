// The two forms of a rule that sets another option.
//
// Guarded: the target is set only while it is not in progress, so no rule
// sets back a field that its own setter or the change's root is setting.
// A rule listing several values of the target stands for one rule per value,
// tested in the listed order; after the first hit the later values meet the
// changed target.
//
// Forcing: the target is set also while it is in progress, overriding the
// value being set there, and is left alone only when it is free and already
// holds the forced value.
#pragma once

#include <initializer_list>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

// A rule's condition that `F` holds `value`, read each time the rule tests
// it.
template <settings::NumberField F>
auto Holds(const settings::CoreData& record, typename F::Value value) {
    return [&record, value] { return settings::Get<F>(record) == value; };
}

// The rule's condition is tested again before each listed value.
template <settings::NumberField Target, class Condition>
void GuardedRule(settings::CoreData& record, ChangeTracker& tracker, Condition&& when,
                 std::initializer_list<typename Target::Value> whenHolds, SetterValue<Target> value) {
    for (const typename Target::Value held : whenHolds)
        if (when() && !tracker.IsInProgress<Target>() && settings::Get<Target>(record) == held)
            CallSetter<Target>(record, value, tracker);
}

template <settings::NumberField Target>
void GuardedRule(settings::CoreData& record, ChangeTracker& tracker,
                 std::initializer_list<typename Target::Value> whenHolds, SetterValue<Target> value) {
    GuardedRule<Target>(
        record, tracker, [] { return true; }, whenHolds, value);
}

// A guarded rule that sets the target to `value` from whatever other value
// it holds.
template <settings::NumberField Target, class Condition>
void GuardedRuleFromOther(settings::CoreData& record, ChangeTracker& tracker, Condition&& when,
                          SetterValue<Target> value) {
    if (when() && !tracker.IsInProgress<Target>() && settings::Get<Target>(record) != value)
        CallSetter<Target>(record, value, tracker);
}

// A guarded rule that sets the target whatever it holds.
template <class Target>
void GuardedSet(settings::CoreData& record, ChangeTracker& tracker, SetterValue<Target> value) {
    if (!tracker.IsInProgress<Target>()) CallSetter<Target>(record, value, tracker);
}

template <settings::NumberField Target>
void ForcingRule(settings::CoreData& record, ChangeTracker& tracker, SetterValue<Target> value) {
    if (tracker.IsInProgress<Target>() || settings::Get<Target>(record) != value)
        CallSetter<Target>(record, value, tracker);
}

}  // namespace rules
