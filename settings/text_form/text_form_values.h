// Converting one value text of the text form into its field, by the field's
// kind. Every conversion is bounded by the field's size and never fails: a
// value that cannot be read stores the kind's fallback.
#pragma once

#include <string_view>

#include "settings/record/core_data_fields.h"

namespace settings {

// Enumerations: the index of the value name or index form (the table's
// default index when neither), its low bytes stored. Numbers: the decimal
// number saturated to the field's type, 0 when there is none. Text fields:
// the hex bytes up to the first zero byte, at most size - 1 of them, then
// zeros. Byte blocks: the hex bytes, at most the field's size, then zeros.
void StoreValueText(CoreData& record, const FieldInfo& field, std::string_view value);

}  // namespace settings
