// The rules between settings: options that make no sense with the others
// (a creep width without booklet layout, the back shift without a shift of
// both sides), and the layout and staple values that the orientation and
// binding leave out.
#pragma once

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

// On the enabled/disabled pair.
void AddSettingRules(const ConstraintInputs& in, ListPair lists);

// On the shown/hidden pair.
void AddPresenceRules(const ConstraintInputs& in, ListPair lists);

}  // namespace kestrum
