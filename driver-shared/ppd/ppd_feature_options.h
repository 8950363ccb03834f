// The PPD choices that a settings record selects: for each of 59 features
// of the device's PPD file (ppd_features.def) at most one (feature keyword,
// option keyword) pair, in a fixed order. Keywords come from the value
// lists of the record's fields, spelt exactly as the PPD spells them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/record/core_data.h"
#include "settings/record/enum_table.h"

namespace driver_shared {

struct PpdOptionPair {
    std::string keyword;
    std::string option;

    friend bool operator==(const PpdOptionPair&, const PpdOptionPair&) = default;
};

using PpdOptionPairs = std::vector<PpdOptionPair>;

inline constexpr std::size_t kCollectedFeatureCount = 59;

// The list of the feature TROffset, which belongs to no field of the
// record: "False" and "True", whose option keywords equal their names.
extern const settings::EnumTable kOffsetFeatureValues;

// The pair of value `index` of a list: the list's keyword and the option
// of that value, or of value 0 for an index past the list's end. False,
// appending nothing, when the keyword or that option is absent or empty.
bool AppendTableOption(const settings::EnumTable& table, std::uint32_t index, PpdOptionPairs& pairs);

// The pair builders, one per feature: each appends at most one pair and
// tells whether it did. Beyond the plain rule, TRFullBleed follows what
// the page and target sizes demand, a single staple ("1Staple") is put on
// the binding side, and TROffset is on when the copies or the pages are
// offset.
// Declares AppendPpdOption<Name> for each row of ppd_features.def.
#define PPD_FEATURE(name, rule) bool AppendPpdOption##name(const settings::CoreData& record, PpdOptionPairs& pairs);
#include "driver-shared/ppd/ppd_features.def"

// Clears the pairs and appends those of the record, feature by feature.
void CollectFeatureOptions(const settings::CoreData& record, PpdOptionPairs& pairs);

}  // namespace driver_shared
