// The schema signature: one CRC-32 over the record size and every field's
// name and shape, identifying the layout of the settings record. It is
// computed from the field table at first use, never stored as a constant.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/util/crc32.h"

namespace settings {

// Feeds a value list into the CRC: its value count through UpdateInteger,
// then every value name through UpdateName, in index order.
void UpdateEnumTable(Crc32Accumulator& crc, const EnumTable& table);

// Feeds the schema of a field list into `feed`, which offers
// UpdateInteger(value), UpdateName(name) and UpdateEnumTable(table): the
// record size, then for every field in order its name and its shape by kind,
// then the number of fields. Offsets, signedness and everything of a value
// list but its count and names stay out of the feed.
template <class Feed>
void FeedSchema(Feed& feed, std::span<const FieldInfo> fields) {
    std::uint64_t recordSize = kCoreDataHeaderSize;
    for (const FieldInfo& field : fields) recordSize += field.size;
    feed.UpdateInteger(recordSize);
    for (const FieldInfo& field : fields) {
        feed.UpdateName(std::string(field.name).c_str());
        switch (field.kind) {
        case FieldKind::S:
            if (field.values != nullptr) feed.UpdateEnumTable(*field.values);
            feed.UpdateInteger(field.size);
            break;
        case FieldKind::R:
            feed.UpdateInteger(field.scale);
            feed.UpdateInteger(field.size);
            break;
        case FieldKind::A:
            if (field.values != nullptr) feed.UpdateEnumTable(*field.values);
            feed.UpdateInteger(1);
            feed.UpdateInteger(field.size);
            break;
        }
    }
    feed.UpdateInteger(fields.size());
}

// The signature of any field list, from a CRC state of 0xFFFFFFFF.
std::uint32_t ComputeSchemaSignature(std::span<const FieldInfo> fields);

// The signature of this schema (kCoreDataFields), computed once per process
// at the first call; callers arriving meanwhile wait for it.
std::uint32_t SchemaSignature();

// "5.0.551:0x" and the signature in hexadecimal, stored beside saved
// settings.
std::string CoreDataVersionText();

}  // namespace settings
