/*
 * Checks the table form of a guarded rule, in which a set of values decides when the target is
 * written. Each case builds a fresh record and tracker, runs the rule once, and compares the
 * number of entries in the caller's list with the expected sets.
 */
#include "rules/engine/rule_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settings/defaults/default_record.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

// The tab orientation has a rule setter without rules of its own, so every
// set shows as one entry of the caller's list.
TEST(SetWhenHolds, SetsAFreeTargetForEachValueThatFiresInIndexOrderAsTheSetsBeforeLeftIt) {
    struct Case {
        const char* what;
        std::uint8_t holds;
        rules::ValueSet fires;
        std::uint8_t value;
        bool conditionHolds;
        bool inProgress;
        std::size_t sets;
    };
    // From 0 with 1 to write, index 0 hits, index 1 hits the value just written and index 2
    // misses: two sets. From 2 with 0 to write, only index 2 hits, because index 0 has already
    // been passed. A held 40 lies outside the set and must simply not fire.
    const Case cases[] = {
        {"holds a value that fires", 1, {1, 2}, 0, true, false, 1},
        {"the set leaves a later value that fires", 0, {0, 1, 2}, 1, true, false, 2},
        {"the set leaves an earlier value that fires", 2, {0, 1, 2}, 0, true, false, 1},
        {"the set leaves the value it had", 1, {1}, 1, true, false, 1},
        {"holds no value that fires", 3, {0, 1, 2}, 1, true, false, 0},
        {"holds a value past the set's range", 40, rules::ValueSet::All(32), 1, true, false, 0},
        {"the condition fails", 1, {1}, 0, false, false, 0},
        {"the target is in progress", 1, {1}, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        CoreData record = DefaultCoreData();
        rules::ChangedFieldList changes;
        rules::ChangeTracker tracker(changes, nullptr, record);
        Set<field::Tab1Orientation>(record, c.holds);
        if (c.inProgress) tracker.InProgress().Append(rules::FieldRef::Of<field::Tab1Orientation>(record));
        rules::SetWhenHolds(
            record, tracker, [&] { return c.conditionHolds; }, rules::kRuleTarget<field::Tab1Orientation>, c.fires,
            c.value);
        EXPECT_EQ(changes.Size(), c.sets) << c.what;
        // Without a set the target keeps what it held; after one or more it holds the written
        // value.
        EXPECT_EQ(Get<field::Tab1Orientation>(record), c.sets > 0 ? c.value : c.holds) << c.what;
    }
}

}  // namespace
}  // namespace settings
