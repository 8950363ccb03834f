/*
 * Writes the current record layout as text that ParseSchemaDescription can read back. The leading
 * tokens come first, then one descriptor per row of kCoreDataFields, and the finished text is
 * encoded as a whole. The order of parts and tokens must stay in step with the reader, which finds
 * them by position.
 */
#include "settings/schema/schema_description.h"

#include "settings/record/core_data_fields.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"
#include "settings/util/number_text.h"
#include "settings/util/text.h"

namespace settings {

namespace {

constexpr char kPartSeparator = ':';

// Arrays are described as byte elements, one per byte of the field; numbers
// and enumerations as one element of the field's width.
std::uint32_t ElementSize(const FieldInfo& field) { return field.kind == FieldKind::A ? 1 : field.size; }
// A 12-byte array is written as size 1, count 12; a 4-byte number as size 4, count 1.
std::uint32_t ElementCount(const FieldInfo& field) { return field.kind == FieldKind::A ? field.size : 1; }

// The tail brings its own leading separator, so an "A" field ends right after its kind letter. An
// "S" field must have a value table, as the pointer is followed unchecked.
std::string KindTail(const FieldInfo& field) {
    switch (field.kind) {
    case FieldKind::S: return EnumValueList(*field.values);
    case FieldKind::R: return kPartSeparator + UInt32ToString(field.scale);
    case FieldKind::A: break;
    }
    return {};
}

// The descriptor token of one field.
std::string FieldDescriptorText(const FieldInfo& field) {
    // NormalizeName takes a C string, so the name is copied into a string that supplies the
    // terminating zero.
    std::string text = NormalizeName(std::string(field.name).c_str());
    text.push_back(kPartSeparator);
    text += UInt64ToString(ElementSize(field));
    text.push_back(kPartSeparator);
    text += UInt32ToString(ElementCount(field));
    text.push_back(kPartSeparator);
    text += UInt64ToString(field.offset);
    text.push_back(kPartSeparator);
    text += field.IsSigned() ? "1" : "0";
    text.push_back(kPartSeparator);
    // The enumerator's own value is the letter written, so changing it changes the stored text.
    text.push_back(static_cast<char>(field.kind));
    text += KindTail(field);
    return text;
}

}  // namespace

std::string EnumValueList(const EnumTable& table) {
    std::string list;
    for (std::uint32_t i = 0; i < table.valueCount; ++i) {
        list.push_back(kPartSeparator);
        list += NormalizeName(table.entries[i].valueName);
    }
    return list;
}

std::string SchemaDescriptionText() {
    std::string text(kSchemaDescriptionFormat);
    text.push_back(kSchemaDescriptionSeparator);
    text += IntegerToHex(SchemaSignature());
    text.push_back(kSchemaDescriptionSeparator);
    text += UInt64ToString(kCoreDataSize);
    text.push_back(kSchemaDescriptionSeparator);
    for (const FieldInfo& field : kCoreDataFields) {
        text += FieldDescriptorText(field);
        // The last descriptor is closed too; SplitText adds no empty piece for that, so the reader
        // sees no extra token.
        text.push_back(kSchemaDescriptionSeparator);
    }
    return text;
}

std::string SchemaDescription() { return Base64EncodeString(SchemaDescriptionText()); }

}  // namespace settings
