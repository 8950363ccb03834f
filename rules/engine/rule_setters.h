// Every setter of a change, declared from rule_setters.def: Set<Field>
// (record, value, tracker), the value in the field's setter type. Rule
// setters of both halves of the rules call each other freely through these.
//
// For a rule setter the header also declares its rules, Rules<field::F>,
// defined with the rules of its option, and for the one choosing setter its
// choice, ChosenValue<field::F>. CallSetter<field::F> calls the setter of a
// field named by its tag, for the rule forms.
#pragma once

#include "rules/engine/change_tracker.h"
#include "rules/engine/setter_frame.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

template <class F>
void Rules(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker);
template <class F>
SetterValue<F> ChosenValue(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker);
template <class F>
void CallSetter(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker);

// Declares Set<Field> and its CallSetter for each row of rule_setters.def, and Rules<Field> for the rows with rules.
#define FIELD_SETTER(name)                                                                                             \
    void Set##name(settings::CoreData& record, SetterValue<settings::field::name> value, ChangeTracker& tracker);      \
    template <>                                                                                                        \
    inline void CallSetter<settings::field::name>(settings::CoreData & record,                                         \
                                                  SetterValue<settings::field::name> value, ChangeTracker & tracker) { \
        Set##name(record, value, tracker);                                                                             \
    }
#define RULE_SETTER(name)                                                                                    \
    FIELD_SETTER(name)                                                                                       \
    template <>                                                                                              \
    void Rules<settings::field::name>(settings::CoreData & record, SetterValue<settings::field::name> value, \
                                      ChangeTracker & tracker);
#define CHOOSING_RULE_SETTER(name)                                         \
    RULE_SETTER(name)                                                      \
    template <>                                                            \
    SetterValue<settings::field::name> ChosenValue<settings::field::name>( \
        settings::CoreData & record, SetterValue<settings::field::name> value, ChangeTracker & tracker);
#include "rules/engine/rule_setters.def"

// Whether the setter of F lists its field and stores the value, nothing
// more: a tracked writer, or a rule setter without rules.
template <class F>
inline constexpr bool kSetterOnlyStores = false;
#define TRACKED_WRITER(name) \
    template <>              \
    inline constexpr bool kSetterOnlyStores<settings::field::name> = true;
#define RULE_SETTER_WITHOUT_RULES(name) TRACKED_WRITER(name)
#include "rules/engine/rule_setters.def"

}  // namespace rules
