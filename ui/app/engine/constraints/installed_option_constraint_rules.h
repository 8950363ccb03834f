// The installed-unit rules: what the installed units cannot do is hidden,
// down to the tray values of the paper sources that are not there and the
// media the trays cannot take.
#pragma once

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

void AddInstalledOptionRules(const settings::CoreData& record, const settings::InstallableOptions& installed,
                             ConstraintList& shown, ConstraintList& hidden);

}  // namespace kestrum
