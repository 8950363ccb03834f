// The rules of the resolutions recorded for the job form and the forms
// prepended and appended: a chosen form brings the job to its resolution,
// unless Resolution is being set in the same change.
#include "rules/engine/rule_setters.h"
#include "rules/paper/form_resolution.h"

using settings::CoreData;
namespace field = settings::field;

namespace rules {

template <>
void Rules<field::JobFormResolution>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    FollowFormResolution<field::JobForm, field::JobFormResolution>(record, tracker);
}

template <>
void Rules<field::PrependResolution>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    FollowFormResolution<field::Prepend, field::PrependResolution>(record, tracker);
}

template <>
void Rules<field::AppendResolution>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    FollowFormResolution<field::Append, field::AppendResolution>(record, tracker);
}

}  // namespace rules
