// The rules of the header sheet: its tray is the job's input tray, whose
// media must suit a header sheet (no envelope). When the same change sets
// that tray or its media, the header sheet gives way.
#include <cstdint>

#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/record/enum_values.h"

namespace field = settings::field;

namespace rules {

// Tested once per header tray, so at most one of them acts.
template <>
void Rules<field::HeaderPage>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    namespace header = settings::values::HeaderPage;
    for (unsigned tray = header::kAuto; tray <= header::kRollFeeder; ++tray)
        if (settings::Get<field::HeaderPage>(record) == tray)
            CheckTrayMediaForFeature(record, tracker, media_feature::kHeaderPageOn,
                                     SetTo<field::HeaderPage>(header::kOff));
}

}  // namespace rules
