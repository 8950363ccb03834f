#include "rules/layer/copy_options.h"

namespace rules {

// Makes Copy<Field> for each Copy row of change_families.def.
#define OPTION_COPY(name)                                                                                              \
    void Copy##name(settings::CoreData& record, CopySource<settings::field::name> source, ChangedFieldList* changes) { \
        Copy<settings::field::name>(record, source, changes);                                                          \
    }
#include "rules/layer/change_families.def"

}  // namespace rules
