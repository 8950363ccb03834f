/*
 * Checks trials, which run setters on the real record to learn what a change would do and then put
 * the record back. A trial has a tracker and a change list of its own, takes over the fields in
 * progress, the before copy and the installed units of the real change, and restores what it wrote
 * when it goes out of scope. Trials nest, so an inner one has to end before the outer one. Further
 * tests cover the questions asked through trials, about binding, feed direction and options
 * switched off, and how an open trial is judged.
 */
#include "rules/engine/trial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "rules/engine/rule_setters.h"
#include "rules/paper/binding_trials.h"
#include "rules/paper/option_off_trials.h"
#include "rules/paper/trial_acceptance.h"
#include "settings/defaults/default_record.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeTracker;
using rules::IsAcceptableTrial;
using rules::Trial;

namespace settings {
namespace {

using testing::Diff;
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
        // Written after the tracker copied the record, so the record and the before copy differ,
        // as they do in a real cascade.
        Set<field::Staple>(record, 3);
    }

    CoreData record = testing::RecordWith({{"Fold", "CenterFold"}, {"Staple", "1StapleLeft"}});
    ChangedFieldList changes;
    ChangeTracker tracker{changes, nullptr, record};
};

TEST_F(TrialOfAChange, TheNestedTrackerGuardsEachFieldInProgressOnceInRecordOrderInTheScratchCopy) {
    Trial trial(record, tracker);
    // The five entries Fold, Staple, Fold, Crease, Fold shrink to three, and Staple moves ahead of
    // Fold because the fields follow record order and not the order they were entered.
    EXPECT_EQ(NamesOf(trial.Tracker().InProgress(), trial.Scratch()), (Names{"Staple", "Fold", "Crease"}));
    EXPECT_TRUE(trial.Changes().Empty());
    EXPECT_EQ(&trial.Tracker().Record(), &trial.Scratch());
    EXPECT_EQ(&trial.Tracker().Changes(), &trial.Changes());
}

TEST_F(TrialOfAChange, TheNestedTrackerStartsFromTheRealChangesBeforeCopyAndItsInstalledUnits) {
    const InstallableOptions units = testing::UnitsWith({{InstalledUnit::Stapler, 1}});
    ChangedFieldList otherChanges;
    // This tracker copies the record while Staple is 3, and the 5 comes afterwards. The trial has
    // to report 3 as the before value: it takes over the real change's copy and makes no new one
    // from the current record.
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
    // Duplex belongs to neither the source nor the target record, so it must not appear in the
    // result.
    list.Append(RefNamed(stranger, "Duplex"));
    ChangedFieldList remapped;
    rules::RemapFieldReferences(source, list, target, remapped);
    EXPECT_EQ(NamesOf(remapped, target), (Names{"PageSize", "Layout", "Crease"}));

    // The list may be both input and output. Its five old entries stay, now foreign to the record
    // they are read against, and the three remapped ones follow: the function appends and does not
    // replace.
    rules::RemapFieldReferences(source, list, target, list);
    EXPECT_EQ(NamesOf(list, target), (Names{"foreign:Crease", "foreign:Layout", "foreign:Crease", "foreign:PageSize",
                                            "foreign:Duplex", "PageSize", "Layout", "Crease"}));
}

// Whatever a trial runs, the record's bytes and every list of the real
// change are as they were.
TEST_F(TrialOfAChange, NoTrialChangesTheRecordOrAnyListOfTheRealChange) {
    // The answers are dropped, since only side effects matter here. All six run one after another
    // on the same record, and each is checked at once, so a leftover shows at the trial that
    // caused it.
    const std::function<void()> trials[] = {
        [&] { rules::TryBinding(record, 2, tracker, paper_feature::kTwoStaples); },
        [&] { rules::TryFeedDirAuto(record, tracker, paper_feature::kTwoStaples); },
        [&] { rules::StapleOffChangesPaper(record, tracker); },
        [&] { rules::CreaseOffChangesPaper(record, tracker); },
        [&] { rules::FoldOffChangesPaper(record, tracker); },
        [&] { rules::StitchOffChangesPaper(record, tracker); },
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
    // In the first row the trial of binding 2 is accepted, but Auto with the binding still Left
    // feeds long edge first and is refused. In the third row LongEdge rules out the binding trial,
    // while a change to Auto is accepted because the binding is Top.
    const Case cases[] = {
        {"Left", "Auto", 2, true, false},
        {"Top", "Auto", 0, false, true},
        {"Top", "LongEdge", 1, false, true},
        {"Left", "ShortEdge", 2, true, false},
    };
    for (const Case& c : cases) {
        CoreData record = testing::RecordWith({{"PageSize", "A3"},
                                               {"Orientation", "Port"},
                                               {"NUpCount", "1"},
                                               {"TargetPaperSize", "Auto"},
                                               {"Layout", "None"},
                                               {"Binding", c.binding},
                                               {"FeedDir", c.feedDir}});
        ChangedFieldList changes;
        ChangeTracker tracker(changes, nullptr, record);
        EXPECT_EQ(rules::TryBinding(record, c.tryBinding, tracker, paper_feature::kTwoStaples), c.bindingAccepted)
            << c.binding << " " << c.feedDir;
        // Relies on the trial before it having put the binding back; otherwise this answer would
        // be given for the wrong binding.
        EXPECT_EQ(rules::TryFeedDirAuto(record, tracker, paper_feature::kTwoStaples), c.feedDirAutoAccepted)
            << c.binding << " " << c.feedDir;
    }
}

// A trial runs on the record itself. The resolution at the root of a change
// exchanges the screening sets, writing the other set without recording it;
// a trial that does so gives back every field it wrote, nested trials too.
TEST(TrialOnTheRecord, PutsBackEveryFieldItWroteRecordedOrNot) {
    // The two screening sets differ in every value, so an exchange is visible in each field.
    CoreData record = testing::RecordWith({{"Resolution", "600dpi"},
                                           {"Screening", "Text"},
                                           {"ScreenFreq", "40"},
                                           {"ToneCurve", "gamma 1.8"},
                                           {"OtherScreening", "Dot"},
                                           {"OtherScreenFreq", "100"},
                                           {"OtherToneCurve", "gamma 2.2"}});
    const CoreData start = record;
    ChangedFieldList changes;
    ChangeTracker tracker(changes, nullptr, record);
    // Resolution has to be the first field in progress, because the exchange only takes place at
    // the root of a change. Both nested trackers take this entry over.
    tracker.InProgress().Append(RefNamed(record, "Resolution"));
    {
        Trial outer(record, tracker);
        rules::SetStaple(outer.Scratch(), values::Staple::k1StapleLeft, outer.Tracker());
        // The state the inner trial has to return to, with the staple of the outer trial already
        // set.
        const CoreData stapled = record;
        {
            Trial inner(outer.Scratch(), outer.Tracker());
            rules::SetResolution(inner.Scratch(), values::Resolution::k1200dpi, inner.Tracker());
            // Read from the record and not through the trial, which shows that the trial writes
            // there directly. The exchange has moved gamma 1.8 and 40 into the other set, and
            // these writes are not recorded in a change list.
            ASSERT_EQ(testing::FieldText(record, testing::FieldNamed("OtherToneCurve")), "gamma 1.8");
            ASSERT_EQ(testing::FieldText(record, testing::FieldNamed("OtherScreenFreq")), "40");
        }
        EXPECT_EQ(testing::DiffRecords(stapled, record), Diff{});
        // The end of the inner trial must not undo the outer one as well: the staple is still set
        // until the outer trial closes.
        EXPECT_NE(testing::DiffRecords(start, record), Diff{});
    }
    EXPECT_EQ(testing::DiffRecords(start, record), Diff{});
    EXPECT_TRUE(changes.Empty());
}

// Judged from the fields it wrote, an open trial gets the answer that the
// comparison of the whole record with a copy from before the trial gives.
TEST(TrialOnTheRecord, IsJudgedAsAgainstACopyOfTheRecordFromBeforeTheTrial) {
    struct Case {
        const char* what;
        std::vector<testing::FieldValue> record;
        std::vector<testing::FieldValue> trial;
    };
    // The rows give no expected answer, only a starting record and the writes of the trial. They
    // include writes that change nothing and a staple value that can mean the same as another one,
    // depending on the binding side.
    const Case cases[] = {
        {"nothing written", {}, {}},
        {"binding and feed direction", {{"Binding", "Left"}}, {{"Binding", "Top"}, {"FeedDir", "ShortEdge"}}},
        {"1Staple kept as the corner of the binding side",
         {{"Binding", "Left"}, {"Staple", "1Staple"}},
         {{"Binding", "Left"}, {"Staple", "1StapleLeft"}}},
        {"1Staple with the binding moved",
         {{"Binding", "Right"}, {"Staple", "1Staple"}},
         {{"Binding", "Top"}, {"Staple", "1StapleRight"}}},
        {"1Staple on the other side", {{"Binding", "Left"}, {"Staple", "1Staple"}}, {{"Staple", "1StapleRight"}}},
        {"staple off", {{"Staple", "1StapleLeft"}}, {{"Staple", "None"}}},
        {"another option", {}, {{"Punch", "2Holes"}}},
        {"a text", {{"Tab1FontName", "Arial"}}, {{"Tab1FontName", "Arial Black"}}},
        {"a text written back the same", {{"Tab1FontName", "Arial"}}, {{"Tab1FontName", "Arial"}}},
        {"a block", {}, {{"ChapterPages", "\x01"}}},
    };
    for (const Case& c : cases) {
        CoreData record = testing::RecordWith(c.record);
        ChangedFieldList changes;
        ChangeTracker tracker(changes, nullptr, record);
        // Taken before the trial opens, because the trial writes to the record and would change
        // what the comparison starts from.
        const CoreData before = record;
        Trial trial(record, tracker);
        for (const testing::FieldValue& v : c.trial) {
            // The raw write below goes round the setters, so the trial has to be told of the field
            // first. It judges and restores by the fields announced to it.
            trial.Tracker().WillWrite(testing::FieldNamed(v.field).index);
            testing::SetRaw(trial.Scratch(), v);
        }
        // The test asks only that both ways of judging agree, once for each of the two features.
        for (const PaperFeature feature : {PaperFeature{-1}, paper_feature::kTwoStaples})
            EXPECT_EQ(IsAcceptableTrial(trial, feature), IsAcceptableTrial(trial.Scratch(), before, nullptr, feature))
                << c.what << " " << feature;
    }
}

// A record whose text has lost its terminator fails every trial, as the
// comparison with a copy does, also when the trial does not touch the text.
TEST(TrialOnTheRecord, ATextWithoutTerminatorFailsTheTrial) {
    CoreData record = testing::RecordWith({});
    // Fills all bytes of the field, the last one included, so no terminator is left.
    std::fill_n(FieldBytes<field::Tab1FontName>(record).data(), field::Tab1FontName::kSize, 'n');
    ChangedFieldList changes;
    ChangeTracker tracker(changes, nullptr, record);
    Trial trial(record, tracker);
    // The trial has written nothing, so the refusal comes from the state of the record alone.
    EXPECT_FALSE(IsAcceptableTrial(trial, -1));
}

TEST_F(TrialOfAChange, SwitchingAnOptionOffWhoseCascadeLeavesThePaperAnswersFalse) {
    // Each question runs its own trial on the same record, so all four start from the same state.
    EXPECT_FALSE(rules::StapleOffChangesPaper(record, tracker));
    EXPECT_FALSE(rules::CreaseOffChangesPaper(record, tracker));
    EXPECT_FALSE(rules::FoldOffChangesPaper(record, tracker));
    EXPECT_FALSE(rules::StitchOffChangesPaper(record, tracker));
}

}  // namespace
}  // namespace settings
