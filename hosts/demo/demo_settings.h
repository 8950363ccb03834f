// The demo job's settings: the default record with finishing and job
// options changed through the option setter layer, as the settings pages
// would change them.
#pragma once

#include <string>
#include <vector>

#include "settings/record/core_data.h"

namespace demo {

settings::CoreData DemoSettings();

// "Field=value" (the text form) of every field that differs from the
// default record.
std::vector<std::string> ChangedFromDefaults(const settings::CoreData& record);

}  // namespace demo
