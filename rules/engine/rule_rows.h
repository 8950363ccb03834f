// Rule tables keyed on one option, mostly the setter's own: a row applies
// while that option holds one of the row's values, its further conditions
// hold (up to two other options holding one of their values, and what it
// asks of the installed units), and then sets its target as a tabled rule
// does (rule_table.h): a free target holding one of the values that fire is
// set to the row's value. Every test reads the record as the rows before it
// and their cascades left it; rows run in table order.
#pragma once

#include <cstdint>
#include <span>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_table.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// The values `first` to `last`.
constexpr ValueSet ValueRange(std::uint8_t first, std::uint8_t last) noexcept {
    ValueSet set;
    for (unsigned value = first; value <= last; ++value) set = set | ValueSet{static_cast<std::uint8_t>(value)};
    return set;
}

// What a row asks of the installed units; null asks nothing.
using UnitsCondition = bool (*)(const settings::InstallableOptions* installed) noexcept;

struct RuleRow {
    ValueSet when;  // values of the option the table is keyed on
    RuleTarget target;
    ValueSet fires;  // values of the target that the row changes
    std::uint8_t value = 0;
    OptionHolds also{};  // further conditions; an empty one always holds
    OptionHolds alsoSecond{};
    UnitsCondition units = nullptr;
};

inline void ApplyRuleRows(settings::CoreData& record, ChangeTracker& tracker, const RuleTarget& keyedOn,
                          std::span<const RuleRow> rows) {
    for (const RuleRow& row : rows) {
        const auto applies = [&] {
            return row.when.Has(keyedOn.Read(record)) && row.also.Holds(record) && row.alsoSecond.Holds(record) &&
                   (row.units == nullptr || row.units(tracker.Installed()));
        };
        SetWhenHolds(record, tracker, applies, row.target, row.fires, row.value);
    }
}

}  // namespace rules
