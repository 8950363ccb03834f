// Copying one option from another record through its entry point, only
// when the two differ: the family Copy<Field>(record, source, changes),
// source pointing at the same field of the other record. The stored bytes
// are compared as they are; a text (PerfectBindPaperName) is compared as a
// bounded text over its field. A copy passes no installed units, so it is
// never refused for the hardware.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "rules/engine/bounded_strings.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/layer/change_families.h"
#include "rules/layer/change_option.h"
#include "settings/record/byte_order.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

template <class F>
using CopySource = std::conditional_t<F::kStorage == settings::FieldStorage::Text, const char*, const std::uint8_t*>;

// The field F of another record, as a copy takes it.
template <class F>
CopySource<F> FieldSource(const settings::CoreData& other) noexcept {
    return reinterpret_cast<CopySource<F>>(other.Bytes() + F::kOffset);
}

// A number as the record stores it, in host order.
template <settings::NumberField F>
typename F::Value LoadStored(const std::uint8_t* bytes) noexcept {
    if constexpr (F::kSize == 1) return *bytes;
    else if constexpr (F::kSize == 2) return static_cast<typename F::Value>(settings::LoadBigEndian16(bytes));
    else return static_cast<typename F::Value>(settings::LoadBigEndian32(bytes));
}

// A null source of a number copies nothing. A text source that is null or
// the record's own field is handed to the entry point without comparing.
template <class F>
void Copy(settings::CoreData& record, CopySource<F> source, ChangedFieldList* changes) {
    static_assert(kFamiliesOf<F>.copy == OptionCopy::kCopy, "the field has no copy member");
    if constexpr (F::kStorage == settings::FieldStorage::Text) {
        const CopySource<F> own = FieldSource<F>(record);
        if (source != nullptr && source != own && BoundedStringsEqual(source, own, F::kSize)) return;
        Change<F>(record, MakeOptionValue(source), changes, nullptr);
    } else {
        if (source == nullptr || std::memcmp(source, record.Bytes() + F::kOffset, F::kSize) == 0) return;
        Change<F>(record, MakeOptionValue(LoadStored<F>(source)), changes, nullptr);
    }
}

}  // namespace rules
