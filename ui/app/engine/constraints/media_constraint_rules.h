// The media rules: while a finishing option is at its off value, the values
// that would turn it on are disabled when the media of the selected tray,
// and then also those of the Auto tray, refuse the feature.
#pragma once

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

void AddMediaRules(const settings::CoreData& record, const settings::InstallableOptions& installed,
                   ConstraintList& disabled, ConstraintList& enabled);

}  // namespace kestrum
