#include "rules/layer/copy_options.h"

namespace settings {

#define OPTION_COPY(name)                                                                          \
    void Copy##name(CoreData& record, CopySource<field::name> source, ChangedFieldList* changes) { \
        Copy<field::name>(record, source, changes);                                                \
    }
#include "rules/layer/change_families.def"

}  // namespace settings
