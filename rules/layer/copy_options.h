// The copy members, one per option marked Copy in change_families.def:
// Copy<Field>(record, source, changes); see copy_option.h.
#pragma once

#include "rules/engine/changed_field_list.h"
#include "rules/layer/change_families.h"
#include "rules/layer/copy_option.h"
#include "settings/record/core_data.h"

namespace rules {

// Declares Copy<Field> for each Copy row of change_families.def.
#define OPTION_COPY(name) \
    void Copy##name(settings::CoreData& record, CopySource<settings::field::name> source, ChangedFieldList* changes);
#include "rules/layer/change_families.def"

}  // namespace rules
