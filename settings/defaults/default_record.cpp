/*
 * Builds the default record by stamping the schema signature and the two favorite values, then
 * writing every listed field, with the write chosen by the field's kind and storage. The finished
 * record is kept for the life of the process and handed out by const reference.
 */
#include "settings/defaults/default_record.h"

#include "settings/defaults/field_defaults.h"
#include "settings/record/byte_block.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/text.h"

namespace settings {

namespace {

constexpr std::uint8_t kNoFavoriteIndex = 0;
constexpr std::uint32_t kNoFavoriteCheck = 0xFFFFFFFF;

template <class F>
void WriteDefault(CoreData& record) {
    if constexpr (F::kKind == FieldKind::S) {
        Set<F>(record, static_cast<typename F::Value>(DefaultEnumIndex<F>()));
    } else if constexpr (F::kKind == FieldKind::R) {
        Set<F>(record, DefaultNumber<F>());
    } else if constexpr (F::kStorage == FieldStorage::Text) {
        CopyBoundedString(reinterpret_cast<char*>(FieldBytes<F>(record).data()), DefaultText<F>(), F::kSize);
    } else {
        ClearByteBlock(FieldBytes<F>(record).data(), F::kSize);
    }
}

CoreData BuildDefaultRecord() {
    CoreData record;
    // ValidateCoreData replaces a record whose signature differs from SchemaSignature(), so a copy
    // of this one must carry it.
    record.SetSchemaSignature(SchemaSignature());
    record.SetFavoriteIndex(kNoFavoriteIndex);
    record.SetFavoriteCheck(kNoFavoriteCheck);
// The included list expands this macro per field, so a field added there gets its default without
// a change here.
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) WriteDefault<field::name>(record);
#include "settings/record/core_data_fields.def"
    return record;
}

}  // namespace

// A function-local static, so that no static initialiser of another unit can
// find it unbuilt.
const CoreData& DefaultCoreData() {
    static const CoreData record = BuildDefaultRecord();
    return record;
}

}  // namespace settings
