/*
 * Fills a record from a private part of another schema version, with the help of the description
 * stored for that version. The checks on the part's own bytes come before the printer is
 * consulted, and each failed one returns before the record is touched.
 */
#include "driver-shared/devmode/private_devmode_migration.h"

#include <string>

#include "driver-shared/printer/schema_description_store.h"
#include "settings/migration/migration.h"
#include "settings/platform/printer_handle.h"

namespace driver_shared {

namespace {

constexpr std::uint64_t kSmallestMigratablePart = 24;

}  // namespace

void MigratePrivateDevmode(settings::CoreData& record, HANDLE printer, PartBytes oldPart) {
    if (printer == nullptr || oldPart.extent < kSmallestMigratablePart) return;
    // An unreadable word is an empty optional, which is unequal to the signature and so returns
    // too.
    if (LoadPartWord(oldPart, kPartSignatureOffset) != kPrivateDevmodeSignature) return;
    const std::optional<std::uint64_t> recordOffset = PrivatePartRecordOffset(oldPart);
    if (!recordOffset || *recordOffset >= oldPart.extent) return;

    settings::PrinterHandle holder(printer);
    if (!holder.IsUsable()) return;
    // The dereference holds because the signature was read, so the data is not null, and 24 bytes
    // cover the version word.
    const std::string description = ReadStoredSchemaDescription(&holder, *LoadPartWord(oldPart, kPartVersionOffset));
    if (description.empty()) return;

    settings::MigrateAndValidateCoreData(record, oldPart.data + *recordOffset, oldPart.extent - *recordOffset,
                                         description);
}

}  // namespace driver_shared
