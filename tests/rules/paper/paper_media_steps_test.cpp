// The two rule steps of a setter that switches a feature on: the paper
// step with its remedies in order, and the media step with its fallback.
#include "rules/paper/paper_media_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/paper/paper_pass_harness.h"
#include "tests/rules/rules_harness.h"

using rules::ChangeTracker;
using rules::kStandardTargetPapers;
using rules::PaperSwitchOff;
using rules::ResolvePaperForFeature;

namespace settings {
namespace {

using namespace paper_feature;
using testing::Diff;
using testing::FieldValue;
using testing::Names;

// Runs the two rule steps on small records and compares what they changed, in which fields, and
// whether the fields in progress are the same afterwards. Each case wraps a step as a pass, and
// ExpectSteps applies it to a fresh record. A field in progress is one that is being set further
// up, which the steps mostly have to leave alone. The cases use this to block one remedy and bring
// out the next, so the order of the remedies becomes visible.
struct StepCase {
    const char* title;
    std::vector<FieldValue> start;
    // Called with the record and the change tracker, so one table can hold steps with different
    // features, switch-offs and conditions.
    testing::Pass step;
    // Old and new value of each field that ends up different. Its order is not the order of the
    // steps: a staple switched off first still stands after the target paper here.
    Diff diff;
    // The names of the changed fields, where the staple that was switched off does come before the
    // target paper.
    Names changed;
    // Fields marked as being set before the step starts. Empty means that no remedy is blocked.
    Names inProgress = {};
};

// The names in progress are compared again after the step, so a step that marks fields while it
// works has to remove its own marks and keep those it found.
void ExpectSteps(const std::vector<StepCase>& cases) {
    for (const StepCase& c : cases) {
        CoreData record = testing::RecordWith(c.start);
        const testing::Outcome outcome = testing::RunPass(record, c.step, c.inProgress);
        EXPECT_EQ(outcome.diff, c.diff) << c.title;
        EXPECT_EQ(outcome.changed, c.changed) << c.title;
        EXPECT_EQ(outcome.inProgressAfter, c.inProgress) << c.title;
    }
}

// The defaults give the plain form of the step: search the standard papers and switch no other
// option off.
testing::Pass Resolve(PaperFeature feature, rules::TargetPaperKind kind = kStandardTargetPapers,
                      PaperSwitchOff switchOff = PaperSwitchOff::None) {
    // The captures are copies because the pass runs after Resolve has returned, when its
    // parameters are gone.
    return [=](CoreData& record, ChangeTracker& tracker) {
        ResolvePaperForFeature(record, tracker, feature, kind, switchOff);
    };
}

// The remedies are tried from the mildest change on, and the step ends as soon as the sheet is
// accepted. For A3 with two staples the feed direction becomes Auto; with FeedDir in progress the
// target paper becomes A4 instead; with PageSize in progress as well, nothing is left to change.
TEST(ResolvePaperForFeature, FeedDirectionThenBindingThenSwitchOffThenTargetPaper) {
    // A3 takes two staples only fed short edge first, which landscape with a
    // side binding gives.
    const std::vector<FieldValue> a3 = {
        {"PageSize", "A3"}, {"Orientation", "Land"}, {"FeedDir", "LongEdge"}, {"Staple", "2StaplesWide"}};
    // A5 2-up lies landscape; two staples need it fed long edge first.
    const std::vector<FieldValue> a5 = {{"PageSize", "A5"}, {"NUpCount", "2"}, {"Staple", "2StaplesWide"}};
    // Stapled Z folds refuse B5 whatever the feed.
    const std::vector<FieldValue> b5 = {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "2StaplesWide"}};
    // PageSize in progress blocks the target paper just as TargetPaperSize does. A switch-off is
    // no reason to stop by itself: without a condition the sheet is judged again for the same
    // feature, so B5 loses its staple and still gets A4. When no candidate passes, A4 is stored
    // although it is refused too. The wide search stores TNA4W, and FullBleed turns on along with
    // it.
    const std::vector<StepCase> cases = {
        {"the device chooses the feed direction",
         a3,
         Resolve(kTwoStaples),
         {{"FeedDir", "LongEdge", "Auto"}},
         {"FeedDir"}},
        {"feed direction in progress: a target paper",
         a3,
         Resolve(kTwoStaples),
         {{"TargetPaperSize", "Auto", "A4"}},
         {"TargetPaperSize"},
         {"FeedDir"}},
        {"feed direction and page size in progress: nothing",
         a3,
         Resolve(kTwoStaples),
         {},
         {},
         {"FeedDir", "PageSize"}},
        {"the other binding edge", a5, Resolve(kTwoStaples), {{"Binding", "Left", "Top"}}, {"Binding"}},
        {"binding in progress: a target paper",
         a5,
         Resolve(kTwoStaples),
         {{"TargetPaperSize", "Auto", "A4"}},
         {"TargetPaperSize"},
         {"Binding"}},
        {"target paper in progress: nothing", a5, Resolve(kTwoStaples), {}, {}, {"Binding", "TargetPaperSize"}},
        // Staple off leaves the sheet as it is, so it goes; the sheet is
        // still refused, so a target paper follows.
        {"the staple switched off, then a target paper",
         b5,
         Resolve(kStapledZFolding, kStandardTargetPapers, PaperSwitchOff::Staple),
         {{"TargetPaperSize", "Auto", "A4"}, {"Staple", "2StaplesWide", "None"}},
         {"Staple", "TargetPaperSize"}},
        {"the staple in progress stays",
         b5,
         Resolve(kStapledZFolding, kStandardTargetPapers, PaperSwitchOff::Staple),
         {{"TargetPaperSize", "Auto", "A4"}},
         {"TargetPaperSize"},
         {"Staple"}},
        {"the fold switched off",
         b5,
         Resolve(kStapledZFolding, kStandardTargetPapers, PaperSwitchOff::Fold),
         {{"TargetPaperSize", "Auto", "A4"}, {"Fold", "ZFold1", "None"}},
         {"Fold", "TargetPaperSize"}},
        {"no switch-off when the other option is off",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Crease", "Off"}},
         Resolve(kStapledZFolding, kStandardTargetPapers, PaperSwitchOff::Crease),
         {{"TargetPaperSize", "Auto", "A4"}},
         {"TargetPaperSize"}},
        // No standard paper is wide: the first candidate is stored anyway.
        {"no candidate passes: A4 stored",
         {{"PageSize", "A4"}},
         Resolve(kOffCenterPrintPosition),
         {{"TargetPaperSize", "Auto", "A4"}},
         {"TargetPaperSize"}},
        {"the wide search",
         {{"PageSize", "A4"}},
         Resolve(kOffCenterPrintPosition, rules::kWideTargetPapers),
         {{"TargetPaperSize", "Auto", "TNA4W"}, {"FullBleed", "False", "True"}},
         {"TargetPaperSize", "FullBleed"}},
        {"an accepted sheet: nothing", {{"PageSize", "A4"}, {"Staple", "2StaplesWide"}}, Resolve(kTwoStaples), {}, {}},
    };
    ExpectSteps(cases);
}

// The optional condition tells whether the feature still matters. It is asked again between the
// remedies, so a remedy that removes the reason for the step also ends it.
TEST(ResolvePaperForFeature, TheConditionIsTestedBeforeEachStep) {
    const std::vector<FieldValue> b5 = {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "2StaplesWide"}};
    // The same B5 job without a condition ends with the staple off and A4 as target. Here the
    // staple becomes None, the condition turns false, and the target paper stays Auto.
    const auto whileStapled = [](CoreData& record, ChangeTracker& tracker) {
        ResolvePaperForFeature(record, tracker, kStapledZFolding, kStandardTargetPapers, PaperSwitchOff::Staple,
                               [&] { return Get<field::Staple>(record) != values::Staple::kNone; });
    };
    // False from the start, so not even the first remedy runs, although B5 is refused and the
    // staple could be switched off.
    const auto never = [](CoreData& record, ChangeTracker& tracker) {
        ResolvePaperForFeature(record, tracker, kStapledZFolding, kStandardTargetPapers, PaperSwitchOff::Staple,
                               [] { return false; });
    };
    // SRA3 takes four-position stitching only with slitting.
    const std::vector<FieldValue> sra3 = {{"PageSize", "SRA3"}, {"Stitch", "4Positions"}};
    // The same ending with another feature and another switch-off: once the stitching is None, no
    // target paper is looked for.
    const auto whileStitching = [](CoreData& record, ChangeTracker& tracker) {
        ResolvePaperForFeature(record, tracker, kFourPositionStitching, kStandardTargetPapers, PaperSwitchOff::Stitch,
                               [&] { return Get<field::Stitch>(record) != values::Stitch::kNone; });
    };
    const std::vector<StepCase> cases = {
        {"the switched-off staple ends the step", b5, whileStapled, {{"Staple", "2StaplesWide", "None"}}, {"Staple"}},
        {"the switched-off stitching ends the step",
         sra3,
         whileStitching,
         {{"Stitch", "4Positions", "None"}},
         {"Stitch"}},
        {"a condition that does not hold", b5, never, {}, {}},
    };
    ExpectSteps(cases);
}

// The last argument is the fallback, an action that sets Staple to None. The step decides whether
// it runs; otherwise it works on the input slot and the Auto tray.
testing::Pass CheckStapleMedia() {
    return [](CoreData& record, ChangeTracker& tracker) {
        rules::CheckTrayMediaForFeature(record, tracker, rules::media_feature::kStapleAny,
                                        rules::SetTo<field::Staple>(values::Staple::kNone));
    };
}

// Stapling refuses envelopes, thin 2 and thick 7.
TEST(CheckTrayMediaForFeature, TheFallbackWhileTheTrayIsBeingSetElseTheAutoTrayCleared) {
    // Tray3 holds envelopes, which stapling refuses, and Auto holds plain paper, which it accepts.
    // Moving the job to Auto is therefore enough unless a field in progress prevents it.
    const std::vector<FieldValue> tray3 = {
        {"Staple", "1Staple"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}, {"MediaTypeAuto", "Plain"}};
    // Single-sided and face up, so that no other option minds the media.
    std::vector<FieldValue> autoRefused = tray3;
    // MediaTypeAuto is now listed twice, and the case relies on the later Envelope replacing
    // Plain. Colour and prepunching are set as well, to show that they survive when type and
    // weight are reset.
    autoRefused.insert(autoRefused.end(), {{"Duplex", "False"},
                                           {"FaceUp", "True"},
                                           {"MediaTypeAuto", "Envelope"},
                                           {"MediaWeightAuto", "Thick7"},
                                           {"MediaColorAuto", "Yellow"},
                                           {"MediaPrepunchedAuto", "True"}});
    // Any media field of the selected tray in progress brings the fallback, even the colour, which
    // is not what stapling refuses; a field of Tray2 does not. The fallback also writes Staple
    // when Staple itself is in progress. With autoRefused the job moves to Auto first, then
    // Envelope and Thick7 become NoSet while Yellow and True stay. A job already on Auto gets the
    // reset alone.
    const std::vector<StepCase> cases = {
        {"InputSlot in progress: the fallback only",
         tray3,
         CheckStapleMedia(),
         {{"Staple", "1Staple", "None"}},
         {"Staple"},
         {"InputSlot"}},
        {"the selected tray's media in progress: the fallback",
         tray3,
         CheckStapleMedia(),
         {{"Staple", "1Staple", "None"}},
         {"Staple"},
         {"MediaColorTray3"}},
        {"another tray's media in progress: the Auto tray",
         tray3,
         CheckStapleMedia(),
         {{"InputSlot", "Tray3", "Auto"}},
         {"InputSlot"},
         {"MediaColorTray2"}},
        {"the fallback ignores its own field's guard",
         tray3,
         CheckStapleMedia(),
         {{"Staple", "1Staple", "None"}},
         {"Staple"},
         {"InputSlot", "Staple"}},
        {"the Auto tray accepts: only the move",
         tray3,
         CheckStapleMedia(),
         {{"InputSlot", "Tray3", "Auto"}},
         {"InputSlot"}},
        // As the staple's own rule runs the step: Staple is in progress.
        {"the Auto tray refuses: its refused components reset",
         autoRefused,
         CheckStapleMedia(),
         {{"InputSlot", "Tray3", "Auto"},
          {"MediaTypeAuto", "Envelope", "NoSet"},
          {"MediaWeightAuto", "Thick7", "NoSet"}},
         {"InputSlot", "MediaTypeAuto", "MediaWeightAuto"},
         {"Staple"}},
        {"already on Auto: no move, the reset only",
         {{"Staple", "1Staple"}, {"InputSlot", "Auto"}, {"MediaTypeAuto", "Envelope"}},
         CheckStapleMedia(),
         {{"MediaTypeAuto", "Envelope", "NoSet"}},
         {"MediaTypeAuto"}},
        {"an accepted tray: nothing",
         {{"Staple", "1Staple"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Plain"}},
         CheckStapleMedia(),
         {},
         {}},
    };
    ExpectSteps(cases);
}

}  // namespace
}  // namespace settings
