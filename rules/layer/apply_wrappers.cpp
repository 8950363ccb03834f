#include "rules/layer/apply_wrappers.h"

#include "rules/layer/apply_option.h"

namespace settings {

// Makes Apply<Field> for each row of change_families.def.
#define OPTION_FIELD(name, entry, copy, compare)                                                    \
    void Apply##name(CoreData& record, OptionValueType<field::name> value, ChangedFieldList* changes, \
                     const InstallableOptions* installed) {                                          \
        Apply<field::name>(record, value, changes, installed);                                       \
    }
#include "rules/layer/change_families.def"

}  // namespace settings
