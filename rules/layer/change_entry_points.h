// The change entry points of the option layer, one per option marked Layer
// in change_families.def: Change<Field>(record, value, changes, installed),
// each the shape of change_option.h for its field; and the group change of
// the target paper size. `changes` may be null: the change is made all the same
// and its list dropped. `installed` may be null: no value is then refused
// for the hardware. Nothing is reported; an unset or refused value leaves
// the record and the list as they were.
#pragma once

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/layer/change_families.h"
#include "rules/layer/change_paper_group.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Declares Change<Field> for each Layer row of change_families.def.
#define OPTION_ENTRY_LAYER(name)                                                                                    \
    void Change##name(settings::CoreData& record, const OptionValue<OptionValueType<settings::field::name>>& value, \
                      ChangedFieldList* changes, const settings::InstallableOptions* installed);
#include "rules/layer/change_families.def"

// TargetPaperSizeName, TargetPaperSizeType, CustomTargetPaperSizeWidth,
// CustomTargetPaperSizeHeight and TargetPaperSize from one value.
void ChangeTargetPaperSizeGroup(settings::CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                                const settings::InstallableOptions* installed);

}  // namespace rules
