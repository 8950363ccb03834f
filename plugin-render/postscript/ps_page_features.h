// The per-page entries of the feature dictionary: page size, orientation,
// N-up and booklet blanks, then the call of the device's N-up procedure.
// The job's set-up and every page's set-up write them.
#pragma once

#include <string>

#include "settings/record/core_data.h"

namespace ostrak {

// Uses the caller's header flag. The procedure call is built first, so a
// header still due stands in front of it, at the end of the text.
std::string BuildPageFeatures(bool& headerWritten, const settings::CoreData& record);

}  // namespace ostrak
