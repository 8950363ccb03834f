// The conversion of one field of the current record from its bytes in an
// old record, by the current field's kind. The old descriptor's kind letter is
// never consulted: what counts is whether the old shape fits the field. Each
// converter writes its own field only, and leaves it as the caller prepared
// it when the old shape or value cannot be carried over.
#pragma once

#include <cstdint>
#include <span>

#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/schema/field_descriptor.h"

namespace settings {

// Old schemas whose page-exception lists number the trays 9 to 13 that are
// now 12 to 16.
inline constexpr std::uint32_t kLegacyTrayNumberSignatures[] = {0x04848DF7, 0x70244905};

// `oldBytes` below is the field's span in the old record (OldFieldBytes).

// An unsigned index of the field's width. An index with an old value name
// goes to the current value of that name (retired names renamed first);
// any other keeps its distance from the end of the value list, in the
// field's width, for validation to judge.
void MigrateEnumField(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                      std::span<const std::uint8_t> oldBytes);

// A number of the field's width, read in the old signedness and rescaled
// from the old scale to the field's. A value the field cannot hold, before
// or after rescaling (a negative one for an unsigned field, one beyond the
// field's range), is not carried over.
void MigrateScaledField(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                        std::span<const std::uint8_t> oldBytes);

// Byte elements no more than the field holds, text staying text and blocks
// blocks. A text keeps at most its first length - 1 bytes up to its first
// NUL; a block is the old bytes followed by zeros. True when the field was
// replaced.
bool MigrateArrayField(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                       std::span<const std::uint8_t> oldBytes);

// PageSpecificTrays: the block, with its page exceptions renumbered when the
// old schema used the legacy tray numbers.
void MigratePageExceptionTrays(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                               std::span<const std::uint8_t> oldBytes, std::uint32_t oldSignature);

}  // namespace settings
