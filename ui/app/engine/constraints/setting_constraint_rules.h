// The rules between settings: options that make no sense with the others
// (a creep width without booklet layout, the back shift without a shift of
// both sides), and the layout and staple values that the orientation and
// binding leave out.
#pragma once

#include <cstdint>

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

// On the enabled/disabled pair.
void AddSettingRules(const ConstraintInputs& in, ListPair lists);

// On the shown/hidden pair. Of the inputs they read only the fields of the
// record that PresenceInputs holds.
void AddPresenceRules(const ConstraintInputs& in, ListPair lists);

struct PresenceInputs {
    std::uint32_t orientation = 0;
    std::uint32_t binding = 0;

    friend bool operator==(const PresenceInputs&, const PresenceInputs&) = default;
};

PresenceInputs PresenceInputsOf(const settings::CoreData& record) noexcept;

}  // namespace kestrum
