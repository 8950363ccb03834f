/*
 * Checks the two forms in which a rule sets a target field. A guarded rule gives way when the
 * target is in progress and otherwise sets it for each listed value it finds there; a forcing rule
 * sets a target in progress even to the value it already holds. The tests read the caller's list
 * to count the sets, because a set to an equal value leaves no trace in the record.
 */
#include "rules/engine/rule_forms.h"

#include <gtest/gtest.h>

#include "settings/defaults/default_record.h"
#include "tests/rules/rules_harness.h"

using rules::FieldRef;
using rules::ForcingRule;
using rules::GuardedRule;

namespace settings {
namespace {

using testing::Names;
using testing::NamesOf;

// The tab orientation and the gutter have rule setters without rules of
// their own, so every setter call shows as one entry of the caller's list.
class RuleForms : public ::testing::Test {
protected:
    void InProgress(FieldRef ref) { tracker.InProgress().Append(ref); }
    Names Recorded() const { return NamesOf(changes, record); }

    // The order of these members matters: the tracker is built from the list and the record and
    // copies the record at once, so it has to come last.
    CoreData record = DefaultCoreData();
    rules::ChangedFieldList changes;
    rules::ChangeTracker tracker{changes, nullptr, record};
};

TEST_F(RuleForms, AGuardedRuleSetsAFreeTargetThatHoldsAListedValue) {
    Set<field::Tab1Orientation>(record, 1);
    // The target holds 1, so the 2 misses, the 1 hits and one set to 0 is recorded.
    GuardedRule<field::Tab1Orientation>(record, tracker, {2, 1}, 0);
    EXPECT_EQ(Get<field::Tab1Orientation>(record), 0);
    EXPECT_EQ(Recorded(), Names{"Tab1Orientation"});
}

TEST_F(RuleForms, AGuardedRuleLeavesATargetInProgressOrHoldingNoListedValue) {
    Set<field::Tab1Orientation>(record, 1);
    GuardedRule<field::Tab1Orientation>(record, tracker, {2}, 0);
    InProgress(FieldRef::Of<field::Tab1Orientation>(record));
    // The value matches this time, but the target is in progress. The guarded set below has no
    // value list and gives way for the same reason.
    GuardedRule<field::Tab1Orientation>(record, tracker, {1}, 0);
    rules::GuardedSet<field::Tab1Orientation>(record, tracker, 0);
    EXPECT_EQ(Get<field::Tab1Orientation>(record), 1);
    EXPECT_TRUE(changes.Empty());
}

TEST_F(RuleForms, EachListedValueIsTestedInOrderAgainstTheTargetAsEarlierHitsLeftIt) {
    Set<field::Tab1Orientation>(record, 0);
    // The 0 hits and writes 1, the 1 then hits what was just written and writes 1 again, and the 2
    // misses: two entries.
    GuardedRule<field::Tab1Orientation>(record, tracker, {0, 1, 2}, 1);
    EXPECT_EQ(Recorded(), (Names{"Tab1Orientation", "Tab1Orientation"}));
}

TEST_F(RuleForms, TheConditionIsTestedAgainBeforeEachListedValue) {
    Set<field::Tab1Orientation>(record, 0);
    int tests = 0;
    // The first test passes and 0 becomes 1. The second fails, so the listed 1 sets nothing
    // although the target now holds it.
    GuardedRule<field::Tab1Orientation>(
        record, tracker, [&] { return ++tests == 1; }, {0, 1}, 1);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(Recorded(), Names{"Tab1Orientation"});
}

TEST_F(RuleForms, AForcingRuleSetsATargetInProgressEvenWhenItHoldsTheValue) {
    Set<field::Gutter>(record, 30000);
    InProgress(FieldRef::Of<field::Gutter>(record));
    ForcingRule<field::Gutter>(record, tracker, 30000);
    EXPECT_EQ(Recorded(), Names{"Gutter"});
}

TEST_F(RuleForms, AForcingRuleLeavesAFreeTargetThatHoldsTheValueAndSetsOneThatDoesNot) {
    Set<field::Gutter>(record, 30000);
    ForcingRule<field::Gutter>(record, tracker, 30000);
    EXPECT_TRUE(changes.Empty());
    ForcingRule<field::Gutter>(record, tracker, 0);
    EXPECT_EQ(Get<field::Gutter>(record), 0);
    EXPECT_EQ(Recorded(), Names{"Gutter"});
}

}  // namespace
}  // namespace settings
