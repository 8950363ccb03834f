/*
 * Converts one field's old bytes into the current record by one of three rules: enumerations
 * travel by value name, numbers by scale, byte arrays by copying. Each converter first compares
 * the old shape with the field and returns without writing when they do not fit, so the caller's
 * value survives. Numbers are read through LoadOldNumber and stored through WriteFieldBits, while
 * arrays go straight into the record's bytes. The tray converter builds on the array converter and
 * renumbers what that one has just written.
 */
#include "settings/migration/field_migration.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "settings/lists/legacy_tray_numbers.h"
#include "settings/migration/old_field_bytes.h"
#include "settings/record/enum_table.h"
#include "settings/text_form/legacy_value_names.h"
#include "settings/util/arithmetic.h"
#include "settings/util/text.h"

namespace settings {

namespace {

// Only the table's names are normalised here, so `wanted` must already be in that form. The first
// match wins.
std::optional<std::uint32_t> IndexOfNormalizedName(const EnumTable& table, const std::string& wanted) {
    for (std::uint32_t i = 0; i < table.valueCount; ++i)
        if (NormalizeName(table.entries[i].valueName) == wanted) return i;
    return std::nullopt;
}

constexpr std::uint32_t LargestOfWidth(std::uint32_t width) { return width == 2 ? 0xFFFF : 0xFFFFFFFF; }

std::int64_t OldScaledValue(std::span<const std::uint8_t> oldBytes, std::uint32_t width, bool oldIsSigned) {
    const std::uint32_t bits = LoadOldNumber(oldBytes, width);
    if (!oldIsSigned) return bits;
    // The narrowing cast restores the sign that LoadOldNumber drops: 0xFFF6 in a 2-byte field is
    // 65,526 as bits and -10 after the cast. The 64-bit result holds both signed and unsigned
    // 32-bit values.
    return width == 2 ? std::int64_t{static_cast<std::int16_t>(bits)} : std::int64_t{static_cast<std::int32_t>(bits)};
}

std::optional<std::uint32_t> RescaledUnsigned(std::int64_t value, std::uint32_t from, std::uint32_t to,
                                              std::uint32_t largest) {
    if (value < 0) return std::nullopt;
    const auto magnitude = static_cast<std::uint32_t>(value);
    // Towards a coarser unit the result never exceeds the value; towards a
    // finer one the exact quotient, formed in 64 bits, must fit the field.
    const std::uint64_t divisor = from == 0 ? 1 : from;
    // For example 40,000 from scale 10 to scale 100 would be 400,000, which a 2-byte field cannot
    // hold, so it is dropped. The product of two 32-bit factors always fits 64 bits.
    if (to > divisor && std::uint64_t{magnitude} * to / divisor > largest) return std::nullopt;
    return RescaleUnsigned(magnitude, from, to);
}

std::optional<std::uint32_t> RescaledSigned(std::int64_t value, std::uint32_t from, std::uint32_t to) {
    using Limits = std::numeric_limits<std::int32_t>;
    // An old unsigned value can reach 4,294,967,295, so it is tested before the narrowing below.
    // No lower test is needed, since an old signed value has at most 32 bits.
    if (value > Limits::max()) return std::nullopt;
    const std::int64_t result = RescaleSigned64(static_cast<std::int32_t>(value), from, to);
    if (result < Limits::min() || result > Limits::max()) return std::nullopt;
    // Passes the two's-complement bits on unchanged: -10 becomes 0xFFFFFFF6.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(result));
}

bool HasLegacyTrayNumbers(std::uint32_t signature) {
    return std::find(std::begin(kLegacyTrayNumberSignatures), std::end(kLegacyTrayNumberSignatures), signature) !=
           std::end(kLegacyTrayNumberSignatures);
}

}  // namespace

void MigrateEnumField(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                      std::span<const std::uint8_t> oldBytes) {
    if (descriptor.elementSize != field.size || descriptor.isSigned) return;
    const std::uint32_t oldIndex = LoadOldNumber(oldBytes, field.size);
    // Dereferenced without a test, so the field must be one that has a value table.
    const EnumTable& table = *field.values;
    if (oldIndex < descriptor.valueNames.size()) {
        // Going by name keeps the meaning when the list was reordered: a value at old index 2
        // whose name now stands at 5 is stored as 5.
        const std::string wanted = RenameLegacyValue(descriptor.name, descriptor.valueNames[oldIndex], true);
        if (const auto index = IndexOfNormalizedName(table, wanted)) {
            WriteFieldBits(record, field, *index);
            return;
        }
    }
    // Modulo 2^32 here; WriteFieldBits keeps the low byte of a 1-byte field.
    const auto oldCount = static_cast<std::uint32_t>(descriptor.valueNames.size());
    // With 5 old names and 8 current values, old index 7 becomes 7 - 5 + 8 = 10: two past the end
    // before and after.
    WriteFieldBits(record, field, oldIndex - oldCount + table.valueCount);
}

void MigrateScaledField(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                        std::span<const std::uint8_t> oldBytes) {
    if (descriptor.elementSize != field.size) return;
    const std::int64_t oldValue = OldScaledValue(oldBytes, field.size, descriptor.isSigned);
    const std::optional<std::uint32_t> bits =
        field.IsSigned() ? RescaledSigned(oldValue, descriptor.scale, field.scale)
                         : RescaledUnsigned(oldValue, descriptor.scale, field.scale, LargestOfWidth(field.size));
    if (bits) WriteFieldBits(record, field, *bits);
}

bool MigrateArrayField(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                       std::span<const std::uint8_t> oldBytes) {
    // With a span of elementSize * count bytes, these tests keep it no longer than the field.
    // Otherwise the copy would run into the next field and the length of the zero fill would wrap.
    if (descriptor.elementSize != 1 || descriptor.count > field.size || descriptor.isSigned != field.IsSigned())
        return false;
    // The old bytes may lie inside the record itself, hence memmove.
    std::uint8_t* target = record.Bytes() + field.offset;
    std::size_t kept = oldBytes.size();
    if (field.storage == FieldStorage::Text) {
        // Leaves room for the terminator: 32 non-zero bytes for a 32-byte field keep 31, and the
        // fill below writes the final NUL.
        const auto end = oldBytes.begin() + std::min<std::size_t>(kept, field.size - 1);
        kept = static_cast<std::size_t>(std::find(oldBytes.begin(), end, 0) - oldBytes.begin());
    }
    // The copy comes before the zero fill, because with overlapping bytes the fill could erase old
    // bytes not yet moved.
    std::memmove(target, oldBytes.data(), kept);
    std::memset(target + kept, 0, field.size - kept);
    return true;
}

void MigratePageExceptionTrays(CoreData& record, const FieldInfo& field, const FieldDescriptor& descriptor,
                               std::span<const std::uint8_t> oldBytes, std::uint32_t oldSignature) {
    // Renumbering runs only after a successful copy; otherwise it would shift tray numbers that
    // did not come from the old record.
    if (MigrateArrayField(record, field, descriptor, oldBytes) && HasLegacyTrayNumbers(oldSignature))
        RemapLegacyTrayNumbers(record.Bytes() + field.offset, field.size);
}

}  // namespace settings
