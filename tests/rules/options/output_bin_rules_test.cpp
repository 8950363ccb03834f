// The output bin: what each bin cannot deliver, the external finisher's
// tray, and the sheet and input media of the stacker main trays and the
// multi-folder trays.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;
using testing::UnitsWith;

// The start holds options that other bins would clear. Auto has to accept them all, because other
// rules fall back to it when they refuse a bin; if Auto cleared anything, such a fallback would
// cost the job further settings. OutputBin alone in the changed list shows that no other setter
// was called, not merely that no value moved.
TEST(SetOutputBin, TheAutoBinChangesNothingElse) {
    const RuleCase cases[] = {
        {"whatever the record holds",
         {{"OutputBin", "StaplerMain"},
          {"Staple", "2StaplesWide"},
          {"RingBinding", "True"},
          {"Fold", "GateFold"},
          {"Slit", "All"},
          {"Crease", "1Piece"},
          {"OffsetCopies", "True"},
          {"Pile", "True"},
          {"PerfectBindMode", "Blank"}},
         {"OutputBin", "Auto"},
         {{"OutputBin", "StaplerMain", "Auto"}},
         {"OutputBin"}},
    };
    ExpectCases(cases);
}

// What a bin cannot deliver is switched off through the setters of those options, after the bin
// itself is listed. The external finisher's tray comes from the other side: it leaves staple, ring
// binding, fold and perfect binding alone, clears offsets and pile, and switches
// ThirdPartyFinisherMode on last, because that tray goes with the finisher.
TEST(SetOutputBin, EachBinSwitchesOffWhatItCannotDeliver) {
    // The binder case has offset pages on with copies off, so the bin has to clear pages itself
    // and cannot rely on the copies setter to do it. In the external finisher's case both are on.
    // Switching copies off would take pages with it, and OffsetPages must still be listed only
    // once.
    const RuleCase cases[] = {
        {"the stapler's main tray keeps a staple",
         {{"Staple", "2StaplesWide"}},
         {"OutputBin", "StaplerMain"},
         {{"OutputBin", "Auto", "StaplerMain"}},
         {"OutputBin"}},
        {"its sub tray does not",
         {{"Staple", "2StaplesWide"}},
         {"OutputBin", "StaplerSub"},
         {{"OutputBin", "Auto", "StaplerSub"}, {"Staple", "2StaplesWide", "None"}},
         {"OutputBin", "Staple"}},
        {"nor does StackerAuto, which also takes no ring binding",
         {{"Staple", "1Staple"}, {"RingBinding", "True"}},
         {"OutputBin", "StackerAuto"},
         {{"OutputBin", "Auto", "StackerAuto"}, {"Staple", "1Staple", "None"}, {"RingBinding", "True", "False"}},
         {"OutputBin", "Staple", "RingBinding"}},
        {"the external finisher's tray keeps the finishing and switches the finisher on",
         {{"Staple", "2StaplesWide"}, {"RingBinding", "True"}, {"Fold", "GateFold"}, {"PerfectBindMode", "2In1"}},
         {"OutputBin", "ThirdPartyFinisherTray"},
         {{"OutputBin", "Auto", "ThirdPartyFinisherTray"}, {"ThirdPartyFinisherMode", "False", "True"}},
         {"OutputBin", "ThirdPartyFinisherMode"}},
        {"it takes no offset output and no pile",
         {{"OffsetCopies", "True"}, {"OffsetPages", "True"}, {"Pile", "True"}},
         {"OutputBin", "ThirdPartyFinisherTray"},
         {{"OutputBin", "Auto", "ThirdPartyFinisherTray"},
          {"OffsetCopies", "True", "False"},
          {"OffsetPages", "True", "False"},
          {"Pile", "True", "False"},
          {"ThirdPartyFinisherMode", "False", "True"}},
         {"OutputBin", "OffsetCopies", "OffsetPages", "Pile", "ThirdPartyFinisherMode"}},
        {"the stapler's main tray keeps offset copies but takes no pile",
         {{"OffsetCopies", "True"}, {"Pile", "True"}},
         {"OutputBin", "StaplerMain"},
         {{"OutputBin", "Auto", "StaplerMain"}, {"Pile", "True", "False"}},
         {"OutputBin", "Pile"}},
        {"the binder's sub tray takes no offset pages",
         {{"OffsetPages", "True"}},
         {"OutputBin", "BinderSub"},
         {{"OutputBin", "Auto", "BinderSub"}, {"OffsetPages", "True", "False"}},
         {"OutputBin", "OffsetPages"}},
        {"a stacker's sub tray takes no slitting or creasing",
         {{"Slit", "FirstOnly"}, {"Crease", "2Pieces"}},
         {"OutputBin", "Stacker3Sub"},
         {{"OutputBin", "Auto", "Stacker3Sub"}, {"Slit", "FirstOnly", "Off"}, {"Crease", "2Pieces", "Off"}},
         {"OutputBin", "Slit", "Crease"}},
        {"the saddle tray keeps them",
         {{"Slit", "FirstOnly"}, {"Crease", "2Pieces"}},
         {"OutputBin", "SaddleSub"},
         {{"OutputBin", "Auto", "SaddleSub"}},
         {"OutputBin"}},
        {"a finishing bin takes no perfect binding",
         {{"PerfectBindMode", "Blank"}},
         {"OutputBin", "SaddleSub"},
         {{"OutputBin", "Auto", "SaddleSub"}, {"PerfectBindMode", "Blank", "None"}},
         {"OutputBin", "PerfectBindMode"}},
    };
    // The cases where a value stays matter as much as those where it goes. StaplerMain keeps
    // offset copies and drops the pile, and SaddleSub keeps the slitting and creasing that
    // Stacker3Sub clears, so a bin that is given a neighbour's rule fails here.
    ExpectCases(cases);
}

// The fold rule looks at the bin, the kind of fold and, for the binder's sub tray, the installed
// units. A refused fold becomes None; it is not exchanged for another fold as on the
// multi-folder's sub tray.
TEST(SetOutputBin, EachBinKeepsOnlyTheFoldsItCanDeliver) {
    // An empty set of units says that the units are known and none of these is present. That
    // differs from giving no units at all, where the rule has to assume that a stacker may be
    // there.
    const InstallableOptions noStackerNoSaddle = UnitsWith({});
    // With a saddle stitcher and no stacker, this set shows that either unit is enough on its own
    // to stop the binder's sub tray from folding.
    const InstallableOptions saddleStitcher = UnitsWith({{InstalledUnit::SaddleStitcher, 1}});
    // BinderSub with CenterFold gives three results: with no units given the fold goes to None,
    // with an empty set it stays, and with a saddle stitcher it goes to None again.
    // MultiCenterFold goes even with the empty set, so there the kind of fold decides before the
    // units do.
    const RuleCase cases[] = {
        {"the multi-folder's main tray keeps a Z-fold",
         {{"Fold", "ZFold1"}},
         {"OutputBin", "MultiFoldMain"},
         {{"OutputBin", "Auto", "MultiFoldMain"}},
         {"OutputBin"}},
        {"StackerAuto keeps a center fold",
         {{"Fold", "CenterFold"}},
         {"OutputBin", "StackerAuto"},
         {{"OutputBin", "Auto", "StackerAuto"}},
         {"OutputBin"}},
        {"and a Z-fold",
         {{"Fold", "ZFold2"}},
         {"OutputBin", "StackerAuto"},
         {{"OutputBin", "Auto", "StackerAuto"}},
         {"OutputBin"}},
        {"a stacker's main tray keeps no fold",
         {{"Fold", "CenterFold"}},
         {"OutputBin", "Stacker2Main"},
         {{"OutputBin", "Auto", "Stacker2Main"}, {"Fold", "CenterFold", "None"}},
         {"OutputBin", "Fold"}},
        {"the binder's sub tray folds no whole sheets while a stacker may be installed",
         {{"Fold", "CenterFold"}},
         {"OutputBin", "BinderSub"},
         {{"OutputBin", "Auto", "BinderSub"}, {"Fold", "CenterFold", "None"}},
         {"OutputBin", "Fold"}},
        {"it folds them with neither a stacker nor a saddle stitcher",
         {{"Fold", "CenterFold"}},
         {"OutputBin", "BinderSub"},
         {{"OutputBin", "Auto", "BinderSub"}},
         {"OutputBin"},
         std::nullopt,
         noStackerNoSaddle},
        {"a saddle stitcher alone stops it",
         {{"Fold", "CenterFold"}},
         {"OutputBin", "BinderSub"},
         {{"OutputBin", "Auto", "BinderSub"}, {"Fold", "CenterFold", "None"}},
         {"OutputBin", "Fold"},
         std::nullopt,
         saddleStitcher},
        {"it never keeps a multi-sheet fold",
         {{"Fold", "MultiCenterFold"}},
         {"OutputBin", "BinderSub"},
         {{"OutputBin", "Auto", "BinderSub"}, {"Fold", "MultiCenterFold", "None"}},
         {"OutputBin", "Fold"},
         std::nullopt,
         noStackerNoSaddle},
    };
    ExpectCases(cases);
}

// A letter folded inwards leaves the device face up: the fold's own rules.
TEST(SetOutputBin, TheMultiFoldersSubTrayMakesALetterFoldOfWhatItCannotTake) {
    // This tray needs a fold, so None is not acceptable either and becomes LetterFold just as
    // ZFold1 does. GateFold is one it can take, so the fold setter is not called, and FaceUp,
    // which only follows from the letter fold, stays out of the changed list.
    const RuleCase cases[] = {
        {"no fold",
         {},
         {"OutputBin", "MultiFoldSub"},
         {{"OutputBin", "Auto", "MultiFoldSub"}, {"FaceUp", "False", "True"}, {"Fold", "None", "LetterFold"}},
         {"OutputBin", "Fold", "FaceUp"}},
        {"a Z-fold",
         {{"Fold", "ZFold1"}},
         {"OutputBin", "MultiFoldSub"},
         {{"OutputBin", "Auto", "MultiFoldSub"}, {"FaceUp", "False", "True"}, {"Fold", "ZFold1", "LetterFold"}},
         {"OutputBin", "Fold", "FaceUp"}},
        {"a gate fold stays",
         {{"Fold", "GateFold"}},
         {"OutputBin", "MultiFoldSub"},
         {{"OutputBin", "Auto", "MultiFoldSub"}},
         {"OutputBin"}},
    };
    ExpectCases(cases);
}

// Punching and covers are cleared only when the unit that makes them is known to be installed.
// With 3Holes on Stacker2Main, a punch unit leads to None, while an empty set or no units at all
// leaves the punching. Unknown units thus work in favour of the setting here, the opposite of the
// whole-sheet fold on the binder's sub tray.
TEST(SetOutputBin, PunchingAndPostInserterCoversDependOnTheInstalledUnits) {
    const InstallableOptions punchUnit = UnitsWith({{InstalledUnit::PunchUnit, 1}});
    const InstallableOptions noPunchUnit = UnitsWith({});
    // With a post inserter installed, only covers from its own trays are at stake. On SaddleSub,
    // PITray2 goes to None while PFUTray1 stays, because that sheet comes from a feeder unit.
    const InstallableOptions postInserter = UnitsWith({{InstalledUnit::PostInserter, 1}});
    // The unit alone does not decide about punching: GBCStreampunch stays on Stacker2Main even
    // with the punch unit installed. The std::nullopt entries fill the place of the options in
    // progress, so that the units can follow in the last position.
    const RuleCase cases[] = {
        {"a stacker's main tray takes no punching from the punch unit",
         {{"Punch", "3Holes"}},
         {"OutputBin", "Stacker2Main"},
         {{"OutputBin", "Auto", "Stacker2Main"}, {"Punch", "3Holes", "None"}},
         {"OutputBin", "Punch"},
         std::nullopt,
         punchUnit},
        {"the third stacker's main tray does",
         {{"Punch", "3Holes"}},
         {"OutputBin", "Stacker3Main"},
         {{"OutputBin", "Auto", "Stacker3Main"}},
         {"OutputBin"},
         std::nullopt,
         punchUnit},
        {"without a punch unit punching stays",
         {{"Punch", "3Holes"}},
         {"OutputBin", "Stacker2Main"},
         {{"OutputBin", "Auto", "Stacker2Main"}},
         {"OutputBin"},
         std::nullopt,
         noPunchUnit},
        {"so it does when nothing is known of the units",
         {{"Punch", "3Holes"}},
         {"OutputBin", "Stacker2Main"},
         {{"OutputBin", "Auto", "Stacker2Main"}},
         {"OutputBin"}},
        {"a stream punch stays",
         {{"Punch", "GBCStreampunch"}},
         {"OutputBin", "Stacker2Main"},
         {{"OutputBin", "Auto", "Stacker2Main"}},
         {"OutputBin"},
         std::nullopt,
         punchUnit},
        {"the saddle tray takes no post-inserter cover",
         {{"PIFrontCoverTray", "PITray2"}},
         {"OutputBin", "SaddleSub"},
         {{"OutputBin", "Auto", "SaddleSub"}, {"PIFrontCoverTray", "PITray2", "None"}},
         {"OutputBin", "PIFrontCoverTray"},
         std::nullopt,
         postInserter},
        {"the stapler's main tray does",
         {{"PIFrontCoverTray", "PITray2"}},
         {"OutputBin", "StaplerMain"},
         {{"OutputBin", "Auto", "StaplerMain"}},
         {"OutputBin"},
         std::nullopt,
         postInserter},
        {"the saddle tray does without installed options",
         {{"PIFrontCoverTray", "PITray2"}},
         {"OutputBin", "SaddleSub"},
         {{"OutputBin", "Auto", "SaddleSub"}},
         {"OutputBin"}},
        {"a feeder unit's cover stays",
         {{"PIBackCoverTray", "PFUTray1"}},
         {"OutputBin", "SaddleSub"},
         {{"OutputBin", "Auto", "SaddleSub"}},
         {"OutputBin"},
         std::nullopt,
         postInserter},
    };
    ExpectCases(cases);
}

// The bin first looks for a sheet it can take and then for input media it can take, and it prefers
// changing those to giving up the bin. It falls back itself only when the input tray is being set,
// since the user's newer choice must not be overridden from inside its own setter.
TEST(SetOutputBin, AStackersMainTrayFitsTheSheetAndTheInputMedia) {
    const InstallableOptions stacker = UnitsWith({{InstalledUnit::Stacker, 1}});
    // The second and third cases differ only in InputSlot being in progress. If it is, OutputBin
    // goes to Stacker2Main and back to Auto, hence two entries and an empty diff. If not, Tray2
    // gives way to Auto and the bin stays. When the Auto tray itself is refused there is no tray
    // left to move to, so its values are tested one by one: Thick7 becomes NoSet, and Plain,
    // acceptable on its own, stays.
    const RuleCase cases[] = {
        {"a Statement sheet it refuses gets a target paper; the feed direction cannot help",
         {{"PageSize", "Statement"}, {"FeedDir", "LongEdge"}},
         {"OutputBin", "Stacker1Main"},
         {{"TargetPaperSize", "Auto", "Letter"}, {"OutputBin", "Auto", "Stacker1Main"}},
         {"OutputBin", "TargetPaperSize"},
         std::nullopt,
         stacker},
        {"envelopes in the input tray being set: the bin gives way and is listed twice",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}},
         {"OutputBin", "Stacker2Main"},
         {},
         {"OutputBin", "OutputBin"},
         Names{"InputSlot"},
         stacker},
        {"otherwise the job moves to the Auto tray and the bin stays",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}},
         {"OutputBin", "Stacker2Main"},
         {{"InputSlot", "Tray2", "Auto"}, {"OutputBin", "Auto", "Stacker2Main"}},
         {"OutputBin", "InputSlot"},
         std::nullopt,
         stacker},
        {"a refused Auto tray has only the values refused on their own cleared",
         {{"MediaTypeAuto", "Plain"}, {"MediaWeightAuto", "Thick7"}},
         {"OutputBin", "Stacker1Main"},
         {{"OutputBin", "Auto", "Stacker1Main"}, {"MediaWeightAuto", "Thick7", "NoSet"}},
         {"OutputBin", "MediaWeightAuto"},
         std::nullopt,
         stacker},
    };
    // The Statement case leaves FeedDir at LongEdge: as no feed direction makes the sheet fit,
    // turning it would be a change without effect. TargetPaperSize goes from Auto to Letter
    // instead, and PageSize keeps the user's value.
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
