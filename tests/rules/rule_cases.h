// A table row of a setter's rules: the record it starts from (default record
// with some fields set), the call, and what the call leaves: the fields that
// differ and the changed-field list in call order. A row is a user's change
// of the field (its field the root of the change) unless it names the fields
// that a calling rule has in progress.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/installable_options.h"
#include "rules_harness.h"

namespace settings::testing {

struct RuleCase {
    const char* title;
    std::vector<FieldValue> start;
    FieldValue call;
    Diff diff;
    Names changed;
    // Set: the setter is called by another option's rule while these fields
    // are in progress. Unset: a user's change of the field.
    std::optional<Names> calledWhile = std::nullopt;
    std::optional<InstallableOptions> installed = std::nullopt;
};

inline CoreData RecordFrom(const std::vector<FieldValue>& fields) {
    CoreData record = RecordWith({});
    for (const FieldValue& value : fields) SetRaw(record, value);
    return record;
}

inline Outcome RunCase(const RuleCase& c) {
    CoreData record = RecordFrom(c.start);
    const InstallableOptions* installed = c.installed ? &*c.installed : nullptr;
    if (c.calledWhile) return CallSetter(record, c.call, *c.calledWhile, installed);
    return Change(record, c.call, installed);
}

inline void ExpectCases(std::span<const RuleCase> cases) {
    for (const RuleCase& c : cases) {
        const Outcome outcome = RunCase(c);
        EXPECT_EQ(outcome.diff, c.diff) << c.title;
        EXPECT_EQ(outcome.changed, c.changed) << c.title;
        EXPECT_EQ(outcome.inProgressAfter, c.calledWhile.value_or(Names{c.call.field})) << c.title;
    }
}

}  // namespace settings::testing
