// The page array of the two-page repeat layouts ("PPSArray"): where the
// job switches between one- and two-sided printing, from its chapters and
// page entries.
#pragma once

#include <string>

#include "settings/record/core_data.h"

namespace ostrak {

// "[ " then "[ first d ]" per range (d 1 for two-sided, else 0), then " ]";
// nothing for layouts other than 2RepeatReverseLeft, Right, Top and Bottom.
std::string BuildPpsArray(const settings::CoreData& record);

}  // namespace ostrak
