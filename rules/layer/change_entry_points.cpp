/*
 * Turns the change templates into ordinary functions that callers can link to without including
 * the templates. Each one only forwards its arguments, so the filtering, storing and setter calls
 * happen in the templates.
 */
#include "rules/layer/change_entry_points.h"

#include "rules/layer/change_option.h"

namespace field = settings::field;

namespace rules {

// Makes Change<Field> for each Layer row of change_families.def.
#define OPTION_ENTRY_LAYER(name)                                                                          \
    void Change##name(settings::CoreData& record, const OptionValue<OptionValueType<field::name>>& value, \
                      ChangedFieldList* changes, const settings::InstallableOptions* installed) {         \
        Change<field::name>(record, value, changes, installed);                                           \
    }
#include "rules/layer/change_families.def"

void ChangeTargetPaperSizeGroup(settings::CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                                const settings::InstallableOptions* installed) {
    // The field order must match the parts of PageSizeValue. Width and height share one holder
    // type, as do size type and paper size, so the holders would not reveal a swap.
    ChangePaperGroup<field::TargetPaperSizeName, field::TargetPaperSizeType, field::CustomTargetPaperSizeWidth,
                     field::CustomTargetPaperSizeHeight, field::TargetPaperSize>(record, value, changes, installed);
}

}  // namespace rules
