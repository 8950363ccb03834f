#include "rules/layer/copy_options.h"

namespace settings {

#define SETTINGS_COPY_MEMBER_Copy(name)                                                            \
    void Copy##name(CoreData& record, CopySource<field::name> source, ChangedFieldList* changes) { \
        Copy<field::name>(record, source, changes);                                                \
    }
#define SETTINGS_COPY_MEMBER_NoCopy(name)
#define OPTION_FIELD(name, entry, copy, compare) SETTINGS_COPY_MEMBER_##copy(name)
#include "rules/layer/change_families.def"
#undef OPTION_FIELD
#undef SETTINGS_COPY_MEMBER_NoCopy
#undef SETTINGS_COPY_MEMBER_Copy

}  // namespace settings
