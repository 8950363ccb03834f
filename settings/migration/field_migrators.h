// The per-field migrators Migrate<F>, one for every field of the record
// (Migrate<field::PageSize> to Migrate<field::RelayServerScreenId>): each
// converts field F of the target record from an old record's bytes by the
// old schema's descriptor of that field, and writes nothing else, so their
// order does not matter. The migrator of PageSpecificTrays also takes the old
// schema signature, which decides the renumbering of its trays.
#pragma once

#include <cstdint>
#include <type_traits>

#include "settings/migration/field_migration.h"
#include "settings/migration/old_field_bytes.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/schema/field_descriptor.h"

namespace settings {

template <class F>
inline constexpr bool kMigrationNeedsOldSignature = std::is_same_v<F, field::PageSpecificTrays>;

template <class F>
    requires(!kMigrationNeedsOldSignature<F>)
void Migrate(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
             const FieldDescriptor& descriptor) {
    const auto old = OldFieldBytes(oldBytes, oldLength, descriptor);
    if (!old) return;
    const FieldInfo& info = kCoreDataFields[F::kIndex];
    if constexpr (F::kKind == FieldKind::S) MigrateEnumField(record, info, descriptor, *old);
    else if constexpr (F::kKind == FieldKind::R) MigrateScaledField(record, info, descriptor, *old);
    else MigrateArrayField(record, info, descriptor, *old);
}

template <class F>
    requires kMigrationNeedsOldSignature<F>
void Migrate(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength, const FieldDescriptor& descriptor,
             std::uint32_t oldSignature) {
    const auto old = OldFieldBytes(oldBytes, oldLength, descriptor);
    if (!old) return;
    MigratePageExceptionTrays(record, kCoreDataFields[F::kIndex], descriptor, *old, oldSignature);
}

}  // namespace settings
