/*
 * Stores one value text into its field of the record, choosing the conversion by field kind. Names
 * and numbers become bits written through WriteFieldBits, while arrays are decoded from hex
 * directly into the record's bytes.
 */
#include "settings/text_form/text_form_values.h"

#include <cstring>

#include "settings/record/byte_block.h"
#include "settings/util/hex.h"
#include "settings/util/number_text.h"

namespace settings {

namespace {

template <class Number, bool (*Parse)(std::string_view, Number&)>
std::uint32_t ParsedBits(std::string_view value) {
    // Starts at 0 so the value is defined even if Parse writes nothing. A signed -1 comes out as
    // 0xFFFFFFFF.
    Number number = 0;
    Parse(value, number);
    return static_cast<std::uint32_t>(number);
}

std::uint32_t NumberBits(const FieldInfo& field, std::string_view value) {
    switch (field.storage) {
    case FieldStorage::U16: return ParsedBits<std::uint16_t, ParseUInt16>(value);
    case FieldStorage::I32: return ParsedBits<std::int32_t, ParseInt32>(value);
    default: return ParsedBits<std::uint32_t, ParseUInt32>(value);
    }
}

// Decoded straight into the field rather than through a separate buffer: the
// result is that of a bounded copy of the decoded text, cut at size - 1.
void StoreHexText(std::uint8_t* text, std::size_t size, std::string_view value) {
    ClearByteBlock(text, size);
    // Stopping at size - 1 keeps the last byte zero, so memchr finds an end and never gives null.
    // The size must be at least 1.
    HexToBytes(value, text, size - 1);
    auto* end = static_cast<std::uint8_t*>(std::memchr(text, 0, size));
    // Wipes what was decoded behind the first zero: "41004200" in an 8-byte field leaves 41 and
    // seven zero bytes.
    ClearByteBlock(end, size - static_cast<std::size_t>(end - text));
}

// Unlike text, a block may use its full size and keeps bytes that follow a zero.
void StoreHexBytes(std::uint8_t* block, std::size_t size, std::string_view value) {
    ClearByteBlock(block, size);
    HexToBytes(value, block, size);
}

}  // namespace

void StoreValueText(CoreData& record, const FieldInfo& field, std::string_view value) {
    std::uint8_t* bytes = record.Bytes() + field.offset;
    switch (field.kind) {
    case FieldKind::S: WriteFieldBits(record, field, field.values->IndexFromValueName(value)); break;
    case FieldKind::R: WriteFieldBits(record, field, NumberBits(field, value)); break;
    case FieldKind::A:
        if (field.storage == FieldStorage::Text) StoreHexText(bytes, field.size, value);
        else StoreHexBytes(bytes, field.size, value);
        break;
    }
}

}  // namespace settings
