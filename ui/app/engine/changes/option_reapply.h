// Every option of a record run again through its change with its current
// value: the work of a re-validation after the installed units changed.
#pragma once

#include <vector>

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

// In record order, each option as far as `constraints` let its current
// value through (an enumerated option when that value is enabled and
// visible, any other when its field is), with `installed`; an option whose
// change only stores its value is left out, as its re-apply would change
// nothing. What a re-applied option changed beyond itself is appended to
// `changes` by field address. The changes share the before-copy of the
// record's open change sequence, or of one of their own.
void ReapplyAllOptions(const UiConstraints& constraints, settings::CoreData& record,
                       const settings::InstallableOptions& installed, std::vector<const void*>& changes);

}  // namespace kestrum
