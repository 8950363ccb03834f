// The tray that feeds a perfect-bound book's covers: which tray a rule's
// request gets, and what the tray asks of the cover mode, the sub-options,
// the other cover trays and its own media.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;
using testing::UnitsWith;

// An empty list is not the same as leaving the list out. With it PerfectBindTray is not in
// progress, so the setter may choose another tray than the one asked for; without it, as in the
// tests further down, the tray counts as the user's own choice and is kept.
const Names kFromARule{};

// A rule's request for a paper tray is a wish: Tray1 gives way to Tray2 when its media does not
// suit covers, and to PBTray when no paper tray is left. PITray2 skips this choice, and so does a
// request made while PerfectBindTray itself is in progress.
TEST(SetPerfectBindTray, APaperTrayThatARuleAsksForIsKeptOnlyWhenItCanFeedCovers) {
    // An empty set of units differs from no units given. In the cases without units a refused
    // Tray1 leads on to Tray2; with this set it leads to PBTray.
    const InstallableOptions noBinder = UnitsWith({});
    // In the case that falls back to PBTray, the blank cover is a second step: the tray is stored
    // first, then the mode goes from 2In1 to Blank, hence the order of the changed list. In the
    // last case the diff is empty but PerfectBindTray is still listed as changed, because a setter
    // call is recorded even when it stores the value already held.
    const RuleCase cases[] = {
        {"Tray1 cannot feed covers: the first tray that can",
         {{"PerfectBindMode", "2In1"}, {"MediaWeightTray1", "Normal"}},
         {"PerfectBindTray", "Tray1"},
         {{"PerfectBindTray", "Tray1", "Tray2"}},
         {"PerfectBindTray"},
         kFromARule},
        {"a tray with a media value not given is never chosen",
         {{"PerfectBindMode", "2In1"}, {"MediaColorTray1", "#7"}},
         {"PerfectBindTray", "Tray1"},
         {{"PerfectBindTray", "Tray1", "Tray2"}},
         {"PerfectBindTray"},
         kFromARule},
        {"a tray that can is kept",
         {{"PerfectBindMode", "2In1"}},
         {"PerfectBindTray", "Tray4"},
         {{"PerfectBindTray", "Tray1", "Tray4"}},
         {"PerfectBindTray"},
         kFromARule},
        {"no tray can: the binder's tray, which gives a blank cover",
         {{"PerfectBindMode", "2In1"}, {"MediaPrepunchedTray1", "True"}},
         {"PerfectBindTray", "Tray1"},
         {{"PerfectBindMode", "2In1", "Blank"}, {"PerfectBindTray", "Tray1", "PBTray"}},
         {"PerfectBindTray", "PerfectBindMode"},
         kFromARule,
         noBinder},
        {"also without perfect binding",
         {{"MediaPrepunchedTray1", "True"}},
         {"PerfectBindTray", "Tray1"},
         {{"PerfectBindTray", "Tray1", "PBTray"}},
         {"PerfectBindTray"},
         kFromARule,
         noBinder},
        {"an inserter tray is stored as asked",
         {{"MediaPrepunchedTray1", "True"}},
         {"PerfectBindTray", "PITray2"},
         {{"PerfectBindTray", "Tray1", "PITray2"}},
         {"PerfectBindTray"},
         kFromARule},
        {"no tray at all is stored as the binder's tray",
         {},
         {"PerfectBindTray", "#18"},
         {{"PerfectBindTray", "Tray1", "PBTray"}},
         {"PerfectBindTray"},
         kFromARule},
        {"within a change of the tray itself the request stands",
         {{"PerfectBindMode", "None"}, {"MediaWeightTray1", "Normal"}},
         {"PerfectBindTray", "Tray1"},
         {},
         {"PerfectBindTray"},
         Names{"PerfectBindTray"}},
    };
    ExpectCases(cases);
}

// Here the roles are reversed: the tray stays as picked and its media values give way, but only
// while a perfect binding is on.
TEST(SetPerfectBindTray, AUserPickedTrayKeepsItsRoleAndHasItsMediaCleared) {
    // The first case gives Tray3 four refused values at once, and the weight in progress shows
    // that each is judged by itself: Thin2 stays while type and color become NoSet and the
    // prepunched mark becomes False. PerfectBindTray is named beside the weight so that the tray
    // still counts as the one being set.
    const RuleCase cases[] = {
        {"refused media is cleared but for what is in progress",
         {{"PerfectBindMode", "2In1"},
          {"MediaTypeTray3", "Bond"},
          {"MediaWeightTray3", "Thin2"},
          {"MediaColorTray3", "Pink"},
          {"MediaPrepunchedTray3", "True"}},
         {"PerfectBindTray", "Tray3"},
         {{"MediaTypeTray3", "Bond", "NoSet"},
          {"MediaColorTray3", "Pink", "NoSet"},
          {"MediaPrepunchedTray3", "True", "False"},
          {"PerfectBindTray", "Tray1", "Tray3"}},
         {"PerfectBindTray", "MediaTypeTray3", "MediaColorTray3", "MediaPrepunchedTray3"},
         Names{"PerfectBindTray", "MediaWeightTray3"}},
        {"without perfect binding the media stays",
         {{"MediaWeightTray3", "Thin2"}},
         {"PerfectBindTray", "Tray3"},
         {{"PerfectBindTray", "Tray1", "Tray3"}},
         {"PerfectBindTray"}},
    };
    ExpectCases(cases);
}

// Separate covers are dropped for a blank cover only when it comes from a paper tray, so the two
// cases after that one each change one condition, the mode or the tray. The roll feeder is
// stricter: it clears all four cover trays in any mode, even a FrontCoverTray that is RollFeeder
// itself.
TEST(SetPerfectBindTray, TheOtherCoverOptionsFollowTheTray) {
    const InstallableOptions postInserter = UnitsWith({{InstalledUnit::PostInserter, 1}});
    // The changed lists fix the order of the steps as well as the result. PBTray drops the crease,
    // then sets the mode, then drops the slit, while PITray1 drops the slit before the crease.
    // Moving these steps in the setter breaks a case even if the record ends up the same.
    const RuleCase cases[] = {
        {"the binder's tray takes no crease or slit and gives a blank cover",
         {{"PerfectBindCrease", "Gutter"}, {"PerfectBindSlit", "True"}, {"PerfectBindMode", "3In1"}},
         {"PerfectBindTray", "PBTray"},
         {{"PerfectBindMode", "3In1", "Blank"},
          {"PerfectBindTray", "Tray1", "PBTray"},
          {"PerfectBindSlit", "True", "False"},
          {"PerfectBindCrease", "Gutter", "None"}},
         {"PerfectBindTray", "PerfectBindCrease", "PerfectBindMode", "PerfectBindSlit"}},
        {"a post-inserter tray takes no crease or slit with the post inserter installed",
         {{"PerfectBindSlit", "True"}, {"PerfectBindCrease", "Spine"}},
         {"PerfectBindTray", "PITray1"},
         {{"PerfectBindTray", "Tray1", "PITray1"},
          {"PerfectBindSlit", "True", "False"},
          {"PerfectBindCrease", "Spine", "None"}},
         {"PerfectBindTray", "PerfectBindSlit", "PerfectBindCrease"},
         std::nullopt,
         postInserter},
        {"without installed options both stay",
         {{"PerfectBindSlit", "True"}, {"PerfectBindCrease", "Spine"}},
         {"PerfectBindTray", "PITray1"},
         {{"PerfectBindTray", "Tray1", "PITray1"}},
         {"PerfectBindTray"}},
        {"a blank cover from a paper tray takes no separate covers but the roll feeder's",
         {{"PerfectBindMode", "Blank"},
          {"FrontCoverTray", "Tray2"},
          {"BackCoverTray", "RollFeeder"},
          {"PIFrontCoverTray", "PFUTray1"}},
         {"PerfectBindTray", "Tray4"},
         {{"PIFrontCoverTray", "PFUTray1", "None"},
          {"FrontCoverTray", "Tray2", "None"},
          {"PerfectBindTray", "Tray1", "Tray4"}},
         {"PerfectBindTray", "FrontCoverTray", "PIFrontCoverTray"}},
        {"a printed cover keeps them",
         {{"PerfectBindMode", "1In1Portrait"},
          {"FrontCoverTray", "Tray2"},
          {"BackCoverTray", "RollFeeder"},
          {"PIFrontCoverTray", "PFUTray1"}},
         {"PerfectBindTray", "Tray4"},
         {{"PerfectBindTray", "Tray1", "Tray4"}},
         {"PerfectBindTray"}},
        {"the binder's tray keeps them for a blank cover",
         {{"PerfectBindMode", "Blank"}, {"FrontCoverTray", "Tray2"}},
         {"PerfectBindTray", "PBTray"},
         {{"PerfectBindTray", "Tray1", "PBTray"}},
         {"PerfectBindTray"}},
        {"the roll feeder takes no other cover, also without perfect binding",
         {{"FrontCoverTray", "RollFeeder"},
          {"BackCoverTray", "Tray5"},
          {"PIFrontCoverTray", "PITray1"},
          {"PIBackCoverTray", "PFUTray3"}},
         {"PerfectBindTray", "RollFeeder"},
         {{"PIFrontCoverTray", "PITray1", "None"},
          {"FrontCoverTray", "RollFeeder", "None"},
          {"BackCoverTray", "Tray5", "None"},
          {"PIBackCoverTray", "PFUTray3", "None"},
          {"PerfectBindTray", "Tray1", "RollFeeder"}},
         {"PerfectBindTray", "PIFrontCoverTray", "PIBackCoverTray", "FrontCoverTray", "BackCoverTray"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
