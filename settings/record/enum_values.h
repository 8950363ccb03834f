// The index of every value of every value list by name, generated from
// enum_values.def: values::Fold::kCenterFold is the index of "CenterFold" in
// the Fold table, values::Fold::kCount its value count. The enumerators
// convert to the one-byte index the record stores.
#pragma once

#include <cstdint>

namespace settings::values {

#define ENUM_TABLE(field, ppdKeyword, label, defaultIndex) namespace field { enum : std::uint8_t {
#define ENUM_VALUE(field, name, textId, ppdOption) k##name,
#define ENUM_TABLE_END(field) kCount }; }
#define ENUM_SHARED_TABLE(field, shared, ppdKeyword, label, defaultIndex) namespace field = shared;
#define ENUM_EMPTY_TABLE(field, ppdKeyword, label, defaultIndex)
#include "settings/record/enum_values.def"
#undef ENUM_TABLE
#undef ENUM_VALUE
#undef ENUM_TABLE_END
#undef ENUM_SHARED_TABLE
#undef ENUM_EMPTY_TABLE

}  // namespace settings::values
