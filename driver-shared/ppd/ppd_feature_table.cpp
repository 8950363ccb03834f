/*
 * Lists every option a feature can take, not the one a record selects. BuildFeatureTable puts the
 * two leading features first and then expands ppd_features.def, the list that also orders the pair
 * builders.
 */
#include "driver-shared/ppd/ppd_feature_table.h"

#include "settings/record/enum_tables.h"

namespace driver_shared {

void AddPpdFeatureEntry(const char* keyword, const settings::EnumTable& values, PpdFeatureTable& table) {
    if (keyword == nullptr || *keyword == '\0') return;
    PpdFeatureEntry entry{keyword, {}};
    for (std::uint32_t value = 0; value < values.valueCount; ++value) {
        const char* option = values.entries[value].ppdOption;
        // Values without an option keyword are skipped, so a pair's position can differ from its
        // value's number.
        if (option != nullptr && *option != '\0') entry.pairs.push_back({keyword, option});
    }
    if (!entry.pairs.empty()) table.push_back(std::move(entry));
}

void BuildFeatureTable(PpdFeatureTable& table) {
    table.clear();
    AddPpdFeatureEntry(settings::kPageSizeValues.ppdKeyword, settings::kPageSizeValues, table);
    AddPpdFeatureEntry(settings::kInputSlotValues.ppdKeyword, settings::kInputSlotValues, table);
#define PPD_FEATURE_PLAIN(name) \
    AddPpdFeatureEntry(settings::k##name##Values.ppdKeyword, settings::k##name##Values, table);
// Special rules affect only the choice made from a record; the value list is still the field's.
#define PPD_FEATURE_SPECIAL(name) PPD_FEATURE_PLAIN(name)
#define PPD_FEATURE_OWN(name) AddPpdFeatureEntry(k##name##FeatureValues.ppdKeyword, k##name##FeatureValues, table);
#include "driver-shared/ppd/ppd_features.def"
}

}  // namespace driver_shared
