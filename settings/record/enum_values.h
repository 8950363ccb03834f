// The index of every value of every value list by name, generated from
// enum_values.def: values::Fold::kCenterFold is the index of "CenterFold" in
// the Fold table, values::Fold::kCount its value count. The enumerators
// convert to the one-byte index the record stores.
#pragma once

#include <cstdint>

namespace settings::values {

#define ENUM_TABLE(field, ppdKeyword, label, defaultIndex) \
    namespace field {                                      \
    enum : std::uint8_t {
#define ENUM_VALUE(field, name, textId, ppdOption) k##name,
#define ENUM_TABLE_END(field) \
    kCount                    \
    }                         \
    ;                         \
    }
#define ENUM_SHARED_TABLE(field, shared, ppdKeyword, label, defaultIndex) namespace field = shared;
#include "settings/record/enum_values.def"

}  // namespace settings::values
