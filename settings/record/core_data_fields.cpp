/*
 * Builds the run-time field table from the .def list and reads and writes a record's numbers
 * through its rows. The table is checked while compiling, so a row with a wrong index, a gap, an
 * overlap or an unfit storage stops the build. The accessors use the offset of the row they are
 * given without checking it, so they rely on rows of this table.
 */
#include "settings/record/core_data_fields.h"

#include "settings/record/enum_tables.h"

namespace settings {

// The list argument selects one of these two by token pasting; for PageSize the first gives
// &kPageSizeValues.
#define CORE_DATA_FIELD_WITH_VALUES(name) &k##name##Values
#define CORE_DATA_FIELD_NO_VALUES(name) nullptr
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) \
    FieldInfo{                                                                  \
        index, #name, offset, bytes, FieldKind::kind, FieldStorage::storage, scale, CORE_DATA_FIELD_LIST(list, name)},

// Being constexpr lets the static_assert below read the table; the extern declaration in the
// header gives it external linkage.
constexpr std::array<FieldInfo, kCoreDataFieldCount> kCoreDataFields{{
#include "settings/record/core_data_fields.def"
}};

namespace {

constexpr bool StorageFitsKindAndSize(const FieldInfo& f) {
    switch (f.kind) {
    case FieldKind::S:
        return (f.storage == FieldStorage::U8 && f.size == 1) || (f.storage == FieldStorage::U32 && f.size == 4);
    case FieldKind::R:
        return f.scale > 0 && ((f.storage == FieldStorage::U16 && f.size == 2) ||
                               ((f.storage == FieldStorage::U32 || f.storage == FieldStorage::I32) && f.size == 4));
    case FieldKind::A: return f.storage == FieldStorage::Text || f.storage == FieldStorage::Bytes;
    }
    return false;
}

// The fields follow the header in index order without gaps and end exactly
// at the last byte of the record; every enumeration has its value list.
constexpr bool FieldTableIsConsistent() {
    std::uint32_t next = kCoreDataHeaderSize;
    for (std::uint32_t i = 0; i < kCoreDataFields.size(); ++i) {
        const FieldInfo& f = kCoreDataFields[i];
        // After the 9-byte header, field 0 must start at 9; if its size is 1, field 1 must start
        // at 10.
        if (f.index != i || f.offset != next || f.size == 0 || !StorageFitsKindAndSize(f)) return false;
        if (f.kind == FieldKind::S && f.values == nullptr) return false;
        next += f.size;
    }
    return next == kCoreDataSize;
}

static_assert(FieldTableIsConsistent());
static_assert(field::PageSize::kOffset == 9);
static_assert(field::RelayServerScreenId::kOffset + field::RelayServerScreenId::kSize == kCoreDataSize);

}  // namespace

std::uint32_t ReadFieldBits(const CoreData& record, const FieldInfo& info) noexcept {
    const std::uint8_t* p = record.Bytes() + info.offset;
    switch (info.size) {
    case 1: return *p;
    case 2: return LoadBigEndian16(p);
    case 4: return LoadBigEndian32(p);
    default: return 0;
    }
}

std::int64_t ReadFieldValue(const CoreData& record, const FieldInfo& info) noexcept {
    const std::uint32_t bits = ReadFieldBits(record, info);
    // Stored bytes FF FF FF FF become -1 for I32 and 4294967295 for U32.
    if (info.storage == FieldStorage::I32) return static_cast<std::int32_t>(bits);
    return bits;
}

void WriteFieldBits(CoreData& record, const FieldInfo& info, std::uint32_t bits) noexcept {
    std::uint8_t* p = record.Bytes() + info.offset;
    switch (info.size) {
    case 1: *p = static_cast<std::uint8_t>(bits); break;
    // Higher bits are dropped without notice: 0x12345 is stored as 0x2345.
    case 2: StoreBigEndian16(p, static_cast<std::uint16_t>(bits)); break;
    case 4: StoreBigEndian32(p, bits); break;
    default: break;
    }
}

}  // namespace settings
