// The group change of a paper size: a name, a size type, a custom width and
// height and a paper size given together, each part with its own unset flag,
// as change_group.h changes a group. There is no installation test.
#pragma once

#include <cstdint>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/layer/change_group.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

struct PageSizeValue {
    OptionValue<const char*> name;
    OptionValue<std::uint8_t> sizeType;
    OptionValue<std::uint32_t> customWidth;
    OptionValue<std::uint32_t> customHeight;
    OptionValue<std::uint8_t> paperSize;
};

// The parts in the order name, size type, custom width, custom height,
// paper size, into the fields given in that order.
template <class Name, class Type, class Width, class Height, class Size>
void ChangePaperGroup(settings::CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                      const settings::InstallableOptions* installed) {
    ChangeGroup<Name, Type, Width, Height, Size>(record, changes, installed, value.name, value.sizeType,
                                                 value.customWidth, value.customHeight, value.paperSize);
}

}  // namespace rules
