// The constraint lists: what the lookups answer, and how the two setters
// let an off rule win whatever the order of the rules.
#include "ui/app/engine/constraints/ui_constraints.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrum {
namespace {

// Stand-ins for three fields; the lists know fields only by address.
const std::array<int, 3> kFields{};
// Elements of one array have distinct addresses, so the three keys never compare equal although
// the ints behind them all hold 0.
const void* const kFold = &kFields[0];
const void* const kPunch = &kFields[1];
const void* const kStaple = &kFields[2];

// One lookup of kFold against a disabled and a hidden list. `value` is the value asked about; the
// four flags are the answers expected for the field and for that value. An entry with an empty
// value list stands for the whole field.
struct LookupCase {
    const char* title;
    ConstraintList disabled;
    ConstraintList hidden;
    std::uint64_t value;
    bool fieldEnabled;
    bool valueEnabled;
    bool fieldVisible;
    bool valueVisible;
};

// An off entry with values turns off just those: with {3, 5} disabled, value 5 is off, value 4 is
// on and the field itself still counts as enabled. An entry without values turns off the field and
// the value asked about with it. Disabled and hidden are answered apart, so a disabled field stays
// visible.
TEST(UiConstraintsLookups, AnswerFromTheOffListsOnly) {
    const LookupCase cases[] = {
        {"all lists empty", {}, {}, 3, true, true, true, true},
        {"some values disabled", {{kFold, {3, 5}}}, {}, 5, true, false, true, true},
        {"another value of a field with some values disabled", {{kFold, {3, 5}}}, {}, 4, true, true, true, true},
        {"the field disabled as a whole", {{kFold, {}}}, {}, 4, false, false, true, true},
        {"some values hidden", {}, {{kFold, {1}}}, 1, true, true, true, false},
        {"the field hidden as a whole", {}, {{kFold, {}}}, 1, true, true, false, false},
        {"only other fields off", {{kPunch, {}}}, {{kStaple, {1}}}, 1, true, true, true, true},
    };
    for (const LookupCase& c : cases) {
        UiConstraints constraints;
        constraints.Disabled() = c.disabled;
        constraints.Hidden() = c.hidden;
        // On entries never turn anything off.
        constraints.Enabled() = {{kFold, {}}};
        // This entry names a single value while the enabled one stands for the whole field, so
        // both forms of an on entry sit beside the off lists.
        constraints.Shown() = {{kFold, {c.value}}};
        EXPECT_EQ(constraints.IsFieldEnabled(kFold), c.fieldEnabled) << c.title;
        EXPECT_EQ(constraints.IsValueEnabled(kFold, c.value), c.valueEnabled) << c.title;
        EXPECT_EQ(constraints.IsFieldVisible(kFold), c.fieldVisible) << c.title;
        EXPECT_EQ(constraints.IsValueVisible(kFold, c.value), c.valueVisible) << c.title;
    }
}

// The setters put an entry into each of the four lists first, so a list that Clear() passed over
// would show up as not empty.
TEST(UiConstraintsLookups, ClearEmptiesAllFourLists) {
    UiConstraints constraints;
    SetFieldState(kFold, true, constraints.Enabled(), constraints.Disabled());
    SetFieldValueState(kPunch, false, 2, constraints.Enabled(), constraints.Disabled());
    SetFieldState(kStaple, true, constraints.Shown(), constraints.Hidden());
    SetFieldValueState(kPunch, false, 1, constraints.Shown(), constraints.Hidden());
    constraints.Clear();
    EXPECT_TRUE(constraints.Enabled().empty());
    EXPECT_TRUE(constraints.Disabled().empty());
    EXPECT_TRUE(constraints.Shown().empty());
    EXPECT_TRUE(constraints.Hidden().empty());
    // kFold was disabled and kStaple hidden as a whole, so these lookups would answer false if
    // they still saw the old entries.
    EXPECT_TRUE(constraints.IsFieldEnabled(kFold));
    EXPECT_TRUE(constraints.IsFieldVisible(kStaple));
    // The lists start again from nothing: no value of an entry before.
    SetFieldValueState(kPunch, false, 3, constraints.Enabled(), constraints.Disabled());
    SetFieldValueState(kFold, true, 4, constraints.Enabled(), constraints.Disabled());
    // Had the old entries survived, kPunch would hold {2, 3}, and kFold, off as a whole, would not
    // have taken the single value 4.
    EXPECT_EQ(constraints.Enabled(), (ConstraintList{{kPunch, {3}}}));
    EXPECT_EQ(constraints.Disabled(), (ConstraintList{{kFold, {4}}}));
}

// One setter call: a value, or the field as a whole.
struct Step {
    const void* field;
    bool off;
    // Left out, as in {kFold, true}, it stays empty, and RunSteps then calls SetFieldState instead
    // of SetFieldValueState.
    std::optional<std::uint64_t> value = std::nullopt;
};

// The steps run in order from `startOn` and an empty off list. `on` and `off` are the complete
// lists expected at the end, not just the entries the last step touched.
struct SetterCase {
    const char* title;
    std::vector<Step> steps;
    ConstraintList on;
    ConstraintList off;
    // For a state the setters do not build themselves: they keep a value once, so an entry such as
    // {1, 2, 1} has to be given from outside.
    ConstraintList startOn = {};
};

// Both lists go into each setter call, because an off rule may also have to take something out of
// the on list, and an on rule depends on what the off list already holds.
void RunSteps(const SetterCase& c) {
    ConstraintList on = c.startOn;
    ConstraintList off;
    for (const Step& step : c.steps) {
        if (step.value) SetFieldValueState(step.field, step.off, *step.value, on, off);
        else SetFieldState(step.field, step.off, on, off);
    }
    EXPECT_EQ(on, c.on) << c.title;
    EXPECT_EQ(off, c.off) << c.title;
}

// Value 3 turned on and then off shows the least obvious rule: the on entry {3} loses its last
// value but stays as {}, which stands for the whole field, while the off list holds {3}. Turning
// on value 4 afterwards adds nothing to that entry. Turning off the whole field instead removes
// the on entry and drops the single values from the off entry.
TEST(UiConstraintsSetters, OffWinsWhateverTheOrder) {
    const SetterCase cases[] = {
        {"a value turned on after it was turned off stays off",
         {{kFold, true, 3}, {kFold, false, 3}},
         {},
         {{kFold, {3}}}},
        {"a value turned off leaves the enabled entry",
         {{kFold, false, 1}, {kFold, false, 3}, {kFold, true, 3}},
         {{kFold, {1}}},
         {{kFold, {3}}}},
        {"the only value turned off leaves an entry for the whole field",
         {{kFold, false, 3}, {kFold, true, 3}},
         {{kFold, {}}},
         {{kFold, {3}}}},
        {"an entry that lost its last value keeps standing for the whole field",
         {{kFold, false, 3}, {kFold, true, 3}, {kFold, false, 4}},
         {{kFold, {}}},
         {{kFold, {3}}}},
        {"a field turned off after some values leaves one entry for the whole field",
         {{kFold, true, 1}, {kFold, true, 2}, {kFold, true}},
         {},
         {{kFold, {}}}},
        {"a field off as a whole takes no values and no on rule",
         {{kFold, true}, {kFold, true, 1}, {kFold, false, 2}, {kFold, false}},
         {},
         {{kFold, {}}}},
        {"a field turned off takes its on entry away", {{kFold, false, 1}, {kFold, true}}, {}, {{kFold, {}}}},
        {"some values off do not keep the field from being on as a whole",
         {{kFold, true, 1}, {kFold, false}},
         {{kFold, {}}},
         {{kFold, {1}}}},
        {"a value on adds nothing to an entry for the whole field",
         {{kFold, false}, {kFold, false, 1}, {kFold, false, 1}},
         {{kFold, {}}},
         {}},
        {"the whole field on replaces the values it held", {{kFold, false, 1}, {kFold, false}}, {{kFold, {}}}, {}},
        {"one entry per field, each value once, in the order named",
         {{kPunch, false, 2},
          {kFold, false, 1},
          {kPunch, false, 1},
          {kPunch, false, 2},
          {kStaple, true, 4},
          {kStaple, true, 4},
          {kStaple, true, 6}},
         {{kPunch, {2, 1}}, {kFold, {1}}},
         {{kStaple, {4, 6}}}},
        {"a field taken out of the on list leaves the later fields' entries where the setters find them",
         {{kFold, false, 1},
          {kPunch, false, 2},
          {kStaple, false, 3},
          {kFold, true},
          {kStaple, false, 4},
          {kPunch, true, 2}},
         {{kPunch, {}}, {kStaple, {3, 4}}},
         {{kFold, {}}, {kPunch, {2}}}},
        {"every occurrence of a value leaves the on entry",
         {{kFold, true, 1}},
         {{kFold, {2}}},
         {{kFold, {1}}},
         {{kFold, {1, 2, 1}}}},
    };
    // RunSteps makes new lists for each case, so no case depends on the one before, and a mismatch
    // does not keep the later cases from running.
    for (const SetterCase& c : cases) RunSteps(c);
}

}  // namespace
}  // namespace kestrum
