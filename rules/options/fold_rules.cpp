// The rules of the fold. A fold switches off the finishing it cannot be
// combined with, forces the fold direction and output order it needs,
// clears covers and output bins that folded output cannot use, fits the
// sheet to the fold and makes the input tray's media acceptable for it.
// The rules are four tables run in order: the plain rules, the paper
// checks, the tray media checks and the last crease-side and output-order
// rules. No paper check switches the fold off; a refused media does, or
// switches the crease off, only while the tray or its media is being set.

#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/options/crease_side_rules.h"
#include "rules/options/fold_groups.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/units/unit_conditions.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace paper_feature = settings::paper_feature;
namespace values = settings::values;

namespace rules {

namespace {

using namespace fold_groups;
namespace fold = values::Fold;
namespace staple = values::Staple;
namespace crease = values::Crease;
namespace bin = values::OutputBin;

// Leaves kNone out, so the ring-binding and rotation rows that use this set stay idle on an
// unfolded job.
constexpr ValueSet kAnyFoldButNone = ValueSet::AllBut(fold::kNone, fold::kCount);
// Still contains kNone. The stitch and trim rows keyed on this set therefore act on an unfolded
// job too, and only a multi center fold keeps stitching and trimming.
constexpr ValueSet kAnyFoldButMultiCenter = ValueSet::AllBut(fold::kMultiCenterFold, fold::kCount);
// Cuts across the groups of fold_groups.h: the center fold is also in kSheetFolds but shares its
// refused bins with the Z folds. The four fold sets that key the general output-bin rows must not
// overlap, or one fold would answer to two bin lists.
constexpr ValueSet kCenterAndZFolds{fold::kCenterFold, fold::kZFold1, fold::kZFold2};
// kSheetFolds without the center fold, which takes its bins from kCenterAndZFolds. A fold added to
// kSheetFolds needs a place in one of these two sets as well, or no general bin row covers it.
constexpr ValueSet kParallelSheetFolds{fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold};

// The output bins that a job folded each way cannot use.
constexpr ValueSet kBinsOfUnfoldedJob{bin::kMultiFoldSub};
// Refuses the main trays of the three stackers but not their sub trays, so a Z-folded job sent to
// kStacker1Sub keeps its bin while one sent to kStacker1Main goes to kAuto.
constexpr ValueSet kBinsOfCenterOrZFoldedJob{bin::kStacker1Main, bin::kStacker2Main, bin::kStacker3Main,
                                             bin::kMultiFoldSub};
// Wider than the center and Z fold list: main and sub trays of the stackers both go, and so does
// kStackerAuto. The binder's sub tray is left out because for sheet folds it depends on the
// installed units and has rows of its own.
constexpr ValueSet kBinsOfParallelFoldedJob{
    bin::kStackerAuto,  bin::kStacker1Main, bin::kStacker1Sub, bin::kStacker2Main, bin::kStacker2Sub,
    bin::kStacker3Main, bin::kStacker3Sub,  bin::kSaddleSub,   bin::kStaplerMain,  bin::kStaplerSub};
// The ten bins of the parallel folds plus two more, twelve in all. The binder's sub tray is
// refused here whatever units are installed, unlike for the sheet folds.
constexpr ValueSet kBinsOfMultiFoldedJob = kBinsOfParallelFoldedJob | ValueSet{bin::kMultiFoldSub, bin::kBinderSub};

// Used for the front and the back cover tray alike, so the kNone of both options must have the
// same number. The same holds for the inserter constant below.
constexpr std::uint8_t kNoCover = values::FrontCoverTray::kNone;
constexpr std::uint8_t kNoInserterCover = values::PIFrontCoverTray::kNone;
// Built from the front tray's value count and used for the back tray too. If the back tray's list
// ever grows longer than the front's, its extra trays would not be in this set.
constexpr ValueSet kAnyCover = ValueSet::AllBut(kNoCover, values::FrontCoverTray::kCount);
constexpr ValueSet kAnyInserterCover = ValueSet::AllBut(kNoInserterCover, values::PIFrontCoverTray::kCount);
// Narrower than kAnyInserterCover, which also holds the paper feed unit's trays. The rows that ask
// for an inserter beside a saddle stitcher use this set, so they leave a cover fed from the paper
// feed unit alone.
constexpr ValueSet kInserterTrays{values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2};

// What each fold switches off and forces, before the sheet and the media
// are checked.
constexpr RuleRow kPlainFoldRules[] = {
    {.when = kSheetFolds,
     .target = kRuleTarget<field::Staple>,
     .fires = ValueSet::AllBut(staple::kNone, staple::kCount),
     .value = staple::kNone},
    {.when = kSheetFolds,
     .target = kRuleTarget<field::Punch>,
     .fires = ValueSet::AllBut(values::Punch::kNone, values::Punch::kCount),
     .value = values::Punch::kNone},
    {.when = kMultiCenter,
     .target = kRuleTarget<field::FoldDirection>,
     .fires = {values::FoldDirection::kInside},
     .value = values::FoldDirection::kOutside},
    {.when = kZFolds,
     .target = kRuleTarget<field::FoldDirection>,
     .fires = {values::FoldDirection::kOutside},
     .value = values::FoldDirection::kInside},
    {.when = kMultiFolds,
     .target = kRuleTarget<field::Staple>,
     .fires = ValueSet::AllBut(staple::kNone, staple::kCount),
     .value = staple::kNone},
    {.when = kMultiFolds,
     .target = kRuleTarget<field::Punch>,
     .fires = ValueSet::AllBut(values::Punch::kNone, values::Punch::kCount),
     .value = values::Punch::kNone},
    {.when = kZFolds,
     .target = kRuleTarget<field::Punch>,
     .fires = {values::Punch::kGBCStreampunch},
     .value = values::Punch::kNone},
    {.when = kAnyFoldButMultiCenter,
     .target = kRuleTarget<field::Stitch>,
     .fires = {values::Stitch::k2Positions, values::Stitch::k4Positions},
     .value = values::Stitch::kNone},
    {.when = kAnyFoldButMultiCenter,
     .target = kRuleTarget<field::Trim>,
     .fires = {values::Trim::kTrue},
     .value = values::Trim::kFalse},
    {.when = kAnyFoldButNone,
     .target = kRuleTarget<field::RingBinding>,
     .fires = {values::RingBinding::kTrue},
     .value = values::RingBinding::kFalse},
    {.when = kSheetFolds | kMultiLetter,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse,
     .also = kFoldedOutside},
    {.when = kMultiCenter,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse},
    {.when = kSheetFolds | kMultiLetter,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kFalse},
     .value = values::FaceUp::kTrue,
     .also = kFoldedInside},
    {.when = kZFolds,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::NTo1>,
     .fires = {values::NTo1::kFalse},
     .value = values::NTo1::kTrue,
     .also = kFoldedInside},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::NTo1>,
     .fires = {values::NTo1::kTrue},
     .value = values::NTo1::kFalse,
     .also = kFoldedOutside},
    {.when = kSheetFolds | kZFolds | kMultiCenter,
     .target = kRuleTarget<field::NTo1>,
     .fires = {values::NTo1::kTrue},
     .value = values::NTo1::kFalse},
    {.when = kMultiFolds,
     .target = kRuleTarget<field::Collate>,
     .fires = {values::Collate::kGroup},
     .value = values::Collate::kSort},
    {.when = kSheetFolds | kMultiFolds,
     .target = kRuleTarget<field::OffsetCopies>,
     .fires = {values::OffsetCopies::kTrue},
     .value = values::OffsetCopies::kFalse},
    {.when = kSheetFolds | kMultiFolds,
     .target = kRuleTarget<field::OffsetPages>,
     .fires = {values::OffsetPages::kTrue},
     .value = values::OffsetPages::kFalse},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kInserterTrays,
     .value = kNoInserterCover,
     .also = kFoldedOutside,
     .units = &InserterBesideSaddleStitcher},
    {.when = kMultiCenter,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kInserterTrays,
     .value = kNoInserterCover,
     .units = &InserterBesideSaddleStitcher},
    {.when = kMultiCenter,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kInserterTrays,
     .value = kNoInserterCover,
     .units = &InserterBesideSaddleStitcher},
    {.when = kSheetFolds,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kAnyInserterCover,
     .value = kNoInserterCover},
    {.when = kSheetFolds, .target = kRuleTarget<field::FrontCoverTray>, .fires = kAnyCover, .value = kNoCover},
    {.when = kSheetFolds,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kAnyInserterCover,
     .value = kNoInserterCover},
    {.when = kSheetFolds, .target = kRuleTarget<field::BackCoverTray>, .fires = kAnyCover, .value = kNoCover},
    {.when = kSheetFolds,
     .target = kRuleTarget<field::ChapterMode>,
     .fires = {values::ChapterMode::kTrue},
     .value = values::ChapterMode::kFalse},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::FrontCoverTray>,
     .fires = kAnyCover,
     .value = kNoCover,
     .also = kFoldedInside},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kAnyInserterCover,
     .value = kNoInserterCover,
     .also = kFoldedInside},
    {.when = kMultiLetter, .target = kRuleTarget<field::BackCoverTray>, .fires = kAnyCover, .value = kNoCover},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kAnyInserterCover,
     .value = kNoInserterCover},
    {.when = {fold::kNone}, .target = kRuleTarget<field::OutputBin>, .fires = kBinsOfUnfoldedJob, .value = bin::kAuto},
    {.when = kCenterAndZFolds,
     .target = kRuleTarget<field::OutputBin>,
     .fires = kBinsOfCenterOrZFoldedJob,
     .value = bin::kAuto},
    {.when = kParallelSheetFolds,
     .target = kRuleTarget<field::OutputBin>,
     .fires = kBinsOfParallelFoldedJob,
     .value = bin::kAuto},
    {.when = kMultiFolds, .target = kRuleTarget<field::OutputBin>, .fires = kBinsOfMultiFoldedJob, .value = bin::kAuto},
    // The binder's sub tray takes folded sheets only where the units are known
    // to hold neither a stacker nor a saddle stitcher.
    {.when = kSheetFolds,
     .target = kRuleTarget<field::OutputBin>,
     .fires = {bin::kBinderSub},
     .value = bin::kAuto,
     .units = &StackerNotKnownAbsent},
    {.when = kSheetFolds,
     .target = kRuleTarget<field::OutputBin>,
     .fires = {bin::kBinderSub},
     .value = bin::kAuto,
     .units = &SaddleStitcherNotKnownAbsent},
    {.when = kSheetFolds | kMultiFolds,
     .target = kRuleTarget<field::PerfectBindMode>,
     .fires = ValueSet::AllBut(values::PerfectBindMode::kNone, values::PerfectBindMode::kCount),
     .value = values::PerfectBindMode::kNone},
    {.when = kMultiFolds,
     .target = kRuleTarget<field::Crease>,
     .fires = {crease::k3Pieces, crease::k4Pieces},
     .value = crease::kOff},
    {.when = kSheetFolds | kZFolds,
     .target = kRuleTarget<field::Slit>,
     .fires = {values::Slit::kAll, values::Slit::kFirstOnly},
     .value = values::Slit::kOff},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::Slit>,
     .fires = {values::Slit::kFirstOnly},
     .value = values::Slit::kOff},
    {.when = kSheetFolds | kZFolds,
     .target = kRuleTarget<field::Crease>,
     .fires = ValueSet::AllBut(crease::kOff, crease::kCount),
     .value = crease::kOff},
    {.when = kZFolds,
     .target = kRuleTarget<field::PerfectBindSlit>,
     .fires = {values::PerfectBindSlit::kTrue},
     .value = values::PerfectBindSlit::kFalse},
    {.when = kZFolds,
     .target = kRuleTarget<field::PerfectBindCrease>,
     .fires = {values::PerfectBindCrease::kSpine, values::PerfectBindCrease::kGutter, values::PerfectBindCrease::kBoth},
     .value = values::PerfectBindCrease::kNone},
    {.when = kAnyFoldButNone,
     .target = kRuleTarget<field::Rotate180>,
     .fires = {values::Rotate180::kTrue},
     .value = values::Rotate180::kFalse},
};

// One check of the sheet against a paper feature, while Fold holds `fold`
// and the further option holds its value.
struct FoldPaperCheck {
    // The paper feature that the sheet is resolved against; several entries may share one, as all
    // the stapled Z fold entries do.
    settings::PaperFeature feature;
    // One fold value, not a set, so each fold needs an entry of its own even where the feature is
    // the same.
    std::uint8_t fold;
    // Left empty where the fold alone decides. Where it names an option, it is tested on the
    // record as it stands, so an entry stops holding once that option has been switched off.
    OptionHolds also;
    // The finishing that may be given up for the sheet. It is the same option that `also` tests,
    // or None where there is no such option; the fold itself is never offered.
    PaperSwitchOff switchOff;
};

// Ties the tested staple to the option given up: the entry holds for exactly this staple position
// and offers Staple, so once the staple is gone no other stapled entry holds either.
constexpr FoldPaperCheck StapledZFold(std::uint8_t staples, std::uint8_t zFold) {
    return {paper_feature::kStapledZFolding, zFold, Is<field::Staple>(staples), PaperSwitchOff::Staple};
}

// The creased counterpart for the multi center fold: it holds for one exact crease count and
// offers Crease.
constexpr FoldPaperCheck CreasedMultiCenterFold(std::uint8_t pieces) {
    return {paper_feature::kMultiCenterFoldingCreased, fold::kMultiCenterFold, Is<field::Crease>(pieces),
            PaperSwitchOff::Crease};
}

// Only Z folds have stapled checks, because the plain rules take the staple off sheet folds and
// multi folds but leave it on Z folds. Six staple positions times two folds give twelve entries,
// and the last two test the Z fold whatever the staple. A kZFold1 job with k1Staple thus meets
// kStapledZFolding first and then kZFolding. A new staple position needs two more entries here.
constexpr FoldPaperCheck kStapledZFoldChecks[] = {
    StapledZFold(staple::k1Staple, fold::kZFold1),
    StapledZFold(staple::k1Staple, fold::kZFold2),
    StapledZFold(staple::k1StapleLeft, fold::kZFold1),
    StapledZFold(staple::k1StapleLeft, fold::kZFold2),
    StapledZFold(staple::k1StapleRight, fold::kZFold1),
    StapledZFold(staple::k1StapleRight, fold::kZFold2),
    StapledZFold(staple::k2StaplesNarrow, fold::kZFold1),
    StapledZFold(staple::k2StaplesNarrow, fold::kZFold2),
    StapledZFold(staple::k2StaplesNormal, fold::kZFold1),
    StapledZFold(staple::k2StaplesNormal, fold::kZFold2),
    StapledZFold(staple::k2StaplesWide, fold::kZFold1),
    StapledZFold(staple::k2StaplesWide, fold::kZFold2),
    {paper_feature::kZFolding, fold::kZFold1, {}, PaperSwitchOff::None},
    {paper_feature::kZFolding, fold::kZFold2, {}, PaperSwitchOff::None},
};

// The uncreased multi center fold is checked when the crease was off before
// its check, whatever the check does to the crease.
constexpr FoldPaperCheck kUncreasedMultiCenterCheck{
    paper_feature::kMultiCenterFolding, fold::kMultiCenterFold, {}, PaperSwitchOff::None};

// Apart from the creased entries, which differ by crease count, each entry has a fold to itself.
// Since no paper check gives up the fold, a kGateFold job passes over the other entries and is
// checked only against kGateFolding.
constexpr FoldPaperCheck kOtherFoldChecks[] = {
    CreasedMultiCenterFold(crease::k1Piece),
    CreasedMultiCenterFold(crease::k2Pieces),
    CreasedMultiCenterFold(crease::k3Pieces),
    CreasedMultiCenterFold(crease::k4Pieces),
    {paper_feature::kMultiLetterFolding, fold::kMultiLetterFold, {}, PaperSwitchOff::None},
    {paper_feature::kCenterFolding, fold::kCenterFold, {}, PaperSwitchOff::None},
    {paper_feature::kLetterFolding, fold::kLetterFold, {}, PaperSwitchOff::None},
    {paper_feature::kZigZagFolding, fold::kZigZag, {}, PaperSwitchOff::None},
    {paper_feature::kDoubleParallelFolding, fold::kDoubleParallel, {}, PaperSwitchOff::None},
    {paper_feature::kGateFolding, fold::kGateFold, {}, PaperSwitchOff::None},
};

// Runs one check under a condition that can be tested again at any time during the resolution.
// `holdsBefore` lets a caller add a fact it read earlier; when it is false the check never
// applies, whatever the record says by then.
void RunPaperCheck(CoreData& record, ChangeTracker& tracker, const FoldPaperCheck& check, bool holdsBefore = true) {
    // The record and the check are captured by reference so that each call sees the current fold
    // and option, while `holdsBefore` is copied and stays as it was on entry.
    const auto when = [&record, &check, holdsBefore] {
        return holdsBefore && settings::Get<field::Fold>(record) == check.fold && check.also.Holds(record);
    };
    // Each fold check works with the same target papers, kStandardTargetPapers; only the feature,
    // the option to give up and the condition vary.
    ResolvePaperForFeature(record, tracker, check.feature, kStandardTargetPapers, check.switchOff, when);
}

// Relies on the plain rules having run, since they have already removed the staples and creases
// that a fold refuses outright. The entries run one after another on the same record, so a sheet
// or finishing changed by one is what the next one sees.
void FitSheetToFold(CoreData& record, ChangeTracker& tracker) {
    for (const FoldPaperCheck& check : kStapledZFoldChecks) RunPaperCheck(record, tracker, check);
    // Read once, ahead of the check, and passed as a plain bool. Testing kNoCrease inside the
    // condition instead would let a crease change made during the resolution switch the condition
    // on or off midway.
    const bool uncreased = kNoCrease.Holds(record);
    RunPaperCheck(record, tracker, kUncreasedMultiCenterCheck, uncreased);
    // Comes after the uncreased check, so a crease that one of these entries gives up does not
    // bring the uncreased check into this pass.
    for (const FoldPaperCheck& check : kOtherFoldChecks) RunPaperCheck(record, tracker, check);
}

// One check of the input tray's media against a media feature, while Fold
// holds `fold` and the further option holds its value; a refused media
// while the tray or its media is being set takes `fallback`.
struct FoldMediaCheck {
    // Each entry names a real fold, never kNone, so once a refusal has switched the fold off no
    // later entry holds.
    std::uint8_t fold;
    // For the multi folds this is the crease count, off included, so exactly one entry fits any
    // given fold and count. The other folds leave it empty.
    OptionHolds also;
    // The crease count does not change the media feature: one to four creases of a multi fold
    // share one creased feature, and only the uncreased fold has a different one.
    MediaFeature feature;
    // What the job gives up: the crease while there is one, otherwise the fold. A creased multi
    // fold therefore loses the crease before the fold is at stake.
    OptionSetting fallback;
};

constexpr OptionSetting kFoldOff = SetTo<field::Fold>(fold::kNone);
constexpr OptionSetting kCreaseOff = SetTo<field::Crease>(crease::kOff);

// The creased entries must stay ahead of the uncreased ones. Take kMultiCenterFold with k2Pieces
// and a refused media while the tray is being set: the crease goes to kOff, the later kOff entry
// then holds, and the media is tested again for kFoldMultiCenter, where a second refusal sets the
// fold to kNone. With the order reversed, that second test would be missed.
constexpr FoldMediaCheck kFoldMediaChecks[] = {
    {fold::kZFold1, {}, media_feature::kFoldZ, kFoldOff},
    {fold::kZFold2, {}, media_feature::kFoldZ, kFoldOff},
    {fold::kCenterFold, {}, media_feature::kFoldCenter, kFoldOff},
    {fold::kLetterFold, {}, media_feature::kFoldLetter, kFoldOff},
    {fold::kZigZag, {}, media_feature::kFoldZigZag, kFoldOff},
    {fold::kDoubleParallel, {}, media_feature::kFoldDoubleParallel, kFoldOff},
    {fold::kGateFold, {}, media_feature::kFoldGate, kFoldOff},
    {fold::kMultiLetterFold, Is<field::Crease>(crease::k1Piece), media_feature::kFoldMultiLetterCreased, kCreaseOff},
    {fold::kMultiLetterFold, Is<field::Crease>(crease::k2Pieces), media_feature::kFoldMultiLetterCreased, kCreaseOff},
    {fold::kMultiLetterFold, Is<field::Crease>(crease::k3Pieces), media_feature::kFoldMultiLetterCreased, kCreaseOff},
    {fold::kMultiLetterFold, Is<field::Crease>(crease::k4Pieces), media_feature::kFoldMultiLetterCreased, kCreaseOff},
    {fold::kMultiCenterFold, Is<field::Crease>(crease::k1Piece), media_feature::kFoldMultiCenterCreased, kCreaseOff},
    {fold::kMultiCenterFold, Is<field::Crease>(crease::k2Pieces), media_feature::kFoldMultiCenterCreased, kCreaseOff},
    {fold::kMultiCenterFold, Is<field::Crease>(crease::k3Pieces), media_feature::kFoldMultiCenterCreased, kCreaseOff},
    {fold::kMultiCenterFold, Is<field::Crease>(crease::k4Pieces), media_feature::kFoldMultiCenterCreased, kCreaseOff},
    {fold::kMultiCenterFold, Is<field::Crease>(crease::kOff), media_feature::kFoldMultiCenter, kFoldOff},
    {fold::kMultiLetterFold, Is<field::Crease>(crease::kOff), media_feature::kFoldMultiLetter, kFoldOff},
};

// Tests each entry against the live record instead of picking one at the start, which is what lets
// a job fall from a creased entry to the uncreased one in a single pass.
void MakeTrayMediaFitFold(CoreData& record, ChangeTracker& tracker) {
    for (const FoldMediaCheck& check : kFoldMediaChecks)
        if (settings::Get<field::Fold>(record) == check.fold && check.also.Holds(record))
            CheckTrayMediaForFeature(record, tracker, check.feature, check.fallback);
}

// The crease side and output order that the folded job ends with: the
// crease side of a multi fold whatever its direction, then the crease side
// and output order that follow the direction, then the crease side without a
// fold and the creases a multi fold refuses.
constexpr RuleRow kCreaseSideOfMultiFolds[] = {
    {.when = kMultiLetter,
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {values::CreaseSide::kFront},
     .value = values::CreaseSide::kBack,
     .also = kNoCrease},
    {.when = kMultiCenter,
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {values::CreaseSide::kFront},
     .value = values::CreaseSide::kBack,
     .also = kOneCrease},
};

// The crease rows come last because earlier tables test the crease count: they still see the count
// the job arrived here with. Together with the plain row for three and four pieces, these rows
// leave a multi center fold one crease or none and a multi letter fold two creases or none. The
// kNone row also serves a job whose fold the media checks have just switched off.
constexpr RuleRow kLastFoldRules[] = {
    {.when = {fold::kNone},
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {values::CreaseSide::kFront},
     .value = values::CreaseSide::kBack,
     .also = kNoCrease},
    {.when = kMultiCenter, .target = kRuleTarget<field::Crease>, .fires = {crease::k2Pieces}, .value = crease::kOff},
    {.when = kMultiLetter, .target = kRuleTarget<field::Crease>, .fires = {crease::k1Piece}, .value = crease::kOff},
};

}  // namespace

// The value passed in is ignored; the steps work from the Fold field of the record, because the
// media step may change it on the way. If it becomes kNone, the multi fold tables that follow find
// nothing to do and only the kNone row of the last table still applies.
template <>
void Rules<field::Fold>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Runs ahead of the tables so that the fold's own rows, which also set the crease side, have
    // the last word on it.
    EnforceCreaseSideRules(record, tracker);
    // Must precede the sheet and media steps: a staple or crease that the fold rules out should be
    // gone before a paper or media is judged with it.
    ApplyRuleRows(record, tracker, kRuleTarget<field::Fold>, kPlainFoldRules);
    FitSheetToFold(record, tracker);
    MakeTrayMediaFitFold(record, tracker);
    // The remaining tables wait until the media step is done, since that step can still change
    // both the fold and the crease they are keyed on.
    ApplyRuleRows(record, tracker, kRuleTarget<field::Fold>, kCreaseSideOfMultiFolds);
    // For a multi letter fold folded outside with two creases, a front crease side becomes kBack
    // and a face-up output is turned off. With one crease none of the multi letter rows holds, and
    // the crease is left to the next table.
    ApplyRuleRows(record, tracker, kRuleTarget<field::Fold>, kCreaseSideAndOrderOfTheDirection);
    ApplyRuleRows(record, tracker, kRuleTarget<field::Fold>, kLastFoldRules);
}

}  // namespace rules
