#include "rules/layer/compare_options.h"

#include "rules/layer/compare_option.h"

namespace settings {

// Makes Compare<Field> for each *Member row of change_families.def.
#define OPTION_COMPARE_MEMBER_WITH_UNITS(name)                                                               \
    bool Compare##name(const CoreData& a, const CoreData& b, const InstallableOptions& installed) noexcept { \
        return Compare<field::name>(a, b, installed);                                                        \
    }
#define OPTION_COMPARE_MEMBER_WITHOUT_UNITS(name)                       \
    bool Compare##name(const CoreData& a, const CoreData& b) noexcept { \
        return CompareRecords<field::name>(a, b);                       \
    }
#include "rules/layer/change_families.def"

}  // namespace settings
