#include "rules/engine/trial.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "rules/engine/rule_setters.h"
#include "rules/paper/binding_trials.h"
#include "rules/paper/option_off_trials.h"
#include "settings/defaults/default_record.h"
#include "settings/paper/paper_rule_tables.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Names;
using testing::NamesOf;
using testing::RefNamed;

// A change in the middle of its cascade: Fold at the root, Staple set by
// one of its rules, the caller's list holding what ran so far.
class TrialOfAChange : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Fold", "Staple", "Fold", "Crease", "Fold"})
            tracker.InProgress().Append(RefNamed(record, name));
        for (const char* name : {"Fold", "Staple"}) changes.Append(RefNamed(record, name));
        Set<field::Staple>(record, 3);
    }

    CoreData record = testing::RecordWith({{"Fold", "CenterFold"}, {"Staple", "1StapleLeft"}});
    ChangedFieldList changes;
    ChangeTracker tracker{changes, nullptr, record};
};

TEST_F(TrialOfAChange, TheNestedTrackerGuardsEachFieldInProgressOnceInRecordOrderInTheScratchCopy) {
    Trial trial(record, tracker);
    EXPECT_EQ(NamesOf(trial.Tracker().InProgress(), trial.Scratch()), (Names{"Staple", "Fold", "Crease"}));
    EXPECT_TRUE(trial.Changes().Empty());
    EXPECT_EQ(&trial.Tracker().Record(), &trial.Scratch());
    EXPECT_EQ(&trial.Tracker().Changes(), &trial.Changes());
}

TEST_F(TrialOfAChange, TheNestedTrackerStartsFromTheRealChangesBeforeCopyAndItsInstalledUnits) {
    const InstallableOptions units = testing::UnitsWith({{InstalledUnit::Stapler, 1}});
    ChangedFieldList otherChanges;
    ChangeTracker withUnits(otherChanges, &units, record);
    Set<field::Staple>(record, 5);
    Trial trial(record, withUnits);
    EXPECT_EQ(trial.Tracker().Installed(), &units);
    EXPECT_EQ(Get<field::Staple>(trial.Tracker().Before()), 3);
    EXPECT_EQ(Get<field::Staple>(trial.Scratch()), 5);
}

TEST(RemapFieldReferences, AppendsEachHeldFieldOnceInRecordOrderAndSkipsOtherRecords) {
    const CoreData source, target, stranger;
    ChangedFieldList list;
    for (const char* name : {"Crease", "Layout", "Crease", "PageSize"}) list.Append(RefNamed(source, name));
    list.Append(RefNamed(stranger, "Duplex"));
    ChangedFieldList remapped;
    RemapFieldReferences(source, list, target, remapped);
    EXPECT_EQ(NamesOf(remapped, target), (Names{"PageSize", "Layout", "Crease"}));

    RemapFieldReferences(source, list, target, list);
    EXPECT_EQ(NamesOf(list, target),
              (Names{"foreign:Crease", "foreign:Layout", "foreign:Crease", "foreign:PageSize", "foreign:Duplex",
                     "PageSize", "Layout", "Crease"}));
}

// Whatever a trial runs, the record's bytes and every list of the real
// change are as they were.
TEST_F(TrialOfAChange, NoTrialChangesTheRecordOrAnyListOfTheRealChange) {
    const std::function<void()> trials[] = {
        [&] { TryBinding(record, 2, tracker, paper_feature::kTwoStaples); },
        [&] { TryFeedDirAuto(record, tracker, paper_feature::kTwoStaples); },
        [&] { StapleOffChangesPaper(record, tracker); },
        [&] { CreaseOffChangesPaper(record, tracker); },
        [&] { FoldOffChangesPaper(record, tracker); },
        [&] { StitchOffChangesPaper(record, tracker); },
    };
    const CoreData start = record;
    const Names inProgress = NamesOf(tracker.InProgress(), record);
    const Names changed = NamesOf(changes, record);
    for (const auto& trial : trials) {
        trial();
        EXPECT_EQ(std::memcmp(record.Bytes(), start.Bytes(), kCoreDataSize), 0);
        EXPECT_EQ(NamesOf(tracker.InProgress(), record), inProgress);
        EXPECT_EQ(NamesOf(changes, record), changed);
    }
}

// A3 portrait is refused for two staples when fed long edge first. With
// FeedDir Auto the device feeds it short edge first only for top binding.
TEST(BindingTrials, ATrialThatSetsOffNoOtherRuleIsDecidedByThePaperAlone) {
    struct Case {
        const char* binding;
        const char* feedDir;
        std::uint8_t tryBinding;
        bool bindingAccepted;
        bool feedDirAutoAccepted;
    };
    const Case cases[] = {
        {"Left", "Auto", 2, true, false},
        {"Top", "Auto", 0, false, true},
        {"Top", "LongEdge", 1, false, true},
        {"Left", "ShortEdge", 2, true, false},
    };
    for (const Case& c : cases) {
        CoreData record = testing::RecordWith({{"PageSize", "A3"}, {"Orientation", "Port"}, {"NUpCount", "1"},
                                               {"TargetPaperSize", "Auto"}, {"Layout", "None"},
                                               {"Binding", c.binding}, {"FeedDir", c.feedDir}});
        ChangedFieldList changes;
        ChangeTracker tracker(changes, nullptr, record);
        EXPECT_EQ(TryBinding(record, c.tryBinding, tracker, paper_feature::kTwoStaples), c.bindingAccepted)
            << c.binding << " " << c.feedDir;
        EXPECT_EQ(TryFeedDirAuto(record, tracker, paper_feature::kTwoStaples), c.feedDirAutoAccepted)
            << c.binding << " " << c.feedDir;
    }
}

TEST_F(TrialOfAChange, SwitchingAnOptionOffWhoseCascadeLeavesThePaperAnswersFalse) {
    EXPECT_FALSE(StapleOffChangesPaper(record, tracker));
    EXPECT_FALSE(CreaseOffChangesPaper(record, tracker));
    EXPECT_FALSE(FoldOffChangesPaper(record, tracker));
    EXPECT_FALSE(StitchOffChangesPaper(record, tracker));
}

}  // namespace
}  // namespace settings
