#include "rules/layer/ui_change_entry_points.h"

#include "rules/layer/change_option.h"
#include "rules/units/unit_requirements.h"

namespace settings {

#define SETTINGS_CHANGE_MEMBER_App(name)                                                            \
    void Change##name(CoreData& record, const OptionValue<OptionValueType<field::name>>& value,    \
                      ChangedFieldList* changes, const InstallableOptions* installed) {             \
        Change<field::name>(record, value, changes, installed);                                     \
    }
#define SETTINGS_CHANGE_MEMBER_Layer(name)
#define SETTINGS_CHANGE_MEMBER_Direct(name)
#define OPTION_FIELD(name, entry, copy, compare) SETTINGS_CHANGE_MEMBER_##entry(name)
#include "rules/layer/change_families.def"
#undef OPTION_FIELD
#undef SETTINGS_CHANGE_MEMBER_Direct
#undef SETTINGS_CHANGE_MEMBER_Layer
#undef SETTINGS_CHANGE_MEMBER_App

void ChangePageSizeGroup(CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                         const InstallableOptions* installed) {
    ChangePaperGroup<field::PageSizeName, field::PageSizeType, field::CustomPageSizeWidth,
                     field::CustomPageSizeHeight, field::PageSize>(record, value, changes, installed);
}

bool MediaTypeTray4ChoiceAllowed(const OptionValue<std::uint8_t>& value, const InstallableOptions* installed) noexcept {
    if (value.unset) return false;
    return installed == nullptr || !MediaTypeTray4Unavailable(value.value, *installed);
}

}  // namespace settings
