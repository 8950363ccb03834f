/*
 * Expands change_families.def twice over, in effect, into ordinary comparison functions that
 * forward to the templates with the field type filled in. Callers then need only the plain
 * declarations and never instantiate the templates themselves.
 */
#include "rules/layer/compare_options.h"

#include "rules/layer/compare_option.h"

using settings::CoreData;

namespace rules {

// Makes Compare<Field> for each *Member row of change_families.def.
#define OPTION_COMPARE_MEMBER_WITH_UNITS(name)                                                                         \
    bool Compare##name(const CoreData& a, const CoreData& b, const settings::InstallableOptions& installed) noexcept { \
        return Compare<settings::field::name>(a, b, installed);                                                        \
    }
// No units are passed, so the two stored records alone decide the result.
#define OPTION_COMPARE_MEMBER_WITHOUT_UNITS(name)                       \
    bool Compare##name(const CoreData& a, const CoreData& b) noexcept { \
        return CompareRecords<settings::field::name>(a, b);             \
    }
#include "rules/layer/change_families.def"

}  // namespace rules
