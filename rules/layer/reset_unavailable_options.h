// Putting back what the installed units cannot give: every option whose
// value they cannot give returns to the default record's value, the media
// of absent trays are marked as not given and the media of present trays
// are brought into range; then, with the envelope unit, Tray4 takes
// envelopes.
#pragma once

#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Each option is reset through its entry point (no installed units, so no
// reset is refused) only when its value differs, and everything changed is
// appended to `changes` (may be null). True when no option had to be reset;
// the tray media and Tray4's envelopes do not count. A failure partway (an
// exhausted list or memory) puts the record and the list back as they were
// before the exception goes on.
bool ResetUnavailableOptions(const settings::InstallableOptions& installed, settings::CoreData& record,
                             ChangedFieldList* changes);

}  // namespace rules
