// The staple setter: the options a staple withdraws, the binding edge that
// follows a corner or single staple, and the paper and media checks.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// Each option that a staple withdraws, alone on the default record.
TEST(SetStaple, WithdrawsEachExcludedOption) {
    // A row names an option, the value it starts with and the value it must have after stapling.
    // Some options are withdrawn only for certain values, so the test that follows keeps others of
    // them: StaplerSub goes but StaplerMain stays, GBCStreampunch goes but 2Holes stays, and
    // CenterFold goes but ZFold2 stays.
    const testing::ExcludedOption excluded[] = {
        {"Layout", "Booklet", "None"},
        {"Layout", "AdhBinding", "None"},
        {"Punch", "GBCStreampunch", "None"},
        {"Fold", "CenterFold", "None"},
        {"Fold", "MultiCenterFold", "None"},
        {"NTo1", "True", "False"},
        {"FaceUp", "True", "False"},
        {"RingBinding", "True", "False"},
        {"OutputBin", "StackerAuto", "Auto"},
        {"OutputBin", "StaplerSub", "Auto"},
        {"OutputBin", "MultiFoldMain", "Auto"},
        {"PerfectBindMode", "Blank", "None"},
        {"PerfectBindMode", "3In1", "None"},
        {"Slit", "FirstOnly", "Off"},
        {"Crease", "4Pieces", "Off"},
        {"Rotate180", "True", "False"},
    };
    // One single and one double staple stand for the two kinds, so the 16 rows are tried 32 times.
    // Corner staples are left to a test of their own because they also move the binding edge.
    for (const char* staple : {"1Staple", "2StaplesNarrow"})
        testing::ExpectExcludedOptions({"Staple", staple}, excluded);
}

// The row for no staple starts with Booklet, GateFold and NTo1, all of which a staple would
// withdraw, and none of them changes. The last row shows the same for a GateFold in progress: it
// stays beside the staple instead of becoming None.
TEST(SetStaple, KeepsWhatGoesWithStaples) {
    const RuleCase cases[] = {
        {"the stapler's main tray",
         {{"OutputBin", "StaplerMain"}},
         {"Staple", "1Staple"},
         {{"Staple", "None", "1Staple"}},
         {"Staple"}},
        {"an external finisher's tray",
         {{"OutputBin", "ThirdPartyFinisherTray"}},
         {"Staple", "1Staple"},
         {{"Staple", "None", "1Staple"}},
         {"Staple"}},
        {"a Z-fold on an accepted sheet",
         {{"Fold", "ZFold2"}},
         {"Staple", "2StaplesWide"},
         {{"Staple", "None", "2StaplesWide"}},
         {"Staple"}},
        {"a two-hole punch",
         {{"Punch", "2Holes"}},
         {"Staple", "2StaplesWide"},
         {{"Staple", "None", "2StaplesWide"}},
         {"Staple"}},
        {"no staple changes nothing but divided output",
         {{"Staple", "1Staple"}, {"Layout", "Booklet"}, {"Fold", "GateFold"}, {"NTo1", "True"}},
         {"Staple", "None"},
         {{"Staple", "1Staple", "None"}},
         {"Staple"}},
        {"an option in progress stays",
         {{"Fold", "GateFold"}},
         {"Staple", "2StaplesWide"},
         {{"Staple", "None", "2StaplesWide"}},
         {"Staple"},
         Names{"Fold"}},
    };
    testing::ExpectCases(cases);
}

// A corner staple forgets the edge, since Left and Right both become Top. The way back therefore
// relies on the old staple value, which has to be known before it is overwritten: 1StapleRight
// leads to Right, and 1StapleLeft or None leads to Left.
TEST(SetStaple, ACornerStapleBindsAtTheTopAndASingleStapleAtTheSideItCameFrom) {
    // The old corner counts only when the staple itself is being set. In the row with DivideOutput
    // in progress the staple also goes from 1StapleRight to 1Staple, yet the binding becomes Left,
    // not Right.
    const RuleCase cases[] = {
        {"left corner, left edge",
         {},
         {"Staple", "1StapleLeft"},
         {{"Binding", "Left", "Top"}, {"Staple", "None", "1StapleLeft"}},
         {"Staple", "Binding"}},
        {"left corner, right edge",
         {{"Binding", "Right"}},
         {"Staple", "1StapleLeft"},
         {{"Binding", "Right", "Top"}, {"Staple", "None", "1StapleLeft"}},
         {"Staple", "Binding"}},
        {"right corner, left edge",
         {},
         {"Staple", "1StapleRight"},
         {{"Binding", "Left", "Top"}, {"Staple", "None", "1StapleRight"}},
         {"Staple", "Binding"}},
        {"a binding being set stays",
         {{"Binding", "Right"}},
         {"Staple", "1StapleLeft"},
         {{"Staple", "None", "1StapleLeft"}},
         {"Staple"},
         Names{"Binding"}},
        {"from the right corner to a single staple",
         {{"Staple", "1StapleRight"}, {"Binding", "Top"}},
         {"Staple", "1Staple"},
         {{"Binding", "Top", "Right"}, {"Staple", "1StapleRight", "1Staple"}},
         {"Staple", "Binding"}},
        {"from the left corner to a single staple",
         {{"Staple", "1StapleLeft"}, {"Binding", "Top"}},
         {"Staple", "1Staple"},
         {{"Binding", "Top", "Left"}, {"Staple", "1StapleLeft", "1Staple"}},
         {"Staple", "Binding"}},
        {"from no staple to a single staple",
         {{"Binding", "Top"}},
         {"Staple", "1Staple"},
         {{"Binding", "Top", "Left"}, {"Staple", "None", "1Staple"}},
         {"Staple", "Binding"}},
        {"a single staple set by another option's rule",
         {{"Staple", "1StapleRight"}, {"Binding", "Top"}},
         {"Staple", "1Staple"},
         {{"Binding", "Top", "Left"}, {"Staple", "1StapleRight", "1Staple"}},
         {"Staple", "Binding"},
         Names{"DivideOutput"}},
        {"no staple gives up divided output",
         {{"Staple", "2StaplesNormal"}, {"DivideOutput", "True"}},
         {"Staple", "None"},
         {{"Staple", "2StaplesNormal", "None"}, {"DivideOutput", "True", "False"}},
         {"Staple", "DivideOutput"}},
    };
    testing::ExpectCases(cases);
}

// Two staples refuse A3 fed long edge first; with a top binding the device
// feeds it short edge first.
TEST(SetStaple, TheSheetIsCheckedForTheStaples) {
    // Both halves of this test share this start, so the only thing that separates their results is
    // whether FeedDir is in progress.
    const std::vector<testing::FieldValue> a3LongEdge = {
        {"PageSize", "A3"}, {"FeedDir", "LongEdge"}, {"Binding", "Top"}};
    const RuleCase chosen = {"the device chooses the feed direction",
                             a3LongEdge,
                             {"Staple", "2StaplesWide"},
                             {{"Staple", "None", "2StaplesWide"}, {"FeedDir", "LongEdge", "Auto"}},
                             {"Staple", "FeedDir"}};
    testing::ExpectCases({&chosen, 1});

    // CallSetter takes the options in progress as its last argument. With FeedDir fixed at
    // LongEdge, the way out used above is closed and the sheet check has to turn to the target
    // paper.
    CoreData record = testing::RecordWith(a3LongEdge);
    const testing::Outcome kept = testing::CallSetter(record, {"Staple", "2StaplesWide"}, {"FeedDir"});
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("FeedDir")), "LongEdge");
    // The assertion stops the test before index 1 is read from a list that is too short.
    ASSERT_GE(kept.changed.size(), 2u);
    EXPECT_EQ(kept.changed[1], "TargetPaperSize") << "a feed direction being set stays; the target paper changes";
    // Any size other than Auto passes, so the test does not depend on which target paper is found.
    EXPECT_NE(testing::FieldText(record, testing::FieldNamed("TargetPaperSize")), "Auto");
}

// The stapled Z-fold refuses a wide sheet that two staples accept: the fold
// is given up, since that leaves the sheet as it is.
TEST(SetStaple, AZFoldOnASheetThatRefusesItIsGivenUp) {
    // The sheet has to be one that two staples alone accept. If they refused it as well, giving up
    // the fold would not be enough and the second change could be another option.
    CoreData record = testing::RecordWith({{"PageSize", "TNA4W"}, {"Fold", "ZFold2"}});
    const testing::Outcome outcome = testing::Change(record, {"Staple", "2StaplesWide"});
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Fold")), "None");
    ASSERT_GE(outcome.changed.size(), 2u);
    // Only the second place in the list is pinned: the fold must go directly after the first
    // change, before any other remedy is tried.
    EXPECT_EQ(outcome.changed[1], "Fold");
}

TEST(SetStaple, TheSelectedTraysMediaIsCheckedForTheStaple) {
    // DivideOutput is switched on as a witness. A staple that is set and taken back leaves no
    // difference of its own, but its removal ends divided output, and that stays visible in the
    // record.
    const std::vector<testing::FieldValue> envelopes = {
        {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}, {"DivideOutput", "True"}};
    // A tray counts as fixed when either InputSlot or the media type of that tray is in progress,
    // and the staple then yields. If neither is, InputSlot becomes Auto, the staple stays and
    // DivideOutput keeps its True. In the last row only the weight of the Auto tray is reset; its
    // Blue colour is kept.
    const RuleCase cases[] = {
        {"the tray being set: the staple gives way, and no staple ends divided output",
         envelopes,
         {"Staple", "1Staple"},
         {{"DivideOutput", "True", "False"}},
         {"Staple", "Staple", "DivideOutput"},
         Names{"InputSlot"}},
        {"the tray's media being set",
         envelopes,
         {"Staple", "1Staple"},
         {{"DivideOutput", "True", "False"}},
         {"Staple", "Staple", "DivideOutput"},
         Names{"MediaTypeTray3"}},
        {"otherwise the job moves to the Auto tray",
         envelopes,
         {"Staple", "1Staple"},
         {{"InputSlot", "Tray3", "Auto"}, {"Staple", "None", "1Staple"}},
         {"Staple", "InputSlot"}},
        {"thin paper in the Auto tray is reset",
         {{"MediaWeightAuto", "Thin2"}, {"MediaColorAuto", "Blue"}},
         {"Staple", "1Staple"},
         {{"Staple", "None", "1Staple"}, {"MediaWeightAuto", "Thin2", "NoSet"}},
         {"Staple", "MediaWeightAuto"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
