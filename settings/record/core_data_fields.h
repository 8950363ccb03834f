// The field table of the settings record, at compile time (one tag type per
// field in namespace `field`) and at run time (`kCoreDataFields`), both
// generated from core_data_fields.def.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "settings/record/core_data.h"
#include "settings/record/enum_table.h"

namespace settings {

// The letters are those of the schema description.
enum class FieldKind : char { S = 'S', R = 'R', A = 'A' };

enum class FieldStorage : std::uint8_t { U8, U16, U32, I32, Text, Bytes };

template <FieldStorage>
struct FieldStorageType {
    using type = void;
};
template <>
struct FieldStorageType<FieldStorage::U8> {
    using type = std::uint8_t;
};
template <>
struct FieldStorageType<FieldStorage::U16> {
    using type = std::uint16_t;
};
template <>
struct FieldStorageType<FieldStorage::U32> {
    using type = std::uint32_t;
};
template <>
struct FieldStorageType<FieldStorage::I32> {
    using type = std::int32_t;
};

template <FieldStorage Storage>
constexpr bool StoredWidthMatches(std::uint32_t size) {
    using Value = typename FieldStorageType<Storage>::type;
    if constexpr (std::is_void_v<Value>) return size > 0;
    else return sizeof(Value) == size;
}

template <std::uint32_t Index, std::uint32_t Offset, std::uint32_t Size, FieldKind Kind, FieldStorage Storage,
          std::uint32_t Scale>
struct FieldSpec {
    static constexpr std::uint32_t kIndex = Index;
    static constexpr std::uint32_t kOffset = Offset;
    static constexpr std::uint32_t kSize = Size;
    static constexpr FieldKind kKind = Kind;
    static constexpr FieldStorage kStorage = Storage;
    static constexpr std::uint32_t kScale = Scale;
    static constexpr bool kIsNumber = Storage != FieldStorage::Text && Storage != FieldStorage::Bytes;
    using Value = typename FieldStorageType<Storage>::type;

    static_assert(Offset >= kCoreDataHeaderSize && Offset + Size <= kCoreDataSize);
    static_assert(StoredWidthMatches<Storage>(Size));
};

namespace field {
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list)                    \
    struct name : FieldSpec<index, offset, bytes, FieldKind::kind, FieldStorage::storage, scale> { \
        static constexpr std::string_view kName = #name;                                           \
    };
#include "settings/record/core_data_fields.def"
}  // namespace field

template <class F>
concept NumberField = F::kIsNumber;
template <class F>
concept TextField = F::kStorage == FieldStorage::Text;

template <NumberField F>
typename F::Value Get(const CoreData& record) noexcept {
    const std::uint8_t* p = record.Bytes() + F::kOffset;
    if constexpr (F::kSize == 1) return *p;
    else if constexpr (F::kSize == 2) return static_cast<typename F::Value>(LoadBigEndian16(p));
    else return static_cast<typename F::Value>(LoadBigEndian32(p));
}

template <NumberField F>
void Set(CoreData& record, typename F::Value value) noexcept {
    std::uint8_t* p = record.Bytes() + F::kOffset;
    if constexpr (F::kSize == 1) *p = value;
    else if constexpr (F::kSize == 2) StoreBigEndian16(p, static_cast<std::uint16_t>(value));
    else StoreBigEndian32(p, static_cast<std::uint32_t>(value));
}

// The bytes of any field, for byte forms and text writers.
template <class F>
std::span<std::uint8_t, F::kSize> FieldBytes(CoreData& record) noexcept {
    return std::span<std::uint8_t, F::kSize>(record.Bytes() + F::kOffset, F::kSize);
}

template <class F>
std::span<const std::uint8_t, F::kSize> FieldBytes(const CoreData& record) noexcept {
    return std::span<const std::uint8_t, F::kSize>(record.Bytes() + F::kOffset, F::kSize);
}

// A text field's value: up to its first NUL, or the whole array when a
// damaged record holds none.
template <TextField F>
std::string_view GetText(const CoreData& record) noexcept {
    const char* p = reinterpret_cast<const char*>(record.Bytes() + F::kOffset);
    const void* nul = std::memchr(p, 0, F::kSize);
    return std::string_view(p, nul ? static_cast<const char*>(nul) - p : F::kSize);
}

struct FieldInfo {
    std::uint32_t index;
    std::string_view name;
    std::uint32_t offset;
    std::uint32_t size;
    FieldKind kind;
    FieldStorage storage;
    std::uint32_t scale;
    const EnumTable* values;  // null for fields without a value list

    constexpr bool IsNumber() const { return storage != FieldStorage::Text && storage != FieldStorage::Bytes; }
    // Signed numbers, and text arrays (narrow characters), as the schema
    // description flags them.
    constexpr bool IsSigned() const { return storage == FieldStorage::I32 || storage == FieldStorage::Text; }
};

extern const std::array<FieldInfo, kCoreDataFieldCount> kCoreDataFields;

// The raw stored value of a number or enumeration field, zero-extended.
std::uint32_t ReadFieldBits(const CoreData& record, const FieldInfo& info) noexcept;
// The stored value, sign-extended for signed fields.
std::int64_t ReadFieldValue(const CoreData& record, const FieldInfo& info) noexcept;
// Stores the low bytes of a value into a number or enumeration field.
void WriteFieldBits(CoreData& record, const FieldInfo& info, std::uint32_t bits) noexcept;

}  // namespace settings
