// Saddle stitching, trimming and square folding: the multi center fold they
// need, what square folding takes and withdraws, and their sheet and media
// checks.
#include <gtest/gtest.h>

#include "settings/record/installable_options.h"
#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCase;
using testing::ExpectCases;
using testing::RuleCase;

// Stitching asks for a fold and a direction together, so a Fold in progress blocks both: in the
// second row ZFold1 stays and FoldDirection is not moved to Outside either. A direction that is
// already Outside is not set again, which is why the third row reports only Stitch and Fold.
TEST(StitchTrimSquareFoldSetters, EachNeedsTheMultiCenterFoldUnlessTheFoldIsBeingSet) {
    // Rows that need alsoInProgress name their members, because it comes after other members that
    // would otherwise have to be filled in. The last two rows differ only in CreaseSide, so the
    // pair shows that trimming sets it when it is Front and leaves it unreported otherwise.
    const RuleCase cases[] = {
        {"stitching makes a Z-fold a multi center fold, folded outside",
         {{"PageSize", "A4"}, {"Fold", "ZFold1"}},
         {"Stitch", "2Positions"},
         {{"Fold", "ZFold1", "MultiCenterFold"},
          {"FoldDirection", "Inside", "Outside"},
          {"Stitch", "None", "2Positions"}},
         {"Stitch", "Fold", "FoldDirection"}},
        {.title = "a fold being set keeps its Z-fold",
         .start = {{"PageSize", "A4"}, {"Fold", "ZFold1"}},
         .call = {"Stitch", "2Positions"},
         .diff = {{"Stitch", "None", "2Positions"}},
         .changed = {"Stitch"},
         .alsoInProgress = {"Fold"}},
        {"four-position stitching does the same from no fold",
         {{"PageSize", "A3"}, {"FoldDirection", "Outside"}},
         {"Stitch", "4Positions"},
         {{"Fold", "None", "MultiCenterFold"}, {"Stitch", "None", "4Positions"}},
         {"Stitch", "Fold"}},
        {"trimming creases from the back",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"CreaseSide", "Front"}},
         {"Trim", "True"},
         {{"Trim", "False", "True"}, {"CreaseSide", "Front", "Back"}},
         {"Trim", "CreaseSide"}},
        {"trimming from the back leaves the crease side",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}},
         {"Trim", "True"},
         {{"Trim", "False", "True"}},
         {"Trim"}},
    };
    ExpectCases(cases);
}

// The options form a chain in which each setter calls for the next: SquareFold sets Stitch to
// 2Positions, and that sets Fold to MultiCenterFold. In the other direction only one link breaks,
// since Stitch set to None ends SquareFold but leaves the fold.
TEST(StitchTrimSquareFoldSetters, SquareFoldingNeedsStitchingAndNoCreaseAndEndsWithoutStitching) {
    // The first two rows start with FoldDirection at Outside so that the chain does not add a
    // further change. The crease row already has its stitching and fold, which leaves Crease as
    // the only other option reported.
    const RuleCase cases[] = {
        {"square folding stitches, and stitching folds at the center",
         {{"PageSize", "A4"}, {"FoldDirection", "Outside"}},
         {"SquareFold", "True"},
         {{"Fold", "None", "MultiCenterFold"}, {"Stitch", "None", "2Positions"}, {"SquareFold", "False", "True"}},
         {"SquareFold", "Stitch", "Fold"}},
        {"square folding ends a crease",
         {{"PageSize", "A4"},
          {"Fold", "MultiCenterFold"},
          {"FoldDirection", "Outside"},
          {"Stitch", "2Positions"},
          {"Crease", "3Pieces"}},
         {"SquareFold", "True"},
         {{"SquareFold", "False", "True"}, {"Crease", "3Pieces", "Off"}},
         {"SquareFold", "Crease"}},
        {"no stitching ends square folding",
         {{"PageSize", "A4"}, {"Fold", "MultiCenterFold"}, {"Stitch", "2Positions"}, {"SquareFold", "True"}},
         {"Stitch", "None"},
         {{"Stitch", "2Positions", "None"}, {"SquareFold", "True", "False"}},
         {"Stitch", "SquareFold"}},
    };
    ExpectCases(cases);
}

TEST(StitchTrimSquareFoldSetters, SquareFoldingTakesTheCoverOffTheInsertersOwnTraysWhenItIsInstalled) {
    // This case names no installed units and is the base for the two below. The cover tray must
    // stay the last start option, because the feeder case replaces the last one.
    const RuleCase keeps{"the cover stays on the inserter's tray",
                         {{"PageSize", "A4"},
                          {"Fold", "MultiCenterFold"},
                          {"FoldDirection", "Outside"},
                          {"Stitch", "2Positions"},
                          {"PIFrontCoverTray", "PITray2"}},
                         {"SquareFold", "True"},
                         {{"SquareFold", "False", "True"}},
                         {"SquareFold"}};
    ExpectCase(keeps);

    // The copy keeps the start and the call, so any change in the outcome comes from the installed
    // inserter alone.
    RuleCase loses = keeps;
    loses.title = "the installed inserter's tray loses the cover";
    loses.diff = {{"SquareFold", "False", "True"}, {"PIFrontCoverTray", "PITray2", "None"}};
    loses.changed = {"SquareFold", "PIFrontCoverTray"};
    const InstallableOptions inserter = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
    // The units are attached to the case here and not in the copy itself, so both cases that need
    // the inserter can share one set.
    ExpectCase(WithUnits(loses, inserter));

    RuleCase feeder = keeps;
    feeder.title = "the inserter's feeder tray keeps the cover";
    // Swapping PITray2 for PFUTray1 is the only change to the start. The expected result is still
    // that of the base case, since the installed inserter costs only its own trays the cover.
    feeder.start.back() = {"PIFrontCoverTray", "PFUTray1"};
    ExpectCase(WithUnits(feeder, inserter));
}

// A crease changes which check applies. Without one the sheet is tested, and A5 gets A4 as its
// target paper; with one the same A5 is left alone and the media is tested for the crease instead.
TEST(StitchTrimSquareFoldSetters, TwoPositionStitchingChecksTheSheetWithoutACreaseAndTheCreasesMediaWithOne) {
    // Fold is in progress in all four rows, which keeps the fold rules out of the results. In the
    // Thin rows InputSlot is in progress too, so the tray cannot move to Auto and the crease has
    // to yield. The last row has the same Thin paper without a crease and changes nothing but
    // Stitch, so it is the crease that refuses the paper.
    const RuleCase cases[] = {
        {.title = "without a crease an A5 sheet takes the A4 target",
         .start = {{"PageSize", "A5"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}},
         .call = {"Stitch", "2Positions"},
         .diff = {{"TargetPaperSize", "Auto", "A4"}, {"Stitch", "None", "2Positions"}},
         .changed = {"Stitch", "TargetPaperSize"},
         .alsoInProgress = {"Fold"}},
        {.title = "with a crease the A5 sheet stays",
         .start =
             {{"PageSize", "A5"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"Crease", "2Pieces"}},
         .call = {"Stitch", "2Positions"},
         .diff = {{"Stitch", "None", "2Positions"}},
         .changed = {"Stitch"},
         .alsoInProgress = {"Fold"}},
        {.title = "with a crease a thin media in a tray being set ends the crease, not the stitching",
         .start = {{"PageSize", "A4"},
                   {"Fold", "MultiCenterFold"},
                   {"FoldDirection", "Outside"},
                   {"Crease", "1Piece"},
                   {"InputSlot", "Tray1"},
                   {"MediaWeightTray1", "Thin"}},
         .call = {"Stitch", "2Positions"},
         .diff = {{"Stitch", "None", "2Positions"}, {"Crease", "1Piece", "Off"}},
         .changed = {"Stitch", "Crease"},
         .alsoInProgress = {"Fold", "InputSlot"}},
        {.title = "without a crease the thin media stays with the stitching",
         .start = {{"PageSize", "A4"},
                   {"Fold", "MultiCenterFold"},
                   {"FoldDirection", "Outside"},
                   {"InputSlot", "Tray1"},
                   {"MediaWeightTray1", "Thin"}},
         .call = {"Stitch", "2Positions"},
         .diff = {{"Stitch", "None", "2Positions"}},
         .changed = {"Stitch"},
         .alsoInProgress = {"Fold", "InputSlot"}},
    };
    ExpectCases(cases);
}

// The sheet table is chosen by the current value of Slit, so SRA3 passes with All and fails
// without slitting. Stitching is the option being set here and does not give way: the sheet gets
// A3 as its target paper.
TEST(StitchTrimSquareFoldSetters, FourPositionStitchingChecksTheSheetBySlitting) {
    const RuleCase cases[] = {
        {.title = "unslit, SRA3 takes the A3 target",
         .start = {{"PageSize", "SRA3"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}},
         .call = {"Stitch", "4Positions"},
         .diff = {{"TargetPaperSize", "Auto", "A3"}, {"Stitch", "None", "4Positions"}},
         .changed = {"Stitch", "TargetPaperSize"},
         .alsoInProgress = {"Fold"}},
        {.title = "slit, SRA3 stays",
         .start = {{"PageSize", "SRA3"}, {"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"Slit", "All"}},
         .call = {"Stitch", "4Positions"},
         .diff = {{"Stitch", "None", "4Positions"}},
         .changed = {"Stitch"},
         .alsoInProgress = {"Fold"}},
    };
    ExpectCases(cases);
}

// Both remedies are tried on the same Envelope in Tray1, and the tray being in progress decides
// between them: a fixed tray costs the stitching, and a free one is exchanged for Auto.
TEST(StitchTrimSquareFoldSetters, AMediaThatCannotBeStitchedEndsStitchingOnlyWhileTheTrayIsBeingSet) {
    const InstallableOptions saddleUnit = testing::UnitsWith({{InstalledUnit::SaddleUnit, 1}});
    // The first row expects no differences but reports Stitch twice, once when it is set and once
    // when it returns to None. In the second row the weight is cleared after the move, because the
    // Auto tray's own media only matters once the job uses that tray: Thick5 becomes NoSet, while
    // Tray1 keeps its Envelope.
    const RuleCase cases[] = {
        {.title = "while the tray is being set the stitching gives way",
         .start = {{"PageSize", "A4"},
                   {"Fold", "MultiCenterFold"},
                   {"FoldDirection", "Outside"},
                   {"InputSlot", "Tray1"},
                   {"MediaTypeTray1", "Envelope"}},
         .call = {"Stitch", "2Positions"},
         .diff = {},
         .changed = {"Stitch", "Stitch"},
         .installed = saddleUnit,
         .alsoInProgress = {"InputSlot"}},
        {"otherwise the job moves to the Auto tray and the Auto tray's heavy weight is cleared",
         {{"PageSize", "A4"},
          {"Fold", "MultiCenterFold"},
          {"FoldDirection", "Outside"},
          {"InputSlot", "Tray1"},
          {"MediaTypeTray1", "Envelope"},
          {"MediaWeightAuto", "Thick5"}},
         {"Stitch", "2Positions"},
         {{"InputSlot", "Tray1", "Auto"}, {"Stitch", "None", "2Positions"}, {"MediaWeightAuto", "Thick5", "NoSet"}},
         {"Stitch", "InputSlot", "MediaWeightAuto"},
         std::nullopt,
         saddleUnit},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
