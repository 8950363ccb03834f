// The change entry points that the user interface's application core calls
// on any record (its live record, the records of its change history,
// scratch records): the four custom sizes, the authentication and account
// options, the media types of Tray1 to Tray8 (marked App in
// change_families.def), of the same shape as every other entry point; and
// the group change of the page size.
#pragma once

#include <cstdint>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/layer/change_families.h"
#include "rules/layer/change_paper_group.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Declares Change<Field> for each App row of change_families.def.
#define OPTION_ENTRY_APP(name)                                                                                      \
    void Change##name(settings::CoreData& record, const OptionValue<OptionValueType<settings::field::name>>& value, \
                      ChangedFieldList* changes, const settings::InstallableOptions* installed);
#include "rules/layer/change_families.def"

// PageSizeName, PageSizeType, CustomPageSizeWidth, CustomPageSizeHeight and
// PageSize from one value.
void ChangePageSizeGroup(settings::CoreData& record, const PageSizeValue& value, ChangedFieldList* changes,
                         const settings::InstallableOptions* installed);

// Whether ChangeMediaTypeTray4 stores the value: never an unset value;
// without installed units every value; otherwise no envelopes with
// paper-source kind 2, and nothing but envelopes with the envelope unit.
bool MediaTypeTray4ChoiceAllowed(const OptionValue<std::uint8_t>& value,
                                 const settings::InstallableOptions* installed) noexcept;

}  // namespace rules
