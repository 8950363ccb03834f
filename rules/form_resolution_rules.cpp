// The resolution a form was made for: a job that prints a form switches to
// the form's resolution, unless Resolution is being set in the same change.
#include "rules/rule_forms.h"
#include "rules/rule_setters.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

constexpr std::uint32_t kNoForm = 0xFFFFFFFF;

template <class Form>
void FollowFormResolution(CoreData& record, std::uint8_t formResolution, ChangeTracker& tracker) {
    const std::uint8_t resolution = Get<field::Resolution>(record);
    if (Get<Form>(record) == kNoForm || formResolution == resolution) return;
    // Resolution has two values: the form's is the other one.
    const std::uint8_t other =
        resolution == values::Resolution::k600dpi ? values::Resolution::k1200dpi : values::Resolution::k600dpi;
    GuardedSet<field::Resolution>(record, tracker, other);
}

}  // namespace

template <>
void Rules<field::JobFormResolution>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    FollowFormResolution<field::JobForm>(record, value, tracker);
}

template <>
void Rules<field::PrependResolution>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    FollowFormResolution<field::Prepend>(record, value, tracker);
}

template <>
void Rules<field::AppendResolution>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    FollowFormResolution<field::Append>(record, value, tracker);
}

}  // namespace settings
