// The copy members, one per option marked Copy in change_families.def:
// Copy<Field>(record, source, changes); see copy_option.h.
#pragma once

#include "rules/engine/changed_field_list.h"
#include "rules/layer/change_families.h"
#include "rules/layer/copy_option.h"
#include "settings/record/core_data.h"

namespace settings {

#define SETTINGS_COPY_MEMBER_Copy(name) \
    void Copy##name(CoreData& record, CopySource<field::name> source, ChangedFieldList* changes);
#define SETTINGS_COPY_MEMBER_NoCopy(name)
#define OPTION_FIELD(name, entry, copy, compare) SETTINGS_COPY_MEMBER_##copy(name)
#include "rules/layer/change_families.def"
#undef OPTION_FIELD
#undef SETTINGS_COPY_MEMBER_NoCopy
#undef SETTINGS_COPY_MEMBER_Copy

}  // namespace settings
