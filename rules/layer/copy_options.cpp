#include "rules/layer/copy_options.h"

namespace settings {

// Makes Copy<Field> for each Copy row of change_families.def.
#define OPTION_COPY(name)                                                                          \
    void Copy##name(CoreData& record, CopySource<field::name> source, ChangedFieldList* changes) { \
        Copy<field::name>(record, source, changes);                                                \
    }
#include "rules/layer/change_families.def"

}  // namespace settings
