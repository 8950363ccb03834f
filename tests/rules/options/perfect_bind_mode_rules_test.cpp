// The perfect binder's cover mode: what switching it off clears, what a
// bound book switches off, the fixed spine width, the cover trays, and the
// media of the body's input tray and of the cover tray.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;
using testing::UnitsWith;

// Sets PerfectBindMode and checks how the rest of the job is fitted to it. Switching the mode off
// touches only the options that belong to perfect binding, while switching it on reaches
// finishing, output bin, sheet, trays and media. Each row gives the starting values, the new mode,
// the expected differences and the names in order of change, then optionally the options in
// progress and the installed units. An option in progress is mostly left alone and something else
// gives way, which can even be the new mode itself.
TEST(SetPerfectBindMode, NoPerfectBindingClearsOnlyItsSubOptions) {
    // The bin, staple, layout and front cover are set at the start and missing from the
    // differences, which is how the row shows that they stay. StackerAuto would go if a binding
    // mode were switched on instead. The names give the order of clearing, which is not the order
    // of the differences.
    const RuleCase cases[] = {
        {"crease, slit, trim and two-sided cover go; bin, staple, layout and cover trays stay",
         {{"PerfectBindMode", "2In1"},
          {"PerfectBindCrease", "Gutter"},
          {"PerfectBindSlit", "True"},
          {"PerfectBindTrim", "True"},
          {"PerfectBindDuplex", "True"},
          {"OutputBin", "StackerAuto"},
          {"Staple", "1Staple"},
          {"Layout", "Booklet"},
          {"FrontCoverTray", "Tray3"}},
         {"PerfectBindMode", "None"},
         {{"PerfectBindMode", "2In1", "None"},
          {"PerfectBindTrim", "True", "False"},
          {"PerfectBindDuplex", "True", "False"},
          {"PerfectBindSlit", "True", "False"},
          {"PerfectBindCrease", "Gutter", "None"}},
         {"PerfectBindMode", "PerfectBindCrease", "PerfectBindSlit", "PerfectBindTrim", "PerfectBindDuplex"}},
    };
    ExpectCases(cases);
}

TEST(SetPerfectBindMode, TheBlankAndOneInOneModesFixTheSpineWidthAlsoWhileItIsBeingSet) {
    // A stored width of 100000 is 10 mm, so 50000 is 5 mm, and Blank and 1In1Landscape raise it to
    // 100000. With no starting values the record already holds 100000. The last two rows therefore
    // show no difference in the width and are told apart by the names alone: a width in progress
    // is written again, while one at rest is not touched.
    const RuleCase cases[] = {
        {"a blank cover fixes the width at 10 mm",
         {{"PerfectBindTrimSpine", "50000"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}, {"PerfectBindTrimSpine", "50000", "100000"}},
         {"PerfectBindMode", "PerfectBindTrimSpine"}},
        {"so does a one-in-one cover",
         {{"PerfectBindTrimSpine", "50000"}},
         {"PerfectBindMode", "1In1Landscape"},
         {{"PerfectBindMode", "None", "1In1Landscape"}, {"PerfectBindTrimSpine", "50000", "100000"}},
         {"PerfectBindMode", "PerfectBindTrimSpine"}},
        {"two in one keeps the width",
         {{"PerfectBindTrimSpine", "50000"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode"}},
        {"a width of 10 mm that is not being set is left alone",
         {},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode"}},
        {"a width being set is set to 10 mm again, although it holds 10 mm",
         {},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode", "PerfectBindTrimSpine"},
         Names{"PerfectBindTrimSpine"}},
    };
    ExpectCases(cases);
}

TEST(SetPerfectBindMode, ABoundBookSwitchesOffWhatItCannotTake) {
    // Most rows test one option, so that a failure points to one rule. The two-sided cover and the
    // folds come in pairs of one that stays and one that goes: 3In1 keeps PerfectBindDuplex and
    // Blank clears it, a Z-fold stays and a gate fold goes. The last row sets five options at once
    // to fix the order in which they are cleared: staple, punch, crease, slit, then rotation.
    const RuleCase cases[] = {
        {"the two-sided cover stays for a printed cover",
         {{"PerfectBindDuplex", "True"}},
         {"PerfectBindMode", "3In1"},
         {{"PerfectBindMode", "None", "3In1"}},
         {"PerfectBindMode"}},
        {"and goes for a blank one",
         {{"PerfectBindDuplex", "True"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}, {"PerfectBindDuplex", "True", "False"}},
         {"PerfectBindMode", "PerfectBindDuplex"}},
        {"the external finisher's tray stays",
         {{"OutputBin", "ThirdPartyFinisherTray"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode"}},
        {"a finishing bin goes",
         {{"OutputBin", "StackerAuto"}},
         {"PerfectBindMode", "2In1"},
         {{"OutputBin", "StackerAuto", "Auto"}, {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "OutputBin"}},
        {"Z-folds stay",
         {{"Fold", "ZFold2"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode"}},
        {"a gate fold goes",
         {{"Fold", "GateFold"}},
         {"PerfectBindMode", "Blank"},
         {{"Fold", "GateFold", "None"}, {"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode", "Fold"}},
        {"stapling, punching, rotation, creasing and slitting go",
         {{"Staple", "2StaplesNormal"},
          {"Punch", "3Holes"},
          {"Rotate180", "True"},
          {"Crease", "2Pieces"},
          {"Slit", "FirstOnly"}},
         {"PerfectBindMode", "2In1"},
         {{"Rotate180", "True", "False"},
          {"Staple", "2StaplesNormal", "None"},
          {"Punch", "3Holes", "None"},
          {"Slit", "FirstOnly", "Off"},
          {"Crease", "2Pieces", "Off"},
          {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "Staple", "Punch", "Crease", "Slit", "Rotate180"}},
    };
    ExpectCases(cases);
}

TEST(SetPerfectBindMode, CoverTraysFollowTheMode) {
    // The unit lists give three situations: an inserter installed, a known set of units without
    // one, and, in rows that pass no list, units that are unknown. The last two must give the same
    // result.
    const InstallableOptions postInserter = UnitsWith({{InstalledUnit::PostInserter, 1}});
    const InstallableOptions noPostInserter = UnitsWith({});
    // Printed and blank covers pull in opposite directions. A printed cover drops a front cover
    // from Tray3 and moves PBTray to Tray1. A blank cover keeps the front cover and moves the
    // binder's feed from Tray5 to PBTray, but leaves PFUTray2 and RollFeeder as they are. Rows
    // that name installed units pass std::nullopt first, to fill the place of the options in
    // progress. PITray1 goes only with the inserter installed, whereas PFUTray1 goes without any
    // units being given.
    const RuleCase cases[] = {
        {"a printed cover takes no paper-tray cover; the roll feeder's stays",
         {{"FrontCoverTray", "Tray3"}, {"BackCoverTray", "RollFeeder"}},
         {"PerfectBindMode", "2In1"},
         {{"FrontCoverTray", "Tray3", "None"}, {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "FrontCoverTray"}},
        {"a blank cover with a paper-tray cover is fed from the binder's tray",
         {{"FrontCoverTray", "Tray3"}, {"PerfectBindTray", "Tray5"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}, {"PerfectBindTray", "Tray5", "PBTray"}},
         {"PerfectBindMode", "PerfectBindTray"}},
        {"a cover from Tray10 leaves a feeder unit's tray alone",
         {{"FrontCoverTray", "Tray10"}, {"PerfectBindTray", "PFUTray2"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode"}},
        {"the roll feeder stays whatever the cover trays hold",
         {{"FrontCoverTray", "Tray3"},
          {"BackCoverTray", "Tray1"},
          {"PIFrontCoverTray", "PITray1"},
          {"PerfectBindTray", "RollFeeder"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode"}},
        {"a printed cover from the binder's tray asks for Tray1",
         {{"PerfectBindTray", "PBTray"}},
         {"PerfectBindMode", "1In1Portrait"},
         {{"PerfectBindMode", "None", "1In1Portrait"}, {"PerfectBindTray", "PBTray", "Tray1"}},
         {"PerfectBindMode", "PerfectBindTray"}},
        {"a blank cover keeps the binder's tray",
         {{"PerfectBindTray", "PBTray"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}},
         {"PerfectBindMode"}},
        {"a post-inserter cover goes only with the post inserter installed",
         {{"PIFrontCoverTray", "PITray1"}, {"PIBackCoverTray", "PITray2"}},
         {"PerfectBindMode", "2In1"},
         {{"PIFrontCoverTray", "PITray1", "None"},
          {"PIBackCoverTray", "PITray2", "None"},
          {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "PIFrontCoverTray", "PIBackCoverTray"},
         std::nullopt,
         postInserter},
        {"without it the post inserter's trays stay",
         {{"PIFrontCoverTray", "PITray1"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode"},
         std::nullopt,
         noPostInserter},
        {"so they do when nothing is known of the units",
         {{"PIFrontCoverTray", "PITray1"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode"}},
        {"a feeder unit's cover goes for a printed cover",
         {{"PIFrontCoverTray", "PFUTray1"}},
         {"PerfectBindMode", "3In1"},
         {{"PIFrontCoverTray", "PFUTray1", "None"}, {"PerfectBindMode", "None", "3In1"}},
         {"PerfectBindMode", "PIFrontCoverTray"}},
    };
    ExpectCases(cases);
}

TEST(SetPerfectBindMode, TheSheetIsFittedToPerfectBinding) {
    // Each of the first three rows needs a different correction: the feed direction for A3 in
    // landscape, the binding edge for upright A3 and the target paper for Legal. The last two rows
    // start alike. With PageSize in progress, the target paper is no longer changed from Auto to
    // Letter.
    const RuleCase cases[] = {
        {"A3 fed long edge first: the device may choose the feed direction",
         {{"PageSize", "A3"}, {"Orientation", "Land"}, {"FeedDir", "LongEdge"}},
         {"PerfectBindMode", "2In1"},
         {{"FeedDir", "LongEdge", "Auto"}, {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "FeedDir"}},
        {"A3 upright: the top edge binds it",
         {{"PageSize", "A3"}},
         {"PerfectBindMode", "2In1"},
         {{"Binding", "Left", "Top"}, {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "Binding"}},
        {"Legal: a target paper that suits the binder",
         {{"PageSize", "Legal"}},
         {"PerfectBindMode", "2In1"},
         {{"TargetPaperSize", "Auto", "Letter"}, {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "TargetPaperSize"}},
        {"Legal with the page size being set keeps its sheet",
         {{"PageSize", "Legal"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode"},
         Names{"PageSize"}},
    };
    ExpectCases(cases);
}

TEST(SetPerfectBindMode, TheBodysInputTrayMustTakePerfectBinding) {
    // In the first row InputSlot is in progress, so the mode gives way: it is set to 2In1 and then
    // back to None. It is named twice without a difference, and PerfectBindTrim is cleared because
    // None clears the sub-options. Without that hold the tray moves from Tray2 to Auto and the
    // mode stays. In the last row the job is already on Auto and has no other tray to move to, so
    // Thin2 and the prepunched flag are reset while Green is kept.
    const RuleCase cases[] = {
        {"the input tray being set wins: perfect binding is set off again, its sub-options with it",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}, {"PerfectBindTrim", "True"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindTrim", "True", "False"}},
         {"PerfectBindMode", "PerfectBindMode", "PerfectBindTrim"},
         Names{"InputSlot"}},
        {"otherwise the job moves to the Auto tray",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}},
         {"PerfectBindMode", "2In1"},
         {{"InputSlot", "Tray2", "Auto"}, {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "InputSlot"}},
        {"on the Auto tray only the values refused on their own are cleared; a value 0 is never tested",
         {{"MediaWeightAuto", "Thin2"}, {"MediaColorAuto", "Green"}, {"MediaPrepunchedAuto", "True"}},
         {"PerfectBindMode", "3In1"},
         {{"MediaWeightAuto", "Thin2", "NoSet"},
          {"MediaPrepunchedAuto", "True", "False"},
          {"PerfectBindMode", "None", "3In1"}},
         {"PerfectBindMode", "MediaWeightAuto", "MediaPrepunchedAuto"}},
    };
    ExpectCases(cases);
}

TEST(SetPerfectBindMode, TheCoverTraysMediaMustSuitCovers) {
    // The replacement depends on the tray refused: Tray1 gives way to Tray2, or to the next tray
    // that can feed covers, and Tray5 gives way to Tray1. In the second row the cover lands on
    // Tray3 although the body feeds from there too, so sharing the input tray does not rule a tray
    // out. In the last row PerfectBindTray is in progress and stays on Tray4, so the tray's media
    // is reset instead, except for the weight Thick6, which is in progress as well.
    const RuleCase cases[] = {
        {"Tray1 refused moves the cover to Tray2, which can feed covers",
         {{"PerfectBindTray", "Tray1"}, {"MediaWeightTray1", "Thin"}, {"InputSlot", "Tray3"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}, {"PerfectBindTray", "Tray1", "Tray2"}},
         {"PerfectBindMode", "PerfectBindTray"}},
        {"where Tray2 cannot either, the first tray that can",
         {{"PerfectBindTray", "Tray1"},
          {"MediaWeightTray1", "Thin"},
          {"MediaTypeTray2", "Envelope"},
          {"InputSlot", "Tray3"}},
         {"PerfectBindMode", "2In1"},
         {{"PerfectBindMode", "None", "2In1"}, {"PerfectBindTray", "Tray1", "Tray3"}},
         {"PerfectBindMode", "PerfectBindTray"}},
        {"Tray5 refused moves the cover to Tray1",
         {{"PerfectBindTray", "Tray5"}, {"MediaPrepunchedTray5", "True"}},
         {"PerfectBindMode", "Blank"},
         {{"PerfectBindMode", "None", "Blank"}, {"PerfectBindTray", "Tray5", "Tray1"}},
         {"PerfectBindMode", "PerfectBindTray"}},
        {"a cover tray being chosen keeps its role and its media is cleared, but for what is in progress",
         {{"PerfectBindTray", "Tray4"},
          {"MediaTypeTray4", "Plain"},
          {"MediaWeightTray4", "Thick6"},
          {"MediaColorTray4", "Yellow"},
          {"MediaPrepunchedTray4", "True"},
          {"InputSlot", "Tray3"}},
         {"PerfectBindMode", "2In1"},
         {{"MediaTypeTray4", "Plain", "NoSet"},
          {"MediaColorTray4", "Yellow", "NoSet"},
          {"MediaPrepunchedTray4", "True", "False"},
          {"PerfectBindMode", "None", "2In1"}},
         {"PerfectBindMode", "MediaTypeTray4", "MediaColorTray4", "MediaPrepunchedTray4"},
         Names{"PerfectBindTray", "MediaWeightTray4"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
