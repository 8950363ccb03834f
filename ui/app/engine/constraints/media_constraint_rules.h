// The media rules: while a finishing option is at its off value, the values
// that would turn it on are disabled when the media of the selected tray,
// and then also those of the Auto tray, refuse the feature.
#pragma once

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

// On the enabled/disabled pair.
void AddMediaRules(const ConstraintInputs& in, ListPair lists);

}  // namespace kestrum
