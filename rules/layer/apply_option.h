// One plain-value wrapper, for any field: see apply_wrappers.h.
#pragma once

#include <type_traits>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "rules/layer/change_families.h"
#include "rules/layer/change_option.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"

namespace rules {

// The value F holds, as Apply takes it: a number, or a text or block by the
// field's own address, which its store leaves as it is.
template <class F>
OptionValueType<F> HeldValue(const settings::CoreData& record) noexcept {
    if constexpr (F::kIsNumber) {
        return settings::Get<F>(record);
    } else {
        return reinterpret_cast<const char*>(settings::FieldBytes<F>(record).data());
    }
}

// Whether applying a value to F only stores it and lists F: F has no setter,
// or one that does no more.
template <class F>
inline constexpr bool kApplyOnlyStores = !kHasSetter<F> || kSetterOnlyStores<F>;

template <class F>
void Apply(settings::CoreData& record, OptionValueType<F> value, ChangedFieldList* changes,
           const settings::InstallableOptions* installed) {
    if constexpr (kFamiliesOf<F>.HasChange()) {
        Change<F>(record, MakeOptionValue(value), changes, installed);
    } else {
        static_assert(kHasSetter<F> && std::is_same_v<SetterValue<F>, OptionValueType<F>>);
        RunChange(record, changes, installed, [&](ChangeTracker& tracker) {
            OpenRoot<F>(record, value, tracker);
            CallSetter<F>(record, value, tracker);
        });
    }
}

}  // namespace rules
