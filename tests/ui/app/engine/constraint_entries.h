// Constraint entries by name, so that an expected entry reads like the rule
// that makes it: the field's schema name and its values' names.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum::testing {

using ValueNames = std::vector<std::string>;

// The value names of a field's entry: empty for an entry that stands for the
// whole field, nullopt when the list has no entry for the field.
std::optional<ValueNames> EntryOf(const ConstraintList& list, const settings::CoreData& record, std::string_view field);

// The value names of a field from `first` to `last`.
ValueNames NamesFromTo(std::string_view field, std::string_view first, std::string_view last);

enum class List { Enabled, Disabled, Shown, Hidden };

const ConstraintList& ListOf(const UiConstraints& constraints, List list);

inline std::ostream& operator<<(std::ostream& os, List list) {
    static constexpr const char* kNames[] = {"enabled", "disabled", "shown", "hidden"};
    return os << kNames[static_cast<int>(list)];
}

// One entry expected in one list; no values expected means no entry.
struct ExpectedEntry {
    List list;
    std::string field;
    std::optional<ValueNames> values;
};

void ExpectEntries(const UiConstraints& constraints, const settings::CoreData& record,
                   const std::vector<ExpectedEntry>& expected, const std::string& title);

}  // namespace kestrum::testing
