// The media of the front and the back cover (type, weight class, colour and
// pre-punching), each cover changed as one group when its paper name
// changes. Each part has its own unset flag; all set parts are stored and in
// progress before any setter runs.
#pragma once

#include <cstdint>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Each part is an index of its tray media table; the table's value count
// stands for no media given.
struct CoverMediaGroupValue {
    OptionValue<std::uint8_t> type;
    OptionValue<std::uint8_t> weight;
    OptionValue<std::uint8_t> color;
    OptionValue<std::uint8_t> prepunched;
};

void ChangeFrontCoverMediaGroup(settings::CoreData& record, const CoverMediaGroupValue& value,
                                ChangedFieldList* changes, const settings::InstallableOptions* installed);
void ChangeBackCoverMediaGroup(settings::CoreData& record, const CoverMediaGroupValue& value, ChangedFieldList* changes,
                               const settings::InstallableOptions* installed);

}  // namespace rules
