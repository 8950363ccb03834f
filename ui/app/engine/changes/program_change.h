// One change of a record by the program, inside a change frame: it stores
// a value through the field's setter.
#pragma once

#include <functional>

#include "rules/engine/change_tracker.h"
#include "settings/record/core_data.h"

namespace kestrum {

using ProgramChange = std::function<void(settings::CoreData& record, rules::ChangeTracker& tracker)>;

}  // namespace kestrum
