// One change of one option from a value holder: the shape of every change
// entry point Change<F>, of this layer and of the application core alike.
//
// The change is opened on every call, also when nothing will be stored. An
// unset value, or with installed units given a value they cannot give, is
// dropped silently. Otherwise the value is stored, its field stays in
// progress for the whole change (the root of the change), and the option's
// setter runs; an option without a setter records its field itself. No
// value is compared with the stored one and none is range-tested.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/field_ref.h"
#include "rules/engine/option_value.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "rules/engine/setter_frame.h"
#include "rules/layer/change_families.h"
#include "rules/units/fold_value_allowed.h"
#include "rules/units/unit_requirements.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// The value holder's value as the field's setter takes it: a block whose
// setter reads it arrives as a block of the field's length.
template <class F>
SetterValue<F> ToSetterValue(OptionValueType<F> value) noexcept {
    if constexpr (std::is_same_v<SetterValue<F>, OptionValueType<F>>) {
        return value;
    } else {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(value);
        if (bytes == nullptr) return SetterValue<F>(nullptr);
        return SetterValue<F>(std::span<const std::uint8_t, F::kSize>(bytes, F::kSize));
    }
}

template <class F>
bool RefusedByInstalledUnits(OptionValueType<F> value, const settings::InstallableOptions* installed) noexcept {
    if (installed == nullptr) return false;
    if constexpr (F::kIsNumber) {
        return ValueUnavailable<F>(static_cast<std::uint32_t>(value), *installed);
    } else {
        return ValueUnavailable<F>(0, *installed);
    }
}

// Whether an entry point stores the value: it is set and, with installed
// units given, one they can give. Fold asks the fold test that the fold
// group change makes too.
template <class F>
bool EntryTakes(const OptionValue<OptionValueType<F>>& value, const settings::InstallableOptions* installed) noexcept {
    if constexpr (std::is_same_v<F, settings::field::Fold>) {
        return FoldValueAllowed(value, installed);
    } else {
        return !value.unset && !RefusedByInstalledUnits<F>(value.value, installed);
    }
}

template <class F>
void RunOptionSetter(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker) {
    if constexpr (kHasSetter<F>) {
        CallSetter<F>(record, value, tracker);
    } else {
        tracker.Changes().Append(FieldRef::Of<F>(record));
    }
}

template <class F>
void Change(settings::CoreData& record, const OptionValue<OptionValueType<F>>& value, ChangedFieldList* changes,
            const settings::InstallableOptions* installed) {
    static_assert(kFamiliesOf<F>.HasChange(), "the field has no change entry point");
    RunChange(record, changes, installed, [&](ChangeTracker& tracker) {
        if (!EntryTakes<F>(value, installed)) return;
        const SetterValue<F> stored = ToSetterValue<F>(value.value);
        OpenRoot<F>(record, stored, tracker);
        RunOptionSetter<F>(record, stored, tracker);
    });
}

}  // namespace rules
