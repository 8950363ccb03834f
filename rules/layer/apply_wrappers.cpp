#include "rules/layer/apply_wrappers.h"

#include "rules/layer/apply_option.h"

namespace rules {

// Makes Apply<Field> for each row of change_families.def.
#define OPTION_FIELD(name, entry, copy, compare)                                                 \
    void Apply##name(settings::CoreData& record, OptionValueType<settings::field::name> value,   \
                     ChangedFieldList* changes, const settings::InstallableOptions* installed) { \
        Apply<settings::field::name>(record, value, changes, installed);                         \
    }
#include "rules/layer/change_families.def"

}  // namespace rules
