// The job's set-up entries of the feature dictionary, written at the
// driver's set-up injection point.
#pragma once

#include <string>

#include "settings/record/core_data.h"

namespace ostrak {

// The driver version, the operating system, perfect binding, the page
// entries, gutter and creep, zoom, screening, the page array of the repeat
// layouts, the inserter sheets, the image shift by the plug-in, the
// orientation, a custom target size and the tray media, in that order,
// after one dictionary header.
std::string BuildSetupFeatures(const settings::CoreData& record);

}  // namespace ostrak
