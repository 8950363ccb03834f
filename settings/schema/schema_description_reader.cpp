/*
 * Recovers a schema description in two steps: Base64 to text, then text to a parsed structure.
 * Parsing is all or nothing, so one bad descriptor discards the whole description. A failed
 * decoding ends as empty text, which the parser refuses for lack of tokens.
 */
#include "settings/schema/schema_description_reader.h"

#include <algorithm>
#include <cstring>

#include "settings/schema/schema_description.h"
#include "settings/schema/split_text.h"
#include "settings/util/base64.h"
#include "settings/util/heap_array.h"
#include "settings/util/hex.h"
#include "settings/util/number_text.h"

namespace settings {

namespace {

// Base64 never decodes to more bytes than it has characters; the slack keeps
// a zero byte behind whatever the decoder stores.
constexpr std::uint64_t kDecodeSlack = 6;

constexpr std::size_t kFormatToken = 0;
constexpr std::size_t kSignatureToken = 1;
constexpr std::size_t kRecordSizeToken = 2;
// These positions follow the order in which SchemaDescriptionText writes its tokens.
constexpr std::size_t kFirstDescriptorToken = 3;

}  // namespace

std::string DecodeSchemaDescription(std::string_view stored) {
    const std::uint64_t size = std::uint64_t{stored.size()} + kDecodeSlack;
    HeapArray<std::uint8_t> buffer = MakeZeroedByteArray(size);
    if (buffer.data == nullptr) return {};
    // The decoder is given one byte less than the buffer holds, so the last byte stays zero: 8
    // characters make a 14-byte buffer, of which 13 may be written.
    Base64Decode(stored, buffer.data, size - 1);
    const char* text = reinterpret_cast<const char*>(buffer.data);
    return std::string(text, strnlen(text, size));
}

std::optional<ParsedSchemaDescription> ParseSchemaDescription(std::string_view text) {
    const std::vector<std::string> tokens = SplitText(text, std::string_view(&kSchemaDescriptionSeparator, 1));
    if (tokens.size() <= kFirstDescriptorToken || tokens[kFormatToken] != kSchemaDescriptionFormat) return std::nullopt;
    ParsedSchemaDescription parsed;
    if (!ParseUInt32(tokens[kRecordSizeToken], parsed.recordSize)) return std::nullopt;
    bool ok = true;
    // for_each works on a copy of the parser, but the copy points to the same list and flag, so ok
    // shows the outcome here.
    std::for_each(tokens.begin() + kFirstDescriptorToken, tokens.end(), FieldDescriptorParser(&parsed.fields, &ok));
    if (!ok) return std::nullopt;
    parsed.signature = static_cast<std::uint32_t>(HexToInteger(tokens[kSignatureToken]));
    return parsed;
}

}  // namespace settings
