// Saddle stitching, trimming and square folding: the multi center fold they
// need, what square folding takes and withdraws, and their sheet and media
// checks.
#include <gtest/gtest.h>

#include "rules/installable_options.h"
#include "setter_case_table.h"

namespace settings {
namespace {

using testing::ExpectSetterCase;
using testing::ExpectSetterCases;
using testing::SetterCase;

// Stitching and trimming each work on a multi center fold, and the rows vary what the cascade may
// still touch. From a Z-fold, Stitch is listed first, then the Fold its rule sets, then the
// FoldDirection that follows from the fold; the diff shows the same three in record order, so Fold
// leads there. The second row holds Fold in progress, which stops the cascade at once: ZFold1
// stays beside 2Positions. Rows that start with FoldDirection Outside keep the direction out of
// the expected result, since it already has the value the fold asks for.
TEST(StitchTrimSquareFoldSetters, EachNeedsTheMultiCenterFoldUnlessTheFoldIsBeingSet) {
    ExpectSetterCases({
        {"stitching makes a Z-fold a multi center fold, folded outside",
         {{"PageSize", "A4"}, {"Fold", "ZFold1"}},
         {"Stitch", "2Positions"},
         {},
         {{"Fold", "ZFold1", "MultiCenterFold"},
          {"FoldDirection", "Inside", "Outside"},
          {"Stitch", "None", "2Positions"}},
         {"Stitch", "Fold", "FoldDirection"}},
        {"a fold being set keeps its Z-fold",
         {{"PageSize", "A4"}, {"Fold", "ZFold1"}},
         {"Stitch", "2Positions"},
         {"Fold"},
         {{"Stitch", "None", "2Positions"}},
         {"Stitch"}},
        {"four-position stitching does the same from no fold",
         {{"PageSize", "A3"}, {"FoldDirection", "Outside"}},
         {"Stitch", "4Positions"},
         {},
         {{"Fold", "None", "MultiCenterFold"}, {"Stitch", "None", "4Positions"}},
         {"Stitch", "Fold"}},
        {"trimming creases from the back",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"CreaseSide", "Front"}},
         {"Trim", "True"},
         {},
         {{"Trim", "False", "True"}, {"CreaseSide", "Front", "Back"}},
         {"Trim", "CreaseSide"}},
        {"trimming from the back leaves the crease side",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}},
         {"Trim", "True"},
         {},
         {{"Trim", "False", "True"}},
         {"Trim"}},
    });
}

// One change can pull in a chain: SquareFold True sets Stitch to 2Positions, and the Stitch setter
// then sets Fold to MultiCenterFold, hence the list SquareFold, Stitch, Fold. With stitching and
// fold already in place, only the crease has to give way, from 3Pieces to Off. The link also works
// backwards: Stitch None turns SquareFold off but leaves the fold as it was.
TEST(StitchTrimSquareFoldSetters, SquareFoldingNeedsStitchingAndNoCreaseAndEndsWithoutStitching) {
    ExpectSetterCases({
        {"square folding stitches, and stitching folds at the center",
         {{"PageSize", "A4"}, {"FoldDirection", "Outside"}},
         {"SquareFold", "True"},
         {},
         {{"Fold", "None", "MultiCenterFold"}, {"Stitch", "None", "2Positions"}, {"SquareFold", "False", "True"}},
         {"SquareFold", "Stitch", "Fold"}},
        {"square folding ends a crease",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"Stitch", "2Positions"},
          {"Crease", "3Pieces"}},
         {"SquareFold", "True"},
         {},
         {{"SquareFold", "False", "True"}, {"Crease", "3Pieces", "Off"}},
         {"SquareFold", "Crease"}},
        {"no stitching ends square folding",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"Stitch", "2Positions"}, {"SquareFold", "True"}},
         {"Stitch", "None"},
         {},
         {{"Stitch", "2Positions", "None"}, {"SquareFold", "True", "False"}},
         {"Stitch", "SquareFold"}},
    });
}

// The three cases share one start record and one change, and differ only in the installed units
// and the cover tray, so a different result can come only from those two.
TEST(StitchTrimSquareFoldSetters, SquareFoldingTakesTheCoverOffTheInsertersOwnTraysWhenItIsInstalled) {
    const SetterCase keeps{"the cover stays on the inserter's tray",
                           {{"PageSize", "A4"},
                            {"Fold", "MultiCenterFold"},
                            {"FoldDirection", "Outside"},
                            {"Stitch", "2Positions"},
                            {"PIFrontCoverTray", "PITray2"}},
                           {"SquareFold", "True"},
                           {},
                           {{"SquareFold", "False", "True"}},
                           {"SquareFold"}};
    // No units are passed here, so the setter gets a null pointer and leaves PITray2 alone. The
    // rule on the cover tray needs to be told that an inserter is present.
    ExpectSetterCase(keeps);

    // Same start and change, now with PostInserter 1 passed: PITray2 goes to None after SquareFold
    // is stored, so the tray is second in the list.
    SetterCase loses = keeps;
    loses.name = "the installed inserter's tray loses the cover";
    loses.diff = {{"SquareFold", "False", "True"}, {"PIFrontCoverTray", "PITray2", "None"}};
    loses.changed = {"SquareFold", "PIFrontCoverTray"};
    const InstallableOptions inserter = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
    ExpectSetterCase(loses, &inserter);

    // The copy keeps the expected diff and list of the first case, because PFUTray1 survives
    // square folding even with the inserter installed. Replacing the last start field works only
    // while PIFrontCoverTray stays last in that list.
    SetterCase feeder = keeps;
    feeder.name = "the inserter's feeder tray keeps the cover";
    feeder.start.back() = {"PIFrontCoverTray", "PFUTray1"};
    ExpectSetterCase(feeder, &inserter);
}

// Whether Crease is set decides which check two-position stitching runs. Without a crease the
// sheet is checked, so A5 moves TargetPaperSize from Auto to A4; with 2Pieces the same A5 is left
// alone. With a crease the media is checked instead: Thin in Tray1 turns 1Piece to Off, while
// without one Thin passes. InputSlot is held in the media rows so that the rule cannot answer by
// changing the tray.
TEST(StitchTrimSquareFoldSetters, TwoPositionStitchingChecksTheSheetWithoutACreaseAndTheCreasesMediaWithOne) {
    ExpectSetterCases({
        {"without a crease an A5 sheet takes the A4 target",
         {{"PageSize", "A5"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}},
         {"Stitch", "2Positions"},
         {"Fold"},
         {{"TargetPaperSize", "Auto", "A4"}, {"Stitch", "None", "2Positions"}},
         {"Stitch", "TargetPaperSize"}},
        {"with a crease the A5 sheet stays",
         {{"PageSize", "A5"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"Crease", "2Pieces"}},
         {"Stitch", "2Positions"},
         {"Fold"},
         {{"Stitch", "None", "2Positions"}},
         {"Stitch"}},
        {"with a crease a thin media in a tray being set ends the crease, not the stitching",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"Crease", "1Piece"},
          {"InputSlot", "Tray1"}, {"MediaWeightTray1", "Thin"}},
         {"Stitch", "2Positions"},
         {"Fold", "InputSlot"},
         {{"Stitch", "None", "2Positions"}, {"Crease", "1Piece", "Off"}},
         {"Stitch", "Crease"}},
        {"without a crease the thin media stays with the stitching",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"InputSlot", "Tray1"},
          {"MediaWeightTray1", "Thin"}},
         {"Stitch", "2Positions"},
         {"Fold", "InputSlot"},
         {{"Stitch", "None", "2Positions"}},
         {"Stitch"}},
    });
}

// For four positions it is Slit, not Crease, that decides: an unslit SRA3 sheet gets A3 as its
// target, and the same sheet with Slit All keeps Auto.
TEST(StitchTrimSquareFoldSetters, FourPositionStitchingChecksTheSheetBySlitting) {
    ExpectSetterCases({
        {"unslit, SRA3 takes the A3 target",
         {{"PageSize", "SRA3"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}},
         {"Stitch", "4Positions"},
         {"Fold"},
         {{"TargetPaperSize", "Auto", "A3"}, {"Stitch", "None", "4Positions"}},
         {"Stitch", "TargetPaperSize"}},
        {"slit, SRA3 stays",
         {{"PageSize", "SRA3"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"Slit", "All"}},
         {"Stitch", "4Positions"},
         {"Fold"},
         {{"Stitch", "None", "4Positions"}},
         {"Stitch"}},
    });
}

// An envelope in Tray1 conflicts with stitching, and one of the two must yield. Which one depends
// on whether InputSlot is held in progress; the units passed are the same in both cases.
TEST(StitchTrimSquareFoldSetters, AMediaThatCannotBeStitchedEndsStitchingOnlyWhileTheTrayIsBeingSet) {
    const InstallableOptions saddleUnit = testing::UnitsWith({{InstalledUnit::SaddleUnit, 1}});
    // InputSlot is held, so the tray cannot change and Stitch goes back to None. The diff is empty
    // because the record ends as it began, yet Stitch is listed twice, once for 2Positions and
    // once for the return to None: the list records writes, not net differences.
    ExpectSetterCase({"while the tray is being set the stitching gives way",
                      {{"PageSize", "A4"},
                       {"Fold", "MultiCenterFold"},
                       {"FoldDirection", "Outside"},
                       {"InputSlot", "Tray1"},
                       {"MediaTypeTray1", "Envelope"}},
                      {"Stitch", "2Positions"},
                      {"InputSlot"},
                      {},
                      {"Stitch", "Stitch"}},
                     &saddleUnit);
    // With InputSlot free the stitching stays and the tray moves from Tray1 to Auto. That makes
    // the Auto tray's own media settings count, so its Thick5 is then cleared to NoSet, third in
    // the list.
    ExpectSetterCase({"otherwise the job moves to the Auto tray and the Auto tray's heavy weight is cleared",
                      {{"PageSize", "A4"},
                       {"Fold", "MultiCenterFold"},
                       {"FoldDirection", "Outside"},
                       {"InputSlot", "Tray1"},
                       {"MediaTypeTray1", "Envelope"},
                       {"MediaWeightAuto", "Thick5"}},
                      {"Stitch", "2Positions"},
                      {},
                      {{"InputSlot", "Tray1", "Auto"},
                       {"Stitch", "None", "2Positions"},
                       {"MediaWeightAuto", "Thick5", "NoSet"}},
                      {"Stitch", "InputSlot", "MediaWeightAuto"}},
                     &saddleUnit);
}

}  // namespace
}  // namespace settings
