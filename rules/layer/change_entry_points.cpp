#include "rules/layer/change_entry_points.h"

#include "rules/layer/change_option.h"

namespace settings {

#define SETTINGS_CHANGE_MEMBER_Layer(name)                                                          \
    void Change##name(CoreData& record, const OptionValue<OptionValueType<field::name>>& value,    \
                      ChangedFieldList* changes, const InstallableOptions* installed) {             \
        Change<field::name>(record, value, changes, installed);                                     \
    }
#define SETTINGS_CHANGE_MEMBER_App(name)
#define SETTINGS_CHANGE_MEMBER_Direct(name)
#define OPTION_FIELD(name, entry, copy, compare) SETTINGS_CHANGE_MEMBER_##entry(name)
#include "rules/layer/change_families.def"
#undef OPTION_FIELD
#undef SETTINGS_CHANGE_MEMBER_Direct
#undef SETTINGS_CHANGE_MEMBER_App
#undef SETTINGS_CHANGE_MEMBER_Layer

void ChangeTargetPaperSizeGroup(CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                                const InstallableOptions* installed) {
    ChangePaperGroup<field::TargetPaperSizeName, field::TargetPaperSizeType, field::CustomTargetPaperSizeWidth,
                     field::CustomTargetPaperSizeHeight, field::TargetPaperSize>(record, value, changes, installed);
}

}  // namespace settings
