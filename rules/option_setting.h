// The two halves of a tabled rule on one-byte options: a condition that an
// option holds a value, and a setter call that gives an option a fixed
// value.
#pragma once

#include <cstdint>

#include "rules/change_tracker.h"
#include "rules/rule_table.h"
#include "settings/record/core_data.h"

namespace settings {

struct OptionIs {
    RuleTarget option;
    std::uint8_t value;

    bool Holds(const CoreData& record) const noexcept { return option.get(record) == value; }
};

template <class F>
constexpr OptionIs Is(std::uint8_t value) {
    return {kRuleTarget<F>, value};
}

struct OptionSetting {
    RuleTarget option;
    std::uint8_t value;

    bool InProgress(const CoreData& record, const ChangeTracker& tracker) const noexcept {
        return IsFieldInProgress(record, tracker, option.field);
    }
    void Apply(CoreData& record, ChangeTracker& tracker) const { option.set(record, value, tracker); }
};

template <class F>
constexpr OptionSetting SetTo(std::uint8_t value) {
    return {kRuleTarget<F>, value};
}

}  // namespace settings
