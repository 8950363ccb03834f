// The empty rules of rules_to_come.def.
#include "rules/paper_enforcement.h"
#include "rules/rule_setters.h"

namespace settings {

// Each name expands to a rule setter with an empty body, so running the rules of that option
// changes no other option. The assertion stops the build when kHasRules is false for the name.
#define RULES_TO_COME(name)                                                                     \
    static_assert(kHasRules<field::name>, #name " has no rule setter");                         \
    template <>                                                                                  \
    void Rules<field::name>(CoreData&, SetterValue<field::name>, ChangeTracker&) {}
// The chosen value is the requested one, unchanged; record and tracker are not consulted.
#define CHOICE_TO_COME(name)                                                                    \
    template <>                                                                                  \
    SetterValue<field::name> ChosenValue<field::name>(CoreData&, SetterValue<field::name> value, \
                                                      ChangeTracker&) {                          \
        return value;                                                                            \
    }
// Gives the pass a body that leaves record and tracker untouched.
#define PASS_TO_COME(name) \
    void name(CoreData&, ChangeTracker&) {}
#include "rules/rules_to_come.def"
#undef PASS_TO_COME
#undef CHOICE_TO_COME
#undef RULES_TO_COME

}  // namespace settings
