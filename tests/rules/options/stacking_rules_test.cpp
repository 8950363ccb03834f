// Stacked output, the external finisher and the turned page: the bins a
// pile leaves, the finisher and the turn that exclude each other, and what a
// turned page switches off.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;

// A pile does not give way to an unsuitable bin: the bin falls back to Auto and Pile stays True.
// Only when OutputBin is in progress does the unsuitable bin remain beside the pile.
TEST(SetPile, APileLeavesTheBinsThatCannotStackUnlessTheBinIsBeingSet) {
    // The bins are told apart by value, not by being a main tray: StaplerMain is left while
    // Stacker1Main is kept. The row that sets Pile to False starts from StaplerMain with a pile, a
    // pair the rule would not leave behind, to show that switching off does not touch the bin.
    const RuleCase cases[] = {
        {"the stapler's main tray cannot stack",
         {{"OutputBin", "StaplerMain"}},
         {"Pile", "True"},
         {{"OutputBin", "StaplerMain", "Auto"}, {"Pile", "False", "True"}},
         {"Pile", "OutputBin"}},
        {"the external finisher's tray cannot stack",
         {{"OutputBin", "ThirdPartyFinisherTray"}},
         {"Pile", "True"},
         {{"OutputBin", "ThirdPartyFinisherTray", "Auto"}, {"Pile", "False", "True"}},
         {"Pile", "OutputBin"}},
        {"a stacker's main tray stacks",
         {{"OutputBin", "Stacker1Main"}},
         {"Pile", "True"},
         {{"Pile", "False", "True"}},
         {"Pile"}},
        {"StackerAuto stacks", {{"OutputBin", "StackerAuto"}}, {"Pile", "True"}, {{"Pile", "False", "True"}}, {"Pile"}},
        {"no pile keeps every bin",
         {{"OutputBin", "StaplerMain"}, {"Pile", "True"}},
         {"Pile", "False"},
         {{"Pile", "True", "False"}},
         {"Pile"}},
        {"a bin being set stays",
         {{"OutputBin", "StaplerMain"}},
         {"Pile", "True"},
         {{"Pile", "False", "True"}},
         {"Pile"},
         Names{"OutputBin"}},
    };
    ExpectCases(cases);
}

// The dependency between the finisher and its tray runs one way in these rows. Switching the
// finisher off sends ThirdPartyFinisherTray to Auto, since nothing serves it any more, but
// switching it on neither selects that tray nor disturbs it.
TEST(SetThirdPartyFinisherMode, TheFinisherExcludesTurningOffsetAndInserterTraysAndItsTrayNeedsIt) {
    // The inserter rows depend on the tray's value: PITray1 and PITray2 become None, while
    // PFUTray1 is kept. The third row sets all five excluded options at once so that the changed
    // names fix the order in which they go, with both offset options before the cover trays.
    const RuleCase cases[] = {
        {"the finisher's tray goes with the finisher",
         {{"OutputBin", "ThirdPartyFinisherTray"}, {"ThirdPartyFinisherMode", "True"}},
         {"ThirdPartyFinisherMode", "False"},
         {{"OutputBin", "ThirdPartyFinisherTray", "Auto"}, {"ThirdPartyFinisherMode", "True", "False"}},
         {"ThirdPartyFinisherMode", "OutputBin"}},
        {"switching the finisher on keeps its tray",
         {{"OutputBin", "ThirdPartyFinisherTray"}},
         {"ThirdPartyFinisherMode", "True"},
         {{"ThirdPartyFinisherMode", "False", "True"}},
         {"ThirdPartyFinisherMode"}},
        {"the finisher switches off turning and offset output and the post inserter's trays",
         {{"Rotate180", "True"},
          {"OffsetCopies", "True"},
          {"OffsetPages", "True"},
          {"PIFrontCoverTray", "PITray2"},
          {"PIBackCoverTray", "PITray1"}},
         {"ThirdPartyFinisherMode", "True"},
         {{"Rotate180", "True", "False"},
          {"OffsetCopies", "True", "False"},
          {"OffsetPages", "True", "False"},
          {"ThirdPartyFinisherMode", "False", "True"},
          {"PIFrontCoverTray", "PITray2", "None"},
          {"PIBackCoverTray", "PITray1", "None"}},
         {"ThirdPartyFinisherMode", "Rotate180", "OffsetCopies", "OffsetPages", "PIFrontCoverTray", "PIBackCoverTray"}},
        {"a feeder unit's tray stays",
         {{"PIFrontCoverTray", "PFUTray1"}},
         {"ThirdPartyFinisherMode", "True"},
         {{"ThirdPartyFinisherMode", "False", "True"}},
         {"ThirdPartyFinisherMode"}},
    };
    ExpectCases(cases);
}

// Exclusions chain through the setters of the options they switch off. Turning the page ends the
// finisher, and ending the finisher in turn moves its tray to Auto, so OutputBin is reported last.
// The upright row shows that Rotate180 set to False withdraws nothing, even from a record that
// combines a turned page with a finisher, a staple and a fold.
TEST(SetRotate180, ATurnedPageSwitchesTheFinisherAndTheBindingFinishingOffInOrder) {
    // NTo1 is named twice among the changed options of the second row but is absent from its
    // differences, because the second setting restores the value it started with. RingBinding is
    // reported between the two, before Crease, since it falls with the first change of NTo1;
    // reordering the fold and crease steps would change this list.
    const RuleCase cases[] = {
        {"the finisher goes, and with it the finisher's tray",
         {{"ThirdPartyFinisherMode", "True"}, {"OutputBin", "ThirdPartyFinisherTray"}},
         {"Rotate180", "True"},
         {{"Rotate180", "False", "True"},
          {"OutputBin", "ThirdPartyFinisherTray", "Auto"},
          {"ThirdPartyFinisherMode", "True", "False"}},
         {"Rotate180", "ThirdPartyFinisherMode", "OutputBin"}},
        // With the fold gone the crease side wants the other output order
        // (whose N-to-1 output takes no ring binding), and with the crease
        // gone again the first one.
        {"stapling, punching, folding, creasing and ring binding go, in this order",
         {{"Staple", "2StaplesWide"},
          {"Punch", "GBCStreampunch"},
          {"Fold", "GateFold"},
          {"Crease", "4Pieces"},
          {"RingBinding", "True"}},
         {"Rotate180", "True"},
         {{"Rotate180", "False", "True"},
          {"Staple", "2StaplesWide", "None"},
          {"Punch", "GBCStreampunch", "None"},
          {"RingBinding", "True", "False"},
          {"Fold", "GateFold", "None"},
          {"Crease", "4Pieces", "Off"}},
         {"Rotate180", "Staple", "Punch", "Fold", "NTo1", "RingBinding", "Crease", "NTo1"}},
        {"perfect binding goes",
         {{"PerfectBindMode", "3In1"}},
         {"Rotate180", "True"},
         {{"Rotate180", "False", "True"}, {"PerfectBindMode", "3In1", "None"}},
         {"Rotate180", "PerfectBindMode"}},
        {"an upright page changes nothing",
         {{"Rotate180", "True"}, {"Staple", "2StaplesWide"}, {"Fold", "GateFold"}, {"ThirdPartyFinisherMode", "True"}},
         {"Rotate180", "False"},
         {{"Rotate180", "True", "False"}},
         {"Rotate180"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
