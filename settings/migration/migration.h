// Migration of a settings record written under another schema onto the
// current record, field by field by normalised field name, using the schema
// description stored beside the old record.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/record/core_data.h"

namespace settings {

// The entry point for old bytes from outside (a DEVMODE part, a favourite):
// MigrateCoreData, then ValidateCoreData on the result whatever migration
// reported, since bytes that claim the current schema are no more trusted
// than any others. True when the migrated record needed no repair.
bool MigrateAndValidateCoreData(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
                                std::string_view storedDescription);

// The conversion alone, onto a record the caller prepared (normally a copy
// of the default record). `oldBytes` is the whole old record, header
// included; `storedDescription` the Base64 text SchemaDescription gave when
// it was written.
//
// Missing old bytes, an old length of 0 or a description that decodes to
// nothing leave the record untouched. Otherwise header bytes 0 to 3 get the
// current schema signature; then, when the description is accepted and the
// old bytes hold at least its record size, every field that it names is
// converted by Migrate<F> and every other field keeps its value. Header bytes
// 4 to 8 are never written. False only when the description was accepted
// and names the current schema; the result does not say whether the record
// is valid: the caller validates it (or uses MigrateAndValidateCoreData).
// The old bytes may overlap the record.
bool MigrateCoreData(CoreData& record, const std::uint8_t* oldBytes, std::uint64_t oldLength,
                     std::string_view storedDescription);

}  // namespace settings
