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

#include "settings/record/installable_options.h"
#include "tests/rules/rules_harness.h"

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
    // A user's change only: further fields held in progress beside the root
    // for the whole change, as a setter further up the cascade holds them.
    Names alsoInProgress = {};
};

// The case run with these installed units.
inline RuleCase WithUnits(RuleCase c, const InstallableOptions& units) {
    c.installed = units;
    return c;
}

inline Outcome RunCase(const RuleCase& c) {
    CoreData record = RecordWith(c.start);
    const InstallableOptions* installed = c.installed ? &*c.installed : nullptr;
    if (c.calledWhile) return CallSetter(record, c.call, *c.calledWhile, installed);
    return Change(record, c.call, installed, c.alsoInProgress);
}

// The in-progress list that the call leaves: the caller's, as it found it.
inline Names InProgressAfter(const RuleCase& c) {
    if (c.calledWhile) return *c.calledWhile;
    Names inProgress{c.call.field};
    inProgress.insert(inProgress.end(), c.alsoInProgress.begin(), c.alsoInProgress.end());
    return inProgress;
}

inline void ExpectCase(const RuleCase& c) {
    const Outcome outcome = RunCase(c);
    EXPECT_EQ(outcome.diff, c.diff) << c.title;
    EXPECT_EQ(outcome.changed, c.changed) << c.title;
    EXPECT_EQ(outcome.inProgressAfter, InProgressAfter(c)) << c.title;
}

inline void ExpectCases(std::span<const RuleCase> cases) {
    for (const RuleCase& c : cases) ExpectCase(c);
}

// An option that a change withdraws, or keeps where `after` is `value`.
struct ExcludedOption {
    const char* field;
    const char* value;
    const char* after;
};

// One option at a time, set on `base`: the change `call` leaves it at
// `after`. A withdrawn option is the first field its rules change; a kept
// one leaves the call's own field alone on the changed list.
inline void ExpectExcludedOptions(const FieldValue& call, std::span<const ExcludedOption> options,
                                  const std::vector<FieldValue>& base = {}) {
    for (const ExcludedOption& option : options) {
        CoreData record = RecordWith(base);
        SetRaw(record, {option.field, option.value});
        const Outcome outcome = Change(record, call);
        const std::string what =
            call.field + " " + call.value.value_or("") + " with " + option.field + " " + option.value;
        EXPECT_EQ(FieldText(record, FieldNamed(option.field)), option.after) << what;
        if (std::string(option.value) == option.after) {
            EXPECT_EQ(outcome.changed, Names{call.field}) << what;
        } else {
            ASSERT_GE(outcome.changed.size(), 2u) << what;
            EXPECT_EQ(outcome.changed[0], call.field) << what;
            EXPECT_EQ(outcome.changed[1], option.field) << what;
        }
    }
}

}  // namespace settings::testing
