// The plain-value wrappers: Apply<Field>(record, value, changes, installed)
// for every field of the record, each one complete change of its own.
//
// A field with an entry point is changed through it, with the value in a
// holder flagged set, so every filter of the entry point (the refusals of
// values that the installed units cannot give among them) applies. A field
// without one (Direct in change_families.def) is stored, kept in progress for
// the whole change and given to its setter. The value is never compared with
// the stored one: applying the value a field holds records it and runs its
// rules again. Numbers travel in host order; texts and blocks as a pointer
// to their source, which may be the record's own field.
#pragma once

#include "rules/engine/changed_field_list.h"
#include "rules/layer/change_families.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Declares Apply<Field> for each row of change_families.def.
#define OPTION_FIELD(name, entry, copy, compare)                                               \
    void Apply##name(settings::CoreData& record, OptionValueType<settings::field::name> value, \
                     ChangedFieldList* changes, const settings::InstallableOptions* installed);
#include "rules/layer/change_families.def"

}  // namespace rules
