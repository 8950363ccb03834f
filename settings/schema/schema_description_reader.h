// Reading a stored schema description from outside: the Base64 decoding and
// the acceptance of the whole text (format, signature, record size, every
// descriptor).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/schema/field_descriptor.h"

namespace settings {

// The decoded text up to its first zero byte. Undecodable input gives what
// was decoded before the fault; nothing decodable gives the empty text.
std::string DecodeSchemaDescription(std::string_view stored);

struct ParsedSchemaDescription {
    std::uint32_t signature = 0;   // of the schema that wrote the record
    std::uint32_t recordSize = 0;  // the bytes the old record must at least hold
    std::vector<FieldDescriptor> fields;
};

// Nothing unless the text has a descriptor after its three leading tokens,
// the format token is exactly "1", the record size is a decimal number and
// every descriptor parses.
std::optional<ParsedSchemaDescription> ParseSchemaDescription(std::string_view text);

}  // namespace settings
