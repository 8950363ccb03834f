/*
 * Tests the description that the driver's own field table produces, in its stored Base64 form and
 * as plain text. It pins the size and some literal descriptors, then runs the text through the
 * reader and compares the result with kCoreDataFields. Changing a field's name, offset, size or
 * values therefore tends to show up here. The last test covers the value list alone, using small
 * tables built on the spot.
 */
#include "settings/schema/schema_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/schema/schema_description_reader.h"
#include "settings/schema/schema_signature.h"
#include "settings/schema/split_text.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"
#include "settings/util/text.h"

namespace settings {
namespace {

std::vector<std::uint8_t> DecodedStoredForm() {
    const std::string stored = SchemaDescription();
    // Base64 decodes to fewer bytes than it has characters, so a buffer of the stored length is
    // large enough. The count then trims it to what was written.
    std::vector<std::uint8_t> bytes(stored.size());
    std::uint64_t count = 0;
    EXPECT_TRUE(Base64Decode(stored, bytes.data(), bytes.size(), &count));
    bytes.resize(count);
    return bytes;
}

TEST(SchemaDescription, StoredFormIsTheTextAndOneZeroByte) {
    const std::string stored = SchemaDescription();
    EXPECT_EQ(stored.size(), 18400u);
    const std::vector<std::uint8_t> bytes = DecodedStoredForm();
    // 18400 characters in groups of four give 4600 times 3, or 13800 bytes: 13799 of text and the
    // closing zero.
    ASSERT_EQ(bytes.size(), 13800u);
    EXPECT_EQ(bytes.back(), 0);

    const std::string text(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(text, SchemaDescriptionText());
    EXPECT_TRUE(text.starts_with("1 " + IntegerToHex(SchemaSignature()) + " 25557 pagesize:1:1:9:0:S:a3:a4:"));
    // The last field starts at 25540 and takes 17 bytes, which ends at 25557, the record size in
    // the header.
    EXPECT_TRUE(text.ends_with(" relayserverscreenid:1:17:25540:1:A "));
    // A zero inside the text would cut it short when DecodeSchemaDescription reads it.
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos);
}

TEST(SchemaDescription, WritesEachKindOfDescriptor) {
    const std::vector<std::string> tokens = SplitText(SchemaDescriptionText(), " ");
    // Format, signature and record size are the three extra tokens; the closing space adds none.
    ASSERT_EQ(tokens.size(), 3 + kCoreDataFieldCount);
    for (const char* descriptor : {
             "custompagesizewidth:4:1:10:0:R:10000",
             "pagesizetype:1:1:18:0:S:notfromengine:fromengine:builtincustomsize",
             "pagesizename:1:128:19:1:A",
             "orientation:1:1:147:0:S:port:land",
             "gutter:4:1:241:1:R:10000",
             "zoom:2:1:389:0:R:1",
             "jobform:4:1:22817:0:S",
             "relayserversettings:1:884:24656:0:A",
         }) {
        // Compares whole tokens, so jobform must end right after its kind, with no value names.
        EXPECT_NE(std::find(tokens.begin(), tokens.end(), descriptor), tokens.end()) << descriptor;
    }
}

// Read back, the description gives every field of the table with its shape,
// so a later driver sees exactly this schema.
TEST(SchemaDescription, ParsesBackToTheFieldTable) {
    const auto parsed = ParseSchemaDescription(DecodeSchemaDescription(SchemaDescription()));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->signature, SchemaSignature());
    EXPECT_EQ(parsed->recordSize, kCoreDataSize);
    ASSERT_EQ(parsed->fields.size(), kCoreDataFieldCount);

    // Counts the kinds S, R and A in that order.
    int kinds[3] = {};
    int signedFields = 0;
    for (std::size_t i = 0; i < kCoreDataFieldCount; ++i) {
        const FieldInfo& field = kCoreDataFields[i];
        const FieldDescriptor& d = parsed->fields[i];
        SCOPED_TRACE(std::string(field.name));
        EXPECT_EQ(d.name, NormalizeName(std::string(field.name).c_str()));
        EXPECT_EQ(d.offset, field.offset);
        // Widened before multiplying so that the product cannot wrap at 32 bits.
        EXPECT_EQ(std::uint64_t{d.elementSize} * d.count, field.size);
        // The enumerator's numeric value is the letter written in the description.
        EXPECT_EQ(d.kind, std::string(1, static_cast<char>(field.kind)));
        EXPECT_EQ(d.isSigned, field.IsSigned());
        signedFields += d.isSigned;
        switch (field.kind) {
        case FieldKind::S:
            ++kinds[0];
            EXPECT_EQ(d.count, 1u);
            // Stops here on a mismatch, because the loop below indexes valueNames by the table's
            // count.
            ASSERT_EQ(d.valueNames.size(), field.values->valueCount);
            for (std::uint32_t v = 0; v < field.values->valueCount; ++v)
                EXPECT_EQ(d.valueNames[v], NormalizeName(field.values->entries[v].valueName));
            break;
        case FieldKind::R:
            ++kinds[1];
            EXPECT_EQ(d.count, 1u);
            EXPECT_EQ(d.scale, field.scale);
            break;
        case FieldKind::A:
            ++kinds[2];
            EXPECT_EQ(d.elementSize, 1u);
            EXPECT_TRUE(d.valueNames.empty());
            break;
        }
    }
    EXPECT_EQ(kinds[0], 164);
    EXPECT_EQ(kinds[1], 47);
    EXPECT_EQ(kinds[2], 24);
    EXPECT_EQ(signedFields, 29);
}

TEST(EnumValueList, NormalisesEachNameInIndexOrder) {
    const EnumEntry entries[] = {
        {kNoText, "Port", nullptr}, {kNoText, "", nullptr}, {kNoText, "Land-Scape_2", nullptr}};
    const EnumTable table{nullptr, kNoText, 3, 0, entries};
    // Names are lowered and the hyphen is dropped, while the underscore and digit stay. The empty
    // name keeps its place between two colons, so later names keep their index.
    EXPECT_EQ(EnumValueList(table), ":port::landscape_2");
    const EnumTable empty{nullptr, kNoText, 0, 0, nullptr};
    EXPECT_EQ(EnumValueList(empty), "");
}

}  // namespace
}  // namespace settings
