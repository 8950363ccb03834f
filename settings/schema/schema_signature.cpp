/*
 * Reduces the record layout to one CRC-32. FeedSchema decides what is fed and in which order;
 * SchemaCrc only passes each item to the accumulator. A change to that order changes the signature
 * even when the record stays the same.
 */
#include "settings/schema/schema_signature.h"

#include <string>

#include "settings/schema/driver_version.h"
#include "settings/util/hex.h"

namespace settings {

namespace {

constexpr std::uint32_t kSignatureCrcStart = 0xFFFFFFFF;

// The feed of FeedSchema over a running CRC.
struct SchemaCrc {
    Crc32Accumulator crc;

    void UpdateInteger(std::uint64_t value) { crc.UpdateInteger(value); }
    void UpdateName(const char* name) { crc.UpdateName(name); }
    // The qualifier is needed because this member hides the free function of the same name.
    void UpdateEnumTable(const EnumTable& table) { settings::UpdateEnumTable(crc, table); }
};

}  // namespace

void UpdateEnumTable(Crc32Accumulator& crc, const EnumTable& table) {
    // The count goes in even when it is 0, so an empty table still alters the CRC.
    crc.UpdateInteger(table.valueCount);
    for (std::uint32_t i = 0; i < table.valueCount; ++i) crc.UpdateName(table.entries[i].valueName);
}

std::uint32_t ComputeSchemaSignature(std::span<const FieldInfo> fields) {
    SchemaCrc feed{Crc32Accumulator{kSignatureCrcStart}};
    FeedSchema(feed, fields);
    return feed.crc.state;
}

std::uint32_t SchemaSignature() {
    static const std::uint32_t signature = ComputeSchemaSignature(kCoreDataFields);
    return signature;
}

std::string CoreDataVersionText() { return std::string(kDriverVersionText) + ":0x" + IntegerToHex(SchemaSignature()); }

}  // namespace settings
