// Whole screening sets changed at once: the current set (Screening,
// ScreenFreq, ScreenAngle, ScreenDot, ToneCurve), the other resolution's set
// (the Other fields) and the two frequencies together. Each part has its
// own unset flag; an unset part is left alone. All set parts are stored and
// in progress before any setter runs, so the rules of one part (the screen
// angle's on Thinning) never set back another part of the same change.
#pragma once

#include <cstdint>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Method, frequency, angle and dot as value indices, and the tone-curve
// name, which stays the caller's; a name longer than the field is cut.
struct ScreeningGroupValue {
    OptionValue<std::uint8_t> method;
    OptionValue<std::uint8_t> frequency;
    OptionValue<std::uint8_t> angle;
    OptionValue<std::uint8_t> dot;
    OptionValue<const char*> toneCurve;
};

struct ScreenFreqPairValue {
    OptionValue<std::uint8_t> screenFreq;
    OptionValue<std::uint8_t> otherScreenFreq;
};

void ChangeScreeningGroup(settings::CoreData& record, const ScreeningGroupValue& value, ChangedFieldList* changes,
                          const settings::InstallableOptions* installed);
void ChangeOtherScreeningGroup(settings::CoreData& record, const ScreeningGroupValue& value, ChangedFieldList* changes,
                               const settings::InstallableOptions* installed);
void ChangeScreenFreqPair(settings::CoreData& record, const ScreenFreqPairValue& value, ChangedFieldList* changes,
                          const settings::InstallableOptions* installed);

}  // namespace rules
