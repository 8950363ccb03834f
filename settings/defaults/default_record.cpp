#include "settings/defaults/default_record.h"

#include <atomic>

#include "settings/defaults/field_defaults.h"
#include "settings/record/byte_block.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/critical_section_once.h"
#include "settings/util/text.h"

namespace settings {

namespace {

constexpr std::uint8_t kNoFavoriteIndex = 0;
constexpr std::uint32_t kNoFavoriteCheck = 0xFFFFFFFF;

CRITICAL_SECTION gDefaultRecordSection;
volatile LONG gDefaultRecordSectionState = 0;
std::atomic<bool> gDefaultRecordBuilt{false};

CRITICAL_SECTION& DefaultRecordSection() {
    return InitCriticalSectionOnce(gDefaultRecordSection, gDefaultRecordSectionState);
}

// Creates the critical section when the library is loaded and deletes it
// when it is unloaded. A static initialiser of another unit that asks for the
// default record earlier still finds the section, through
// DefaultRecordSection.
struct DefaultRecordSectionLifetime {
    DefaultRecordSectionLifetime() { DefaultRecordSection(); }
    ~DefaultRecordSectionLifetime() {
        DeleteCriticalSection(&gDefaultRecordSection);
        gDefaultRecordSectionState = 0;
    }
} gDefaultRecordSectionLifetime;

// A function-local static, so that no static initialiser of another unit can
// find it unconstructed.
CoreData& DefaultRecordStorage() {
    static CoreData record;
    return record;
}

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

void BuildDefaultRecord(CoreData& record) {
    record = CoreData();
    record.SetSchemaSignature(SchemaSignature());
    record.SetFavoriteIndex(kNoFavoriteIndex);
    record.SetFavoriteCheck(kNoFavoriteCheck);
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) WriteDefault<field::name>(record);
#include "settings/record/core_data_fields.def"
}

}  // namespace

const CoreData& DefaultCoreData() {
    CoreData& record = DefaultRecordStorage();
    if (gDefaultRecordBuilt.load(std::memory_order_acquire)) return record;
    CRITICAL_SECTION& section = DefaultRecordSection();
    EnterCriticalSection(&section);
    if (!gDefaultRecordBuilt.load(std::memory_order_relaxed)) {
        BuildDefaultRecord(record);
        gDefaultRecordBuilt.store(true, std::memory_order_release);
    }
    LeaveCriticalSection(&section);
    return record;
}

}  // namespace settings
