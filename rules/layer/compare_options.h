// The compare members, one per option that change_families.def compares by
// a member of its own: Compare<Field>(a, b, installed) for the options whose
// comparison reads the installed units, Compare<Field>(a, b) for the texts
// and blocks; see compare_option.h.
#pragma once

#include "rules/layer/change_families.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace settings {

#define SETTINGS_COMPARE_WITH_UNITS(name) \
    bool Compare##name(const CoreData& a, const CoreData& b, const InstallableOptions& installed) noexcept;
#define SETTINGS_COMPARE_RECORDS(name) bool Compare##name(const CoreData& a, const CoreData& b) noexcept;
#define SETTINGS_COMPARE_MEMBER_MaskedMember(name) SETTINGS_COMPARE_WITH_UNITS(name)
#define SETTINGS_COMPARE_MEMBER_BinderTextMember(name) SETTINGS_COMPARE_WITH_UNITS(name)
#define SETTINGS_COMPARE_MEMBER_TextMember(name) SETTINGS_COMPARE_RECORDS(name)
#define SETTINGS_COMPARE_MEMBER_BlockMember(name) SETTINGS_COMPARE_RECORDS(name)
#define SETTINGS_COMPARE_MEMBER_PaperSize(name)
#define SETTINGS_COMPARE_MEMBER_PaperPart(name)
#define SETTINGS_COMPARE_MEMBER_Equal(name)
#define SETTINGS_COMPARE_MEMBER_Masked(name)
#define SETTINGS_COMPARE_MEMBER_Text(name)
#define OPTION_FIELD(name, entry, copy, compare) SETTINGS_COMPARE_MEMBER_##compare(name)
#include "rules/layer/change_families.def"
#undef OPTION_FIELD
#undef SETTINGS_COMPARE_MEMBER_Text
#undef SETTINGS_COMPARE_MEMBER_Masked
#undef SETTINGS_COMPARE_MEMBER_Equal
#undef SETTINGS_COMPARE_MEMBER_PaperPart
#undef SETTINGS_COMPARE_MEMBER_PaperSize
#undef SETTINGS_COMPARE_MEMBER_BlockMember
#undef SETTINGS_COMPARE_MEMBER_TextMember
#undef SETTINGS_COMPARE_MEMBER_BinderTextMember
#undef SETTINGS_COMPARE_MEMBER_MaskedMember
#undef SETTINGS_COMPARE_RECORDS
#undef SETTINGS_COMPARE_WITH_UNITS

}  // namespace settings
