// The compare members, one per option that change_families.def compares by
// a member of its own: Compare<Field>(a, b, installed) for the options whose
// comparison reads the installed units, Compare<Field>(a, b) for the texts
// and blocks; see compare_option.h.
#pragma once

#include "rules/layer/change_families.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Declares Compare<Field> for each *Member row of change_families.def.
#define OPTION_COMPARE_MEMBER_WITH_UNITS(name)                                   \
    bool Compare##name(const settings::CoreData& a, const settings::CoreData& b, \
                       const settings::InstallableOptions& installed) noexcept;
#define OPTION_COMPARE_MEMBER_WITHOUT_UNITS(name) \
    bool Compare##name(const settings::CoreData& a, const settings::CoreData& b) noexcept;
#include "rules/layer/change_families.def"

}  // namespace rules
