// The fold direction: the folds it excludes and the output order, covers
// and crease side it brings with it.
#include <gtest/gtest.h>

#include "setter_case_table.h"

namespace settings {
namespace {

using testing::ExpectSetterCase;
using testing::ExpectSetterCases;
using testing::SetterCase;

// Each case gives a title, the starting values, the change, the fields already being set, the
// expected differences and the expected changed list. The changed list is in order of change, the
// differences are not: in the first case Fold leads the differences, but FoldDirection leads the
// changes because the direction is stored before its rule ends the fold.
TEST(SetFoldDirection, ADirectionAgainstTheFoldEndsTheFoldUnlessTheFoldIsBeingSet) {
    // The third case is the second with Fold marked as being set: MultiCenterFold then survives,
    // and FaceUp and NTo1 stay True although a direction change alters them for a multi letter
    // fold. In the first case Trim drops to False one step further along, through the fold that
    // ended.
    ExpectSetterCases({
        {"outside ends a Z-fold, which runs the rules of no fold; the direction stays",
         {{"Fold", "ZFold1"}, {"CreaseSide", "Back"}, {"Trim", "True"}},
         {"FoldDirection", "Outside"},
         {},
         {{"Fold", "ZFold1", "None"}, {"FoldDirection", "Inside", "Outside"}, {"Trim", "True", "False"}},
         {"FoldDirection", "Fold", "Trim"}},
        {"inside ends a multi center fold",
         {{"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"CreaseSide", "Back"}},
         {"FoldDirection", "Inside"},
         {},
         {{"Fold", "MultiCenterFold", "None"}, {"FoldDirection", "Outside", "Inside"}},
         {"FoldDirection", "Fold"}},
        {"inside keeps a multi center fold that is being set, and nothing else applies to it",
         {{"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"FaceUp", "True"}, {"NTo1", "True"}},
         {"FoldDirection", "Inside"},
         {"Fold"},
         {{"FoldDirection", "Outside", "Inside"}},
         {"FoldDirection"}},
        {"a Z-fold being set is kept and the direction only stored",
         {{"Fold", "ZFold2"}, {"FaceUp", "True"}},
         {"FoldDirection", "Outside"},
         {"Fold"},
         {{"FoldDirection", "Inside", "Outside"}},
         {"FoldDirection"}},
    });
}

TEST(SetFoldDirection, TheOutputOrderCoversAndCreaseSideFollowTheDirectionOfAMultiLetterFold) {
    // Naming fields as being set keeps the neighbouring rules out of a case. The front cover case
    // names FaceUp, NTo1, Crease and CreaseSide, so what remains to expect is the direction and
    // the two trays, Tray2 and PFUTray1, both going to None.
    ExpectSetterCases({
        {"outside turns the output face down, ends N-to-1 and creases two pieces from the back",
         {{"Fold", "MultiLetterFold"}, {"Crease", "2Pieces"}, {"CreaseSide", "Front"}, {"FaceUp", "True"},
          {"NTo1", "True"}},
         {"FoldDirection", "Outside"},
         {"CreaseSide"},
         {{"FaceUp", "True", "False"}, {"NTo1", "True", "False"}, {"FoldDirection", "Inside", "Outside"}},
         {"FoldDirection", "FaceUp", "NTo1"}},
        {"inside turns the output face up and N-to-1",
         {{"Fold", "MultiLetterFold"}, {"FoldDirection", "Outside"}, {"FaceUp", "False"}, {"NTo1", "False"}},
         {"FoldDirection", "Inside"},
         {"Crease", "CreaseSide"},
         {{"FaceUp", "False", "True"}, {"NTo1", "False", "True"}, {"FoldDirection", "Outside", "Inside"}},
         {"FoldDirection", "FaceUp", "NTo1"}},
        {"inside takes off every front cover, from the engine's trays and the inserter's feeder trays",
         {{"Fold", "MultiLetterFold"}, {"FoldDirection", "Outside"}, {"FrontCoverTray", "Tray2"},
          {"PIFrontCoverTray", "PFUTray1"}},
         {"FoldDirection", "Inside"},
         {"FaceUp", "NTo1", "Crease", "CreaseSide"},
         {{"FoldDirection", "Outside", "Inside"},
          {"PIFrontCoverTray", "PFUTray1", "None"},
          {"FrontCoverTray", "Tray2", "None"}},
         {"FoldDirection", "FrontCoverTray", "PIFrontCoverTray"}},
        {"a sheet fold outside turns the output face down",
         {{"Fold", "GateFold"}, {"FaceUp", "True"}},
         {"FoldDirection", "Outside"},
         {},
         {{"FaceUp", "True", "False"}, {"FoldDirection", "Inside", "Outside"}},
         {"FoldDirection", "FaceUp"}},
    });
}

// One start and one change run under three sets of units: none given, stitcher with inserter, and
// inserter alone. The direction is stored each time, and the cover in PITray1 is lost in the
// second run.
TEST(SetFoldDirection, TheInserterTraysLoseTheFrontCoverOutsideOnlyBesideASaddleStitcher) {
    const SetterCase unknownUnits{"without installed units the inserter tray keeps the cover",
                                  {{"Fold", "MultiLetterFold"}, {"PIFrontCoverTray", "PITray1"}},
                                  {"FoldDirection", "Outside"},
                                  {"FaceUp", "NTo1", "Crease", "CreaseSide"},
                                  {{"FoldDirection", "Inside", "Outside"}},
                                  {"FoldDirection"}};
    ExpectSetterCase(unknownUnits);

    // The copy keeps the start, the change and the fields being set, so a different result can
    // come from the units alone.
    SetterCase known = unknownUnits;
    known.name = "beside a saddle stitcher the inserter tray loses the cover";
    known.diff = {{"FoldDirection", "Inside", "Outside"}, {"PIFrontCoverTray", "PITray1", "None"}};
    known.changed = {"FoldDirection", "PIFrontCoverTray"};
    const InstallableOptions stitcherAndInserter =
        testing::UnitsWith({{InstalledUnit::SaddleStitcher, 1}, {InstalledUnit::PostInserter, 1}});
    ExpectSetterCase(known, &stitcherAndInserter);

    // Knowing the units is not enough to remove the cover. With the inserter but no stitcher the
    // first expectation must hold again, which ties the rule to the stitcher.
    const InstallableOptions inserterOnly = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
    ExpectSetterCase(unknownUnits, &inserterOnly);
}

}  // namespace
}  // namespace settings
