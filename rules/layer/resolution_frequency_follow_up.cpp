// The frequency follow-up of a Resolution change.
#include "rules/layer/resolution_frequency_follow_up.h"

#include <cstdint>

#include "rules/layer/screen_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace rules {

namespace {

// The frequency pair that gives the selected resolution its own built-in
// frequency when it shows the other one's.
std::optional<ScreenFreqPairValue> BackToOwnFrequency(const settings::CoreData& record, std::uint8_t own,
                                                      std::uint8_t others) noexcept {
    if (settings::Get<settings::field::ScreenFreq>(record) != others) return std::nullopt;
    return ScreenFreqPairValue{MakeOptionValue(own), MakeOptionValue(others)};
}

}  // namespace

std::optional<ScreenFreqPairValue> ResolutionFrequencyFollowUp(const settings::CoreData& record) noexcept {
    switch (settings::Get<settings::field::Resolution>(record)) {
    case settings::values::Resolution::k600dpi:
        return BackToOwnFrequency(record, kBuiltInScreenFreq600, kBuiltInScreenFreq1200);
    case settings::values::Resolution::k1200dpi:
        return BackToOwnFrequency(record, kBuiltInScreenFreq1200, kBuiltInScreenFreq600);
    default: return std::nullopt;
    }
}

}  // namespace rules
