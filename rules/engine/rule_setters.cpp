// The frames of every setter, generated from rule_setters.def.
#include "rules/engine/rule_setters.h"

using settings::CoreData;
namespace field = settings::field;

namespace rules {

// Makes Set<Field> for each row of rule_setters.def.
#define RULE_SETTER(name)                                                                      \
    void Set##name(CoreData& record, SetterValue<field::name> value, ChangeTracker& tracker) { \
        RunRuleSetter<field::name>(record, value, tracker, nullptr, &Rules<field::name>);      \
    }
// With neither a choice nor rules, nothing else runs while the field is in progress, so the effect
// matches a tracked writer's; kSetterOnlyStores is true for both.
#define RULE_SETTER_WITHOUT_RULES(name)                                                        \
    void Set##name(CoreData& record, SetterValue<field::name> value, ChangeTracker& tracker) { \
        RunRuleSetter<field::name>(record, value, tracker, nullptr, nullptr);                  \
    }
// The choice runs with the field already in progress but not yet on the changed list, and the
// value it returns is both stored and passed to the rules.
#define CHOOSING_RULE_SETTER(name)                                                                          \
    void Set##name(CoreData& record, SetterValue<field::name> value, ChangeTracker& tracker) {              \
        RunRuleSetter<field::name>(record, value, tracker, &ChosenValue<field::name>, &Rules<field::name>); \
    }
// Appends the field to the changed list and stores it, without an in-progress entry of its own.
#define TRACKED_WRITER(name)                                                                   \
    void Set##name(CoreData& record, SetterValue<field::name> value, ChangeTracker& tracker) { \
        RunTrackedWriter<field::name>(record, value, tracker);                                 \
    }
#include "rules/engine/rule_setters.def"

}  // namespace rules
