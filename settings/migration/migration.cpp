/*
 * Fills a current record from an old one by walking the current field list and finding each name
 * in the old schema's parsed description, so the order of the old layout does not matter.
 * MigrateCoreData decodes the description, stamps the signature, parses, copies overlapping input
 * aside and converts the fields; MigrateAndValidateCoreData adds the validation. An old field
 * whose name the current list lacks is dropped, since the walk does not visit it.
 */
#include "settings/migration/migration.h"

#include <functional>
#include <string>
#include <vector>

#include "settings/defaults/validation.h"
#include "settings/migration/field_migrators.h"
#include "settings/schema/schema_description_reader.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/text.h"

namespace settings {

namespace {

template <class F>
void MigrateNamedField(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
                       const ParsedSchemaDescription& old) {
    const auto descriptor =
        FindFieldDescriptor(old.fields.begin(), old.fields.end(), NormalizeName(std::string(F::kName).c_str()));
    if (descriptor == old.fields.end()) return;
    if constexpr (kMigrationNeedsOldSignature<F>) Migrate<F>(record, oldBytes, oldLength, *descriptor, old.signature);
    else Migrate<F>(record, oldBytes, oldLength, *descriptor);
}

void MigrateFields(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
                   const ParsedSchemaDescription& old) {
// The list expands to one call per entry, so a field added to it is migrated without a change
// here.
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) \
    MigrateNamedField<field::name>(record, oldBytes, oldLength, old);
#include "settings/record/core_data_fields.def"
}

bool Overlaps(const CoreData& record, const std::uint8_t* bytes, std::uint64_t length) {
    // std::less orders pointers into unrelated objects consistently, which the built-in comparison
    // does not promise. Both ranges are half-open, so ranges that merely touch do not overlap.
    const std::less<const std::uint8_t*> before;
    const std::uint8_t* recordEnd = record.Bytes() + kCoreDataSize;
    return before(bytes, recordEnd) && before(record.Bytes(), bytes + length);
}

}  // namespace

bool MigrateCoreData(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
                     std::string_view storedDescription) {
    const std::string text = DecodeSchemaDescription(storedDescription);
    if (oldBytes == nullptr || oldLength == 0 || text.empty()) return true;
    record.SetSchemaSignature(SchemaSignature());
    const auto old = ParseSchemaDescription(text);
    // The description's own record size must be covered, so a truncated old record is refused as a
    // whole instead of being converted in part.
    if (!old || old->recordSize > oldLength) return true;
    // Each field is written as soon as it is converted, so an old record that
    // shares the target's bytes is read from a copy taken first.
    std::vector<std::uint8_t> copy;
    if (Overlaps(record, oldBytes, oldLength)) {
        copy.assign(oldBytes, oldBytes + oldLength);
        // From here `oldBytes` points into `copy`, which is therefore declared outside this block
        // and must live until the fields are converted.
        oldBytes = copy.data();
    }
    MigrateFields(record, oldBytes, oldLength, *old);
    return old->signature != SchemaSignature();
}

bool MigrateAndValidateCoreData(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
                                std::string_view storedDescription) {
    MigrateCoreData(record, oldBytes, oldLength, storedDescription);
    return ValidateCoreData(record);
}

}  // namespace settings
