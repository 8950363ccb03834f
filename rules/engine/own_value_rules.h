// Guarded rules written for a list of the setter's own values ("any staple,
// in this order, and Layout Booklet"): one rule per pair of an own value and
// a target value, each testing the own field afresh, since a setter called
// by an earlier rule may have set it back.
#pragma once

#include <initializer_list>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

// Own values outer: for each own value in turn, the target's values.
template <settings::NumberField Own, settings::NumberField Target>
void GuardedRulePerOwnValue(settings::CoreData& record, ChangeTracker& tracker,
                            std::initializer_list<typename Own::Value> own,
                            std::initializer_list<typename Target::Value> whenHolds, SetterValue<Target> value) {
    for (const typename Own::Value ownValue : own)
        GuardedRule<Target>(
            record, tracker, [&] { return settings::Get<Own>(record) == ownValue; }, whenHolds, value);
}

// Target values outer: for each target value in turn, the own values.
template <settings::NumberField Own, settings::NumberField Target>
void GuardedRulePerTargetValue(settings::CoreData& record, ChangeTracker& tracker,
                               std::initializer_list<typename Own::Value> own,
                               std::initializer_list<typename Target::Value> whenHolds, SetterValue<Target> value) {
    for (const typename Target::Value held : whenHolds)
        for (const typename Own::Value ownValue : own)
            GuardedRule<Target>(
                record, tracker, [&] { return settings::Get<Own>(record) == ownValue; }, {held}, value);
}

}  // namespace rules
