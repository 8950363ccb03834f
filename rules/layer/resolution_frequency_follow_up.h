// While the device's screening defaults are unknown, the Screen page copies
// each screening choice into both sets, so a change of Resolution can leave
// both sets at the other resolution's built-in frequency. The follow-up puts
// each resolution's built-in frequency back.
#pragma once

#include <optional>

#include "rules/layer/screening_group_changes.h"
#include "settings/record/core_data.h"

namespace rules {

// For a record whose Resolution has just changed: at 600 dpi with 120 lpi
// current, 100 lpi current and 120 lpi other; at 1200 dpi with 100 lpi
// current, 120 lpi current and 100 lpi other; otherwise none.
std::optional<ScreenFreqPairValue> ResolutionFrequencyFollowUp(const settings::CoreData& record) noexcept;

}  // namespace rules
