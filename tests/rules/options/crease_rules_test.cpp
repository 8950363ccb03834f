// Creasing: what it excludes, the crease numbers that go with the
// multi-sheet folds and punchings, the crease side, the media check, and the
// four crease positions kept in ascending order at least 1 mm apart.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;
using testing::UnitsWith;

// Records start with the crease side at Back, FaceUp False and NTo1 False. A crease from the back,
// face down, only matches the output order with N-to-1 on, so most cases start with NTo1 True to
// keep that change out of their diffs. The first case leaves it off to show the change happening,
// right after the fold that had exempted the record is withdrawn.
TEST(SetCrease, CreasingSwitchesOffWhatItExcludes) {
    // The std::nullopt stands for no further fields in progress and only fills the place before
    // the installed units. The last two cases differ in nothing but those units: the same PITray1
    // goes with a post inserter and stays without one.
    const RuleCase cases[] = {
        // Once the fold is gone, a crease from the back side goes with N-to-1
        // output.
        {"stapling, punching, folding and the stacker bin go",
         {{"Staple", "1StapleLeft"}, {"Punch", "3Holes"}, {"Fold", "ZFold1"}, {"OutputBin", "Stacker1Sub"}},
         {"Crease", "2Pieces"},
         {{"OutputBin", "Stacker1Sub", "Auto"},
          {"Staple", "1StapleLeft", "None"},
          {"Punch", "3Holes", "None"},
          {"NTo1", "False", "True"},
          {"Fold", "ZFold1", "None"},
          {"Crease", "Off", "2Pieces"}},
         {"Crease", "Staple", "Punch", "Fold", "NTo1", "OutputBin"}},
        {"square folding, ring binding, turning and perfect binding go",
         {{"SquareFold", "True"},
          {"RingBinding", "True"},
          {"Rotate180", "True"},
          {"PerfectBindMode", "Blank"},
          {"NTo1", "True"}},
         {"Crease", "1Piece"},
         {{"Rotate180", "True", "False"},
          {"RingBinding", "True", "False"},
          {"SquareFold", "True", "False"},
          {"Crease", "Off", "1Piece"},
          {"PerfectBindMode", "Blank", "None"}},
         {"Crease", "SquareFold", "RingBinding", "Rotate180", "PerfectBindMode"}},
        {"the post inserter's trays go with the post inserter installed",
         {{"PIFrontCoverTray", "PITray1"}, {"NTo1", "True"}},
         {"Crease", "1Piece"},
         {{"Crease", "Off", "1Piece"}, {"PIFrontCoverTray", "PITray1", "None"}},
         {"Crease", "PIFrontCoverTray"},
         std::nullopt,
         UnitsWith({{InstalledUnit::PostInserter, 1}})},
        {"and stay without installed options",
         {{"PIFrontCoverTray", "PITray1"}, {"NTo1", "True"}},
         {"Crease", "1Piece"},
         {{"Crease", "Off", "1Piece"}},
         {"Crease"}},
    };
    ExpectCases(cases);
}

// A multi-sheet fold survives only beside its own number of creases: one for the center fold, two
// for the letter fold. Any other pairing tested here ends the fold and keeps the crease, because
// the crease is the field being set.
TEST(SetCrease, TheNumberOfCreasesDecidesWhichMultiSheetFoldAndPunchingStay) {
    // NTo1 is True throughout, so a crease from the back already matches the output order when a
    // fold goes, and no extra change follows. The kept multi letter fold starts with FoldDirection
    // at Outside, the direction that the crease side's own test expects for a crease from the
    // back.
    const RuleCase cases[] = {
        {"one crease keeps a multi center fold",
         {{"Fold", "MultiCenterFold"}, {"NTo1", "True"}},
         {"Crease", "1Piece"},
         {{"Crease", "Off", "1Piece"}},
         {"Crease"}},
        {"and takes no multi letter fold",
         {{"Fold", "MultiLetterFold"}, {"NTo1", "True"}},
         {"Crease", "1Piece"},
         {{"Fold", "MultiLetterFold", "None"}, {"Crease", "Off", "1Piece"}},
         {"Crease", "Fold"}},
        {"two creases keep a multi letter fold",
         {{"Fold", "MultiLetterFold"}, {"NTo1", "True"}, {"FoldDirection", "Outside"}},
         {"Crease", "2Pieces"},
         {{"Crease", "Off", "2Pieces"}},
         {"Crease"}},
        {"and take no multi center fold",
         {{"Fold", "MultiCenterFold"}, {"NTo1", "True"}},
         {"Crease", "2Pieces"},
         {{"Fold", "MultiCenterFold", "None"}, {"Crease", "Off", "2Pieces"}},
         {"Crease", "Fold"}},
        {"four creases take neither",
         {{"Fold", "MultiLetterFold"}, {"NTo1", "True"}},
         {"Crease", "4Pieces"},
         {{"Fold", "MultiLetterFold", "None"}, {"Crease", "Off", "4Pieces"}},
         {"Crease", "Fold"}},
        {"one crease takes no two-hole punching",
         {{"Punch", "2Holes"}, {"NTo1", "True"}},
         {"Crease", "1Piece"},
         {{"Punch", "2Holes", "None"}, {"Crease", "Off", "1Piece"}},
         {"Crease", "Punch"}},
    };
    ExpectCases(cases);
}

// Thin paper in Tray2 refuses creasing. What gives way depends on whether the input tray is itself
// being set: if it is, the crease goes; if not, the tray does.
TEST(SetCrease, TheInputMediaMustSuitCreasing) {
    // In the first case the crease goes from Off to 2Pieces and back to Off, so it is reported
    // twice and leaves no diff. Setting it to Off runs its rules again: no crease, back side, face
    // down and N-to-1 on do not match, and the first remedy is to switch N-to-1 off. In the second
    // case the crease stays, so NTo1 stays True as well.
    const RuleCase cases[] = {
        {"the input tray being set wins: creasing is set off again with all its rules",
         {{"InputSlot", "Tray2"}, {"MediaWeightTray2", "Thin"}, {"NTo1", "True"}},
         {"Crease", "2Pieces"},
         {{"NTo1", "True", "False"}},
         {"Crease", "Crease", "NTo1"},
         Names{"InputSlot"}},
        {"otherwise the job moves to the Auto tray",
         {{"InputSlot", "Tray2"}, {"MediaWeightTray2", "Thin"}, {"NTo1", "True"}},
         {"Crease", "2Pieces"},
         {{"InputSlot", "Tray2", "Auto"}, {"Crease", "Off", "2Pieces"}},
         {"Crease", "InputSlot"}},
    };
    ExpectCases(cases);
}

// The gap is 10000 in these values. Positions are settled from the highest one in use downwards,
// because each lower position depends on where its upper neighbour ends up. The default positions
// are already one gap apart, which is why the earlier creasing tests report no position changes.
TEST(SetCrease, ThePositionsTheNumberPassedInUsesArePulledDownBelowTheirUpperNeighbour) {
    // With three creases, position 3 holds 100000, so position 2 becomes 90000 and position 1
    // becomes 80000; position 4 is unused and may stay equal to position 3. With four, the same
    // walk starts one step higher and ends at 70000. In the last case 5000 leaves no room for a
    // gap below it, so position 1 goes to its lowest value, 70000, and then pushes position 2 up
    // to 80000.
    const RuleCase cases[] = {
        {"three creases: position 2 one gap below position 3, which pulls position 1 below it; position 3 stays",
         {{"CreasePosition1Value", "100000"},
          {"CreasePosition2Value", "100000"},
          {"CreasePosition3Value", "100000"},
          {"CreasePosition4Value", "100000"},
          {"NTo1", "True"}},
         {"Crease", "3Pieces"},
         {{"Crease", "Off", "3Pieces"},
          {"CreasePosition1Value", "100000", "80000"},
          {"CreasePosition2Value", "100000", "90000"}},
         {"Crease", "CreasePosition2Value", "CreasePosition1Value"}},
        {"four creases pull position 3 as well",
         {{"CreasePosition1Value", "100000"},
          {"CreasePosition2Value", "100000"},
          {"CreasePosition3Value", "100000"},
          {"CreasePosition4Value", "100000"},
          {"NTo1", "True"}},
         {"Crease", "4Pieces"},
         {{"Crease", "Off", "4Pieces"},
          {"CreasePosition1Value", "100000", "70000"},
          {"CreasePosition2Value", "100000", "80000"},
          {"CreasePosition3Value", "100000", "90000"}},
         {"Crease", "CreasePosition3Value", "CreasePosition2Value", "CreasePosition1Value"}},
        {"creasing given way to the input tray being set still orders the positions for the number passed in",
         {{"CreasePosition1Value", "100000"},
          {"CreasePosition2Value", "100000"},
          {"CreasePosition3Value", "100000"},
          {"InputSlot", "Tray2"},
          {"MediaWeightTray2", "Thin"},
          {"NTo1", "True"}},
         {"Crease", "3Pieces"},
         {{"NTo1", "True", "False"},
          {"CreasePosition1Value", "100000", "80000"},
          {"CreasePosition2Value", "100000", "90000"}},
         {"Crease", "Crease", "NTo1", "CreasePosition2Value", "CreasePosition1Value"},
         Names{"InputSlot"}},
        {"a position below one gap pulls its lower neighbour to the bottom of its range, which pushes it up",
         {{"CreasePosition1Value", "80000"}, {"CreasePosition2Value", "5000"}, {"NTo1", "True"}},
         {"Crease", "2Pieces"},
         {{"Crease", "Off", "2Pieces"},
          {"CreasePosition1Value", "80000", "70000"},
          {"CreasePosition2Value", "5000", "80000"}},
         {"Crease", "CreasePosition1Value", "CreasePosition2Value"}},
    };
    ExpectCases(cases);
}

// Setting the side can switch creasing on or turn a fold's direction, and each of those setters
// brings its own rules along. The order of the changes shows which rules run nested and which come
// afterwards.
TEST(SetCreaseSide, TheSideMustSuitTheFoldAndTheNumberOfCreases) {
    // In the first case one crease on the front, face down, does not match the output order, so
    // FaceUp becomes True inside the crease's own rules, before Trim is reached. In the second,
    // NTo1 ends at False beside a crease from the back. That stands because a record with a fold
    // is exempt from the output order check.
    const RuleCase cases[] = {
        {"the front side without a fold switches one crease on, whose rules run before trimming goes",
         {{"Trim", "True"}},
         {"CreaseSide", "Front"},
         {{"FaceUp", "False", "True"},
          {"Trim", "True", "False"},
          {"Crease", "Off", "1Piece"},
          {"CreaseSide", "Back", "Front"}},
         {"CreaseSide", "Crease", "FaceUp", "Trim"}},
        {"two creases with a multi letter fold: the back side folds outwards, which takes no N-to-1 output",
         {{"Crease", "2Pieces"},
          {"Fold", "MultiLetterFold"},
          {"CreaseSide", "Front"},
          {"FaceUp", "False"},
          {"NTo1", "True"}},
         {"CreaseSide", "Back"},
         {{"NTo1", "True", "False"}, {"FoldDirection", "Inside", "Outside"}, {"CreaseSide", "Front", "Back"}},
         {"CreaseSide", "FoldDirection", "NTo1"}},
    };
    ExpectCases(cases);
}

// Positions start at 70000, 80000, 90000 and 100000. A change travels outwards one neighbour at a
// time and stops where the gap is already wide enough or where the neighbour is itself being set.
TEST(CreasePositions, APositionPushesItsUpperNeighbourUpAndPullsItsLowerOneDown) {
    // Position 2 at 155000 is above 150000 but by less than 10000, so it still moves, to 160000.
    // At 2895000 nothing can be pushed further, so the number of creases drops until position 2 is
    // no longer used. When position 2 is set to 5000, position 1 is set to the 70000 it already
    // has, which reports a change without a diff, and position 2 keeps 5000 because it is the
    // field being set.
    const RuleCase cases[] = {
        {"position 2 moves one gap above position 1, and pushes 3 and 4 on",
         {{"CreasePosition2Value", "155000"}},
         {"CreasePosition1Value", "150000"},
         {{"CreasePosition1Value", "70000", "150000"},
          {"CreasePosition2Value", "155000", "160000"},
          {"CreasePosition3Value", "90000", "170000"},
          {"CreasePosition4Value", "100000", "180000"}},
         {"CreasePosition1Value", "CreasePosition2Value", "CreasePosition3Value", "CreasePosition4Value"}},
        {"with no room above, two creases become one and position 2 stays",
         {{"Crease", "2Pieces"}, {"NTo1", "True"}},
         {"CreasePosition1Value", "2895000"},
         {{"Crease", "2Pieces", "1Piece"}, {"CreasePosition1Value", "70000", "2895000"}},
         {"CreasePosition1Value", "Crease"}},
        {"with creasing off nothing is reduced",
         {},
         {"CreasePosition1Value", "2895000"},
         {{"CreasePosition1Value", "70000", "2895000"}},
         {"CreasePosition1Value"}},
        {"position 4 pulls 3 down, which pulls 2 and 1 one gap at a time",
         {{"CreasePosition1Value", "295000"}, {"CreasePosition2Value", "295000"}, {"CreasePosition3Value", "300000"}},
         {"CreasePosition4Value", "300000"},
         {{"CreasePosition1Value", "295000", "270000"},
          {"CreasePosition2Value", "295000", "280000"},
          {"CreasePosition3Value", "300000", "290000"},
          {"CreasePosition4Value", "100000", "300000"}},
         {"CreasePosition4Value", "CreasePosition3Value", "CreasePosition2Value", "CreasePosition1Value"}},
        {"a position below one gap sets its lower neighbour to the bottom of its range, also when it is there",
         {},
         {"CreasePosition2Value", "5000"},
         {{"CreasePosition2Value", "80000", "5000"}},
         {"CreasePosition2Value", "CreasePosition1Value"}},
        {"a neighbour being set stays",
         {{"CreasePosition2Value", "155000"}},
         {"CreasePosition1Value", "150000"},
         {{"CreasePosition1Value", "70000", "150000"}},
         {"CreasePosition1Value"},
         Names{"CreasePosition2Value"}},
    };
    ExpectCases(cases);
}

// The crease is the field being set, so the binding mode, the cover's tray and the fold adapt to
// it. Only a real crease asks for this; setting None returns without touching them.
TEST(SetPerfectBindCrease, TheBindersCreaserNeedsABoundBookWithACoverFromAPaperTray) {
    // The mode is set before the fold goes, as the order of changes in the first case shows. The
    // last case starts with PBTray, which a crease would replace by Tray1, to prove that None
    // leaves even a refused tray alone.
    const RuleCase cases[] = {
        {"no perfect binding becomes a blank cover; a Z-fold goes",
         {{"Fold", "ZFold2"}},
         {"PerfectBindCrease", "Spine"},
         {{"Fold", "ZFold2", "None"}, {"PerfectBindMode", "None", "Blank"}, {"PerfectBindCrease", "None", "Spine"}},
         {"PerfectBindCrease", "PerfectBindMode", "Fold"}},
        {"the binder's tray gives way to Tray1",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "PBTray"}},
         {"PerfectBindCrease", "Both"},
         {{"PerfectBindTray", "PBTray", "Tray1"}, {"PerfectBindCrease", "None", "Both"}},
         {"PerfectBindCrease", "PerfectBindTray"}},
        {"a post-inserter tray as well, with the post inserter installed",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "PITray2"}},
         {"PerfectBindCrease", "Gutter"},
         {{"PerfectBindTray", "PITray2", "Tray1"}, {"PerfectBindCrease", "None", "Gutter"}},
         {"PerfectBindCrease", "PerfectBindTray"},
         std::nullopt,
         UnitsWith({{InstalledUnit::PostInserter, 1}})},
        {"no crease changes nothing else",
         {{"PerfectBindTray", "PBTray"}, {"PerfectBindCrease", "Spine"}},
         {"PerfectBindCrease", "None"},
         {{"PerfectBindCrease", "Spine", "None"}},
         {"PerfectBindCrease"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
