// The three stored forms of a job (the job form, the form put in front and
// the form put behind), each changed as one group of its form id, page
// count and resolution. Each part has its own unset flag; all set parts are
// stored and in progress before any setter runs, so the resolution rule of
// the form never sets back the resolution given with it.
#pragma once

#include <cstdint>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// The form id (kNoForm for none), its page count, and its resolution
// (0 600 dpi, 1 1200 dpi, 2 none).
struct FormGroupValue {
    OptionValue<std::uint32_t> id;
    OptionValue<std::uint32_t> pageCount;
    OptionValue<std::uint8_t> resolution;
};

void ChangeJobFormGroup(settings::CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                        const settings::InstallableOptions* installed);
void ChangePrependGroup(settings::CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                        const settings::InstallableOptions* installed);
void ChangeAppendGroup(settings::CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                       const settings::InstallableOptions* installed);

}  // namespace rules
