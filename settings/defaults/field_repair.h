// The repairs of single fields that validation is built from. Each reports
// whether the field was valid and, when it was not, stores the repair value.
#pragma once

#include <cstdint>
#include <span>

#include "settings/record/core_data_fields.h"

namespace settings {

// Valid when the last byte is NUL, whatever lies before it; otherwise the
// default text is written with CopyBoundedString.
bool RepairTextField(std::span<std::uint8_t> field, const char* defaultText);

// Whether the stored number, read with the field's signedness, lies in
// [minimum, maximum].
template <NumberField F>
bool HoldsNumberInRange(const CoreData& record, typename F::Value minimum, typename F::Value maximum) {
    const typename F::Value value = Get<F>(record);
    return value >= minimum && value <= maximum;
}

// Valid when the stored number lies in [minimum, maximum]; otherwise the
// repair value is stored.
template <NumberField F>
bool RepairNumberField(CoreData& record, typename F::Value minimum, typename F::Value maximum,
                       typename F::Value repair) {
    if (HoldsNumberInRange<F>(record, minimum, maximum)) return true;
    Set<F>(record, repair);
    return false;
}

}  // namespace settings
