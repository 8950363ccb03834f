// The installed-unit rules: what the installed units cannot do is hidden,
// down to the tray values of the paper sources that are not there and the
// media the trays cannot take.
#pragma once

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

// On the shown/hidden pair. Of the inputs they read only the installed
// units: the record gives the fields' addresses only.
void AddInstalledOptionRules(const ConstraintInputs& in, ListPair lists);

}  // namespace kestrum
