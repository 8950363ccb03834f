// The fold direction: the folds it excludes and the output order, covers
// and crease side it brings with it.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCase;
using testing::ExpectCases;
using testing::RuleCase;

// A Z-fold refuses outside and a multi center fold refuses inside. The direction asked for wins
// and the fold goes to None, which runs the rules of that fold value too: this is why Trim drops
// to False in the first case. With Fold in progress the fold cannot give way, so the last two
// cases expect the direction as the single difference, with FaceUp still True.
TEST(SetFoldDirection, ADirectionAgainstTheFoldEndsTheFoldUnlessTheFoldIsBeingSet) {
    const RuleCase cases[] = {
        {"outside ends a Z-fold, which runs the rules of no fold; the direction stays",
         {{"Fold", "ZFold1"}, {"CreaseSide", "Back"}, {"Trim", "True"}},
         {"FoldDirection", "Outside"},
         {{"Fold", "ZFold1", "None"}, {"FoldDirection", "Inside", "Outside"}, {"Trim", "True", "False"}},
         {"FoldDirection", "Fold", "Trim"}},
        {"inside ends a multi center fold",
         {{"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"CreaseSide", "Back"}},
         {"FoldDirection", "Inside"},
         {{"Fold", "MultiCenterFold", "None"}, {"FoldDirection", "Outside", "Inside"}},
         {"FoldDirection", "Fold"}},
        {.title = "inside keeps a multi center fold that is being set, and nothing else applies to it",
         .start = {{"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"FaceUp", "True"}, {"NTo1", "True"}},
         .call = {"FoldDirection", "Inside"},
         .diff = {{"FoldDirection", "Outside", "Inside"}},
         .changed = {"FoldDirection"},
         .alsoInProgress = {"Fold"}},
        {.title = "a Z-fold being set is kept and the direction only stored",
         .start = {{"Fold", "ZFold2"}, {"FaceUp", "True"}},
         .call = {"FoldDirection", "Outside"},
         .diff = {{"FoldDirection", "Inside", "Outside"}},
         .changed = {"FoldDirection"},
         .alsoInProgress = {"Fold"}},
    };
    ExpectCases(cases);
}

// Under a multi letter fold FaceUp and NTo1 move together: both True inside, both False outside.
// The first two cases start them at the opposite values, so one call has to change all three
// fields. The rules leave a field in progress alone, so the cover case holds FaceUp, NTo1 and the
// crease fields and narrows its difference to the direction and the two cover trays.
TEST(SetFoldDirection, TheOutputOrderCoversAndCreaseSideFollowTheDirectionOfAMultiLetterFold) {
    const RuleCase cases[] = {
        {.title = "outside turns the output face down, ends N-to-1 and creases two pieces from the back",
         .start = {{"Fold", "MultiLetterFold"},
                   {"Crease", "2Pieces"},
                   {"CreaseSide", "Front"},
                   {"FaceUp", "True"},
                   {"NTo1", "True"}},
         .call = {"FoldDirection", "Outside"},
         .diff = {{"FaceUp", "True", "False"}, {"NTo1", "True", "False"}, {"FoldDirection", "Inside", "Outside"}},
         .changed = {"FoldDirection", "FaceUp", "NTo1"},
         .alsoInProgress = {"CreaseSide"}},
        {.title = "inside turns the output face up and N-to-1",
         .start = {{"Fold", "MultiLetterFold"}, {"FoldDirection", "Outside"}, {"FaceUp", "False"}, {"NTo1", "False"}},
         .call = {"FoldDirection", "Inside"},
         .diff = {{"FaceUp", "False", "True"}, {"NTo1", "False", "True"}, {"FoldDirection", "Outside", "Inside"}},
         .changed = {"FoldDirection", "FaceUp", "NTo1"},
         .alsoInProgress = {"Crease", "CreaseSide"}},
        {.title = "inside takes off every front cover, from the engine's trays and the inserter's feeder trays",
         .start = {{"Fold", "MultiLetterFold"},
                   {"FoldDirection", "Outside"},
                   {"FrontCoverTray", "Tray2"},
                   {"PIFrontCoverTray", "PFUTray1"}},
         .call = {"FoldDirection", "Inside"},
         .diff = {{"FoldDirection", "Outside", "Inside"},
                  {"PIFrontCoverTray", "PFUTray1", "None"},
                  {"FrontCoverTray", "Tray2", "None"}},
         .changed = {"FoldDirection", "FrontCoverTray", "PIFrontCoverTray"},
         .alsoInProgress = {"FaceUp", "NTo1", "Crease", "CreaseSide"}},
        {"a sheet fold outside turns the output face down",
         {{"Fold", "GateFold"}, {"FaceUp", "True"}},
         {"FoldDirection", "Outside"},
         {{"FaceUp", "True", "False"}, {"FoldDirection", "Inside", "Outside"}},
         {"FoldDirection", "FaceUp"}},
    };
    ExpectCases(cases);
}

// PITray1 loses its front cover outside only when a saddle stitcher is known to be installed with
// the inserter. Unknown units and an inserter alone both leave the cover in place, so a missing
// unit list must not be read as a stitcher being there.
TEST(SetFoldDirection, TheInserterTraysLoseTheFrontCoverOutsideOnlyBesideASaddleStitcher) {
    // FaceUp, NTo1 and the crease fields are in progress to keep the other direction rules out of
    // the result: what remains is the direction and, where it applies, the cover.
    const RuleCase unknownUnits{.title = "without installed units the inserter tray keeps the cover",
                                .start = {{"Fold", "MultiLetterFold"}, {"PIFrontCoverTray", "PITray1"}},
                                .call = {"FoldDirection", "Outside"},
                                .diff = {{"FoldDirection", "Inside", "Outside"}},
                                .changed = {"FoldDirection"},
                                .alsoInProgress = {"FaceUp", "NTo1", "Crease", "CreaseSide"}};
    ExpectCase(unknownUnits);

    // Copying the case keeps the start, the call and the fields in progress the same, so only the
    // installed units can explain the cover going.
    RuleCase known = unknownUnits;
    known.title = "beside a saddle stitcher the inserter tray loses the cover";
    known.diff = {{"FoldDirection", "Inside", "Outside"}, {"PIFrontCoverTray", "PITray1", "None"}};
    known.changed = {"FoldDirection", "PIFrontCoverTray"};
    const InstallableOptions stitcherAndInserter =
        testing::UnitsWith({{InstalledUnit::SaddleStitcher, 1}, {InstalledUnit::PostInserter, 1}});
    ExpectCase(WithUnits(known, stitcherAndInserter));

    // The units are known here and still the first expectation holds, which shows that the
    // stitcher decides and not merely the presence of a unit list.
    const InstallableOptions inserterOnly = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
    ExpectCase(WithUnits(unknownUnits, inserterOnly));
}

}  // namespace
}  // namespace settings
