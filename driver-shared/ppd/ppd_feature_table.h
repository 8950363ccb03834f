// Every PPD feature that the settings record can drive, with all the
// option keywords of that feature: "PageSize" and "InputSlot", then the 59
// features whose pairs the record yields, in the same order. The learning
// pass of the core driver's private DEVMODE works through it.
#pragma once

#include <string>
#include <vector>

#include "driver-shared/ppd/ppd_feature_options.h"
#include "settings/record/enum_table.h"

namespace driver_shared {

struct PpdFeatureEntry {
    std::string keyword;
    // (keyword, option) for every value of the list that has an option
    // keyword, in value order; a keyword two values share appears twice.
    PpdOptionPairs pairs;
};

using PpdFeatureTable = std::vector<PpdFeatureEntry>;

inline constexpr std::size_t kFeatureTableSize = 61;
// "PageSize" and "InputSlot" come before the collected features.
static_assert(kFeatureTableSize == 2 + kCollectedFeatureCount);

// Appends the entry of a feature; nothing for an absent or empty keyword
// or a list none of whose values has an option keyword.
void AddPpdFeatureEntry(const char* keyword, const settings::EnumTable& values, PpdFeatureTable& table);

// Clears the table and fills it.
void BuildFeatureTable(PpdFeatureTable& table);

}  // namespace driver_shared
