// The resolution a form was made for: a job that prints a form whose
// resolution is known switches to that resolution.
#pragma once

#include <cstdint>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_forms.h"
#include "settings/defaults/field_defaults.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace rules {

// While `Form` holds a form, Resolution takes the form's resolution. That
// resolution is taken as it is, not as "the other one" of the job's, so a
// form of no known resolution (any value past the two of Resolution) leaves
// the job's alone instead of switching it on every call.
template <class Form, class FormResolution>
void FollowFormResolution(settings::CoreData& record, ChangeTracker& tracker) {
    const std::uint8_t formResolution = settings::Get<FormResolution>(record);
    if (settings::Get<Form>(record) != settings::kNoForm && formResolution < settings::values::Resolution::kCount &&
        settings::Get<settings::field::Resolution>(record) != formResolution)
        GuardedSet<settings::field::Resolution>(record, tracker, formResolution);
}

}  // namespace rules
