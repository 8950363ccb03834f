// The group change of a paper size: a name, a size type, a custom width and
// height and a paper size given together, each part with its own unset
// flag. Every set part is stored and in progress before the first setter
// runs, so no guarded rule of one part changes another part of the change;
// an unset part is neither stored nor guarded, and the rules may change it.
// There is no installation test.
#pragma once

#include <cstdint>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace settings {

struct PageSizeValue {
    OptionValue<const char*> name;
    OptionValue<std::uint8_t> sizeType;
    OptionValue<std::uint32_t> customWidth;
    OptionValue<std::uint32_t> customHeight;
    OptionValue<std::uint8_t> paperSize;
};

template <class F, class V>
void OpenIfSet(CoreData& record, const OptionValue<V>& part, ChangeTracker& tracker) {
    if (!part.unset) OpenRoot<F>(record, part.value, tracker);
}

template <class F, class V>
void SetIfSet(CoreData& record, const OptionValue<V>& part, ChangeTracker& tracker) {
    if (!part.unset) CallSetter<F>(record, part.value, tracker);
}

// The parts in the order name, size type, custom width, custom height,
// paper size, into the fields given in that order.
template <class Name, class Type, class Width, class Height, class Size>
void ChangePaperGroup(CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                      const InstallableOptions* installed) {
    RunChange(record, changes, installed, [&](ChangeTracker& tracker) {
        OpenIfSet<Name>(record, value.name, tracker);
        OpenIfSet<Type>(record, value.sizeType, tracker);
        OpenIfSet<Width>(record, value.customWidth, tracker);
        OpenIfSet<Height>(record, value.customHeight, tracker);
        OpenIfSet<Size>(record, value.paperSize, tracker);

        SetIfSet<Name>(record, value.name, tracker);
        SetIfSet<Type>(record, value.sizeType, tracker);
        SetIfSet<Width>(record, value.customWidth, tracker);
        SetIfSet<Height>(record, value.customHeight, tracker);
        SetIfSet<Size>(record, value.paperSize, tracker);
    });
}

}  // namespace settings
