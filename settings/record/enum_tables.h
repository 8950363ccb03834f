// One constant EnumTable per enumerated field (k<Field>Values), and per text
// field that has a one-value list.
#pragma once

#include "settings/record/enum_table.h"

namespace settings {

#define SETTINGS_DECLARE_VALUES_WithValues(name) extern const EnumTable k##name##Values;
#define SETTINGS_DECLARE_VALUES_NoValues(name)
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) \
    SETTINGS_DECLARE_VALUES_##list(name)
#include "settings/record/core_data_fields.def"
#undef CORE_DATA_FIELD
#undef SETTINGS_DECLARE_VALUES_WithValues
#undef SETTINGS_DECLARE_VALUES_NoValues

}  // namespace settings
