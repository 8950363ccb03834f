// The schema description: the current record's schema as one text of
// space-terminated tokens, stored in Base64 beside every settings record so
// that a later driver can read the record field by field. Tokens: the format
// number, the schema signature in hexadecimal, the record size, then one
// descriptor "name:elementSize:count:offset:signed:kind[:tail]" per field in
// field-table order (tail: ":value" per value name for S, ":scale" for R).
#pragma once

#include <string>
#include <string_view>

#include "settings/record/enum_table.h"

namespace settings {

inline constexpr std::string_view kSchemaDescriptionFormat = "1";
inline constexpr char kSchemaDescriptionSeparator = ' ';

// ":" and the normalised name of each value in index order; the empty text
// for a table without values.
std::string EnumValueList(const EnumTable& table);

// The description text of the current schema, before encoding.
std::string SchemaDescriptionText();

// The stored form: Base64 of the description text and its terminating zero
// byte. Rebuilt at every call.
std::string SchemaDescription();

}  // namespace settings
