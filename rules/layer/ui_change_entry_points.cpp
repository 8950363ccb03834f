/*
 * Gives the user interface plain functions over the shared change templates, each with its fields
 * fixed, and passes record, value, list and installed units straight through. A separate test
 * tells beforehand whether a Tray4 media choice is allowed, without touching a record.
 */
#include "rules/layer/ui_change_entry_points.h"

#include "rules/layer/change_option.h"
#include "rules/units/unit_requirements.h"

using settings::InstallableOptions;
namespace field = settings::field;

namespace rules {

// Makes Change<Field> for each App row of change_families.def.
#define OPTION_ENTRY_APP(name)                                                                            \
    void Change##name(settings::CoreData& record, const OptionValue<OptionValueType<field::name>>& value, \
                      ChangedFieldList* changes, const InstallableOptions* installed) {                   \
        Change<field::name>(record, value, changes, installed);                                           \
    }
#include "rules/layer/change_families.def"

void ChangePageSizeGroup(settings::CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                         const InstallableOptions* installed) {
    ChangePaperGroup<field::PageSizeName, field::PageSizeType, field::CustomPageSizeWidth, field::CustomPageSizeHeight,
                     field::PageSize>(record, value, changes, installed);
}

// The unset flag is tested first, as an unset value holds no choice to judge. The null test must
// stay ahead of the availability test, which dereferences the pointer.
bool MediaTypeTray4ChoiceAllowed(const OptionValue<std::uint8_t>& value, const InstallableOptions* installed) noexcept {
    if (value.unset) return false;
    return installed == nullptr || !MediaTypeTray4Unavailable(value.value, *installed);
}

}  // namespace rules
