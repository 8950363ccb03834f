// One constant EnumTable per enumerated field (k<Field>Values), and per text
// field that has a one-value list.
#pragma once

#include "settings/record/enum_table.h"

namespace settings {

// Declares k<Field>Values for each WithValues row of core_data_fields.def.
#define CORE_DATA_FIELD_WITH_VALUES(name) extern const EnumTable k##name##Values;
#include "settings/record/core_data_fields.def"

}  // namespace settings
