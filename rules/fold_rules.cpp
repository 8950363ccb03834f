// The rules of the fold. A fold switches off the finishing it cannot be
// combined with, forces the fold direction and output order it needs,
// clears covers and output bins that folded output cannot use, fits the
// sheet to the fold and makes the input tray's media acceptable for it.
// The rules are four tables run in order: the plain rules, the paper
// checks, the tray media checks and the last crease-side and output-order
// rules. No paper check switches the fold off; a refused media does, or
// switches the crease off, only while the tray or its media is being set.
#include <optional>

#include "rules/finishing_predicates.h"
#include "rules/fold_groups.h"
#include "rules/media_deny_lists.h"
#include "rules/option_setting.h"
#include "rules/paper_media_steps.h"
#include "rules/rule_setters.h"
#include "rules/rule_table.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

using namespace fold_groups;
namespace fold = values::Fold;
namespace staple = values::Staple;
namespace crease = values::Crease;
namespace bin = values::OutputBin;

// Rows with this group do nothing for an unfolded job. They switch off RingBinding and Rotate180
// for every real fold.
constexpr ValueSet kAnyFoldButNone = ValueSet::AllBut(fold::kNone, fold::kCount);
// Unlike the group above, this one contains kNone, so its rows also act on an unfolded job: Stitch
// at two or four positions and Trim are left alone only with the multi center fold.
constexpr ValueSet kAnyFoldButMultiCenter = ValueSet::AllBut(fold::kMultiCenterFold, fold::kCount);
// The center fold is parted from the other sheet folds for the output bins alone: it may stay in
// the stacker sub trays and the stapler trays, which the parallel folds must leave.
constexpr ValueSet kCenterAndZFolds{fold::kCenterFold, fold::kZFold1, fold::kZFold2};
constexpr ValueSet kParallelSheetFolds{fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold};

// The output bins that a job folded each way cannot use.
constexpr ValueSet kBinsOfUnfoldedJob{bin::kMultiFoldSub};
constexpr ValueSet kBinsOfCenterOrZFoldedJob{bin::kStacker1Main, bin::kStacker2Main, bin::kStacker3Main,
                                             bin::kMultiFoldSub};
// kMultiFoldSub is not in this set, so these folds may stay in that bin. kBinderSub is missing
// too, because two separate rows decide it from the installed units.
constexpr ValueSet kBinsOfParallelFoldedJob{bin::kStackerAuto, bin::kStacker1Main, bin::kStacker1Sub,
                                            bin::kStacker2Main, bin::kStacker2Sub, bin::kStacker3Main,
                                            bin::kStacker3Sub, bin::kSaddleSub,    bin::kStaplerMain,
                                            bin::kStaplerSub};
// Multi folds leave kBinderSub whatever is installed, while sheet folds leave it only when
// StackerPossible or SaddleStitcherPossible holds.
constexpr ValueSet kBinsOfMultiFoldedJob = kBinsOfParallelFoldedJob | ValueSet{bin::kMultiFoldSub, bin::kBinderSub};

// Gives the shared test the signature that a table row calls; the record plays no part. It is
// false while the units are unknown, so a multi center fold then keeps covers fed from the
// inserter trays.
bool SaddleStitcherAndInserter(const CoreData&, const InstallableOptions* installed) {
    return InserterBesideSaddleStitcher(installed);
}

// Only the outside direction needs this test for the multi letter fold, since another row clears
// every inserter cover for the inside direction, whatever is installed.
bool OutsideBesideSaddleStitcherAndInserter(const CoreData& record, const InstallableOptions* installed) {
    return InserterBesideSaddleStitcher(installed) && FoldDirectionOutside(record, installed);
}

// The binder's sub tray takes folded sheets only where the units are known
// to hold neither a stacker nor a saddle stitcher.
bool StackerPossible(const CoreData&, const InstallableOptions* installed) {
    // Null means that the units are unknown and counts as possible, the opposite of
    // InserterBesideSaddleStitcher, which answers false on null. An unknown device therefore loses
    // kBinderSub for sheet folds.
    return installed == nullptr || (*installed)[InstalledUnit::Stacker] != 0;
}

// This and StackerPossible guard two rows for the same bin, which joins them as an "or". With
// Stacker 0 and SaddleStitcher 1 the second row still moves the job to kAuto; only 0 for both
// leaves it in kBinderSub.
bool SaddleStitcherPossible(const CoreData&, const InstallableOptions* installed) {
    return installed == nullptr || (*installed)[InstalledUnit::SaddleStitcher] != 0;
}

// A row holds a plain function pointer, which cannot carry the crease value that CreaseIs needs,
// so each value used has its own function.
bool CreaseOff(const CoreData& record, const InstallableOptions*) { return CreaseIs(record, crease::kOff); }
bool CreaseOnePiece(const CoreData& record, const InstallableOptions*) { return CreaseIs(record, crease::k1Piece); }

// The back cover rows use these front cover constants as well, so BackCoverTray has to number its
// values like FrontCoverTray, and PIBackCoverTray like PIFrontCoverTray.
constexpr std::uint8_t kNoCover = values::FrontCoverTray::kNone;
constexpr std::uint8_t kNoInserterCover = values::PIFrontCoverTray::kNone;
constexpr ValueSet kAnyCover = ValueSet::AllBut(kNoCover, values::FrontCoverTray::kCount);
constexpr ValueSet kAnyInserterCover = ValueSet::AllBut(kNoInserterCover, values::PIFrontCoverTray::kCount);
// Narrower than kAnyInserterCover: rows with this set leave a cover from another tray, such as
// kPFUTray1, in place.
constexpr ValueSet kInserterTrays{values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2};

// What each fold switches off and forces, before the sheet and the media
// are checked.
constexpr FoldRule kPlainFoldRules[] = {
    {kSheetFolds, nullptr, kRuleTarget<field::Staple>, ValueSet::AllBut(staple::kNone, staple::kCount), staple::kNone},
    {kSheetFolds, nullptr, kRuleTarget<field::Punch>, ValueSet::AllBut(values::Punch::kNone, values::Punch::kCount),
     values::Punch::kNone},
    {kMultiCenter, nullptr, kRuleTarget<field::FoldDirection>, {values::FoldDirection::kInside},
     values::FoldDirection::kOutside},
    {kZFolds, nullptr, kRuleTarget<field::FoldDirection>, {values::FoldDirection::kOutside},
     values::FoldDirection::kInside},
    {kMultiFolds, nullptr, kRuleTarget<field::Staple>, ValueSet::AllBut(staple::kNone, staple::kCount), staple::kNone},
    {kMultiFolds, nullptr, kRuleTarget<field::Punch>, ValueSet::AllBut(values::Punch::kNone, values::Punch::kCount),
     values::Punch::kNone},
    {kZFolds, nullptr, kRuleTarget<field::Punch>, {values::Punch::kGBCStreampunch}, values::Punch::kNone},
    {kAnyFoldButMultiCenter, nullptr, kRuleTarget<field::Stitch>,
     {values::Stitch::k2Positions, values::Stitch::k4Positions}, values::Stitch::kNone},
    {kAnyFoldButMultiCenter, nullptr, kRuleTarget<field::Trim>, {values::Trim::kTrue}, values::Trim::kFalse},
    {kAnyFoldButNone, nullptr, kRuleTarget<field::RingBinding>,
     {values::RingBinding::kTrue}, values::RingBinding::kFalse},
    {kSheetFolds | kMultiLetter, &FoldDirectionOutside, kRuleTarget<field::FaceUp>,
     {values::FaceUp::kTrue}, values::FaceUp::kFalse},
    {kMultiCenter, nullptr, kRuleTarget<field::FaceUp>, {values::FaceUp::kTrue}, values::FaceUp::kFalse},
    {kSheetFolds | kMultiLetter, &FoldDirectionInside, kRuleTarget<field::FaceUp>,
     {values::FaceUp::kFalse}, values::FaceUp::kTrue},
    {kZFolds, nullptr, kRuleTarget<field::FaceUp>, {values::FaceUp::kTrue}, values::FaceUp::kFalse},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::NTo1>, {values::NTo1::kFalse}, values::NTo1::kTrue},
    {kMultiLetter, &FoldDirectionOutside, kRuleTarget<field::NTo1>, {values::NTo1::kTrue}, values::NTo1::kFalse},
    {kSheetFolds | kZFolds | kMultiCenter, nullptr, kRuleTarget<field::NTo1>,
     {values::NTo1::kTrue}, values::NTo1::kFalse},
    {kMultiFolds, nullptr, kRuleTarget<field::Collate>, {values::Collate::kGroup}, values::Collate::kSort},
    {kSheetFolds | kMultiFolds, nullptr, kRuleTarget<field::OffsetCopies>,
     {values::OffsetCopies::kTrue}, values::OffsetCopies::kFalse},
    {kSheetFolds | kMultiFolds, nullptr, kRuleTarget<field::OffsetPages>,
     {values::OffsetPages::kTrue}, values::OffsetPages::kFalse},
    {kMultiLetter, &OutsideBesideSaddleStitcherAndInserter, kRuleTarget<field::PIFrontCoverTray>, kInserterTrays,
     kNoInserterCover},
    {kMultiCenter, &SaddleStitcherAndInserter, kRuleTarget<field::PIFrontCoverTray>, kInserterTrays, kNoInserterCover},
    {kMultiCenter, &SaddleStitcherAndInserter, kRuleTarget<field::PIBackCoverTray>, kInserterTrays, kNoInserterCover},
    {kSheetFolds, nullptr, kRuleTarget<field::PIFrontCoverTray>, kAnyInserterCover, kNoInserterCover},
    {kSheetFolds, nullptr, kRuleTarget<field::FrontCoverTray>, kAnyCover, kNoCover},
    {kSheetFolds, nullptr, kRuleTarget<field::PIBackCoverTray>, kAnyInserterCover, kNoInserterCover},
    {kSheetFolds, nullptr, kRuleTarget<field::BackCoverTray>, kAnyCover, kNoCover},
    {kSheetFolds, nullptr, kRuleTarget<field::ChapterMode>, {values::ChapterMode::kTrue}, values::ChapterMode::kFalse},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::FrontCoverTray>, kAnyCover, kNoCover},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::PIFrontCoverTray>, kAnyInserterCover, kNoInserterCover},
    {kMultiLetter, nullptr, kRuleTarget<field::BackCoverTray>, kAnyCover, kNoCover},
    {kMultiLetter, nullptr, kRuleTarget<field::PIBackCoverTray>, kAnyInserterCover, kNoInserterCover},
    {{fold::kNone}, nullptr, kRuleTarget<field::OutputBin>, kBinsOfUnfoldedJob, bin::kAuto},
    {kCenterAndZFolds, nullptr, kRuleTarget<field::OutputBin>, kBinsOfCenterOrZFoldedJob, bin::kAuto},
    {kParallelSheetFolds, nullptr, kRuleTarget<field::OutputBin>, kBinsOfParallelFoldedJob, bin::kAuto},
    {kMultiFolds, nullptr, kRuleTarget<field::OutputBin>, kBinsOfMultiFoldedJob, bin::kAuto},
    {kSheetFolds, &StackerPossible, kRuleTarget<field::OutputBin>, {bin::kBinderSub}, bin::kAuto},
    {kSheetFolds, &SaddleStitcherPossible, kRuleTarget<field::OutputBin>, {bin::kBinderSub}, bin::kAuto},
    {kSheetFolds | kMultiFolds, nullptr, kRuleTarget<field::PerfectBindMode>,
     ValueSet::AllBut(values::PerfectBindMode::kNone, values::PerfectBindMode::kCount), values::PerfectBindMode::kNone},
    {kMultiFolds, nullptr, kRuleTarget<field::Crease>, {crease::k3Pieces, crease::k4Pieces}, crease::kOff},
    {kSheetFolds | kZFolds, nullptr, kRuleTarget<field::Slit>, {values::Slit::kAll, values::Slit::kFirstOnly},
     values::Slit::kOff},
    {kMultiLetter, nullptr, kRuleTarget<field::Slit>, {values::Slit::kFirstOnly}, values::Slit::kOff},
    {kSheetFolds | kZFolds, nullptr, kRuleTarget<field::Crease>, ValueSet::AllBut(crease::kOff, crease::kCount),
     crease::kOff},
    {kZFolds, nullptr, kRuleTarget<field::PerfectBindSlit>,
     {values::PerfectBindSlit::kTrue}, values::PerfectBindSlit::kFalse},
    {kZFolds, nullptr, kRuleTarget<field::PerfectBindCrease>,
     {values::PerfectBindCrease::kSpine, values::PerfectBindCrease::kGutter, values::PerfectBindCrease::kBoth},
     values::PerfectBindCrease::kNone},
    {kAnyFoldButNone, nullptr, kRuleTarget<field::Rotate180>, {values::Rotate180::kTrue}, values::Rotate180::kFalse},
};

// One check of the sheet against a paper feature, while Fold holds `fold`
// and the further option holds its value.
struct FoldPaperCheck {
    PaperFeature feature;
    std::uint8_t fold;
    // Empty when the check depends on the fold alone; RunPaperCheck then tests nothing further.
    std::optional<OptionIs> also;
    // The finishing that may be given up for the sheet: Staple for a stapled Z-fold, Crease for a
    // creased multi center fold. Rows that check only the fold carry None.
    PaperSwitchOff switchOff;
};

// Z-folds are the folds that need this check, because the plain rules take the staple away from
// sheet folds and multi folds but leave it with a Z-fold.
constexpr FoldPaperCheck StapledZFold(std::uint8_t staples, std::uint8_t zFold) {
    return {paper_feature::kStapledZFolding, zFold, Is<field::Staple>(staples), PaperSwitchOff::Staple};
}

// The plain rules already turn k3Pieces and k4Pieces off for multi folds, so the rows for those
// two find work only if the crease still holds such a value.
constexpr FoldPaperCheck CreasedMultiCenterFold(std::uint8_t pieces) {
    return {paper_feature::kMultiCenterFoldingCreased, fold::kMultiCenterFold, Is<field::Crease>(pieces),
            PaperSwitchOff::Crease};
}

// A row names one fold and one staple, so each staple appears once for each Z-fold. The two rows
// without a staple come last and apply to stapled jobs too: kZFold1 with k1Staple meets the first
// row and later the kZFolding row for kZFold1, whether or not the staple is still on.
constexpr FoldPaperCheck kStapledZFoldChecks[] = {
    StapledZFold(staple::k1Staple, fold::kZFold1),        StapledZFold(staple::k1Staple, fold::kZFold2),
    StapledZFold(staple::k1StapleLeft, fold::kZFold1),    StapledZFold(staple::k1StapleLeft, fold::kZFold2),
    StapledZFold(staple::k1StapleRight, fold::kZFold1),   StapledZFold(staple::k1StapleRight, fold::kZFold2),
    StapledZFold(staple::k2StaplesNarrow, fold::kZFold1), StapledZFold(staple::k2StaplesNarrow, fold::kZFold2),
    StapledZFold(staple::k2StaplesNormal, fold::kZFold1), StapledZFold(staple::k2StaplesNormal, fold::kZFold2),
    StapledZFold(staple::k2StaplesWide, fold::kZFold1),   StapledZFold(staple::k2StaplesWide, fold::kZFold2),
    {paper_feature::kZFolding, fold::kZFold1, std::nullopt, PaperSwitchOff::None},
    {paper_feature::kZFolding, fold::kZFold2, std::nullopt, PaperSwitchOff::None},
};

// The uncreased multi center fold is checked when the crease was off before
// its check, whatever the check does to the crease.
constexpr FoldPaperCheck kUncreasedMultiCenterCheck{paper_feature::kMultiCenterFolding, fold::kMultiCenterFold,
                                                    std::nullopt, PaperSwitchOff::None};

// At any moment at most one row matches, since every fold but multi center has a single row and
// the multi center rows differ in their crease.
constexpr FoldPaperCheck kOtherFoldChecks[] = {
    CreasedMultiCenterFold(crease::k1Piece),
    CreasedMultiCenterFold(crease::k2Pieces),
    CreasedMultiCenterFold(crease::k3Pieces),
    CreasedMultiCenterFold(crease::k4Pieces),
    {paper_feature::kMultiLetterFolding, fold::kMultiLetterFold, std::nullopt, PaperSwitchOff::None},
    {paper_feature::kCenterFolding, fold::kCenterFold, std::nullopt, PaperSwitchOff::None},
    {paper_feature::kLetterFolding, fold::kLetterFold, std::nullopt, PaperSwitchOff::None},
    {paper_feature::kZigZagFolding, fold::kZigZag, std::nullopt, PaperSwitchOff::None},
    {paper_feature::kDoubleParallelFolding, fold::kDoubleParallel, std::nullopt, PaperSwitchOff::None},
    {paper_feature::kGateFolding, fold::kGateFold, std::nullopt, PaperSwitchOff::None},
};

// `holdsBefore` is for a condition that the caller must sample before the check starts; it is
// combined with the tests of the fold and the option, which stay live.
void RunPaperCheck(CoreData& record, ChangeTracker& tracker, const FoldPaperCheck& check, bool holdsBefore = true) {
    // Handed on as a callable, not as a result, so that the condition can be asked again after a
    // step has changed the record. Fold and the option are read anew at each call, while
    // holdsBefore is a copy and keeps its value.
    const auto when = [&record, &check, holdsBefore] {
        return holdsBefore && Get<field::Fold>(record) == check.fold &&
               (!check.also.has_value() || check.also->Holds(record));
    };
    // Reached for every row, also those of other folds; it is `when` that tells the step whether
    // the row applies.
    ResolvePaperForFeature(record, tracker, check.feature, kStandardTargetPapers, check.switchOff, when);
}

void FitSheetToFold(CoreData& record, ChangeTracker& tracker) {
    for (const FoldPaperCheck& check : kStapledZFoldChecks) RunPaperCheck(record, tracker, check);
    // Sampled before the creased checks in the last loop, which may switch the crease off. Taken
    // after them, it would be true for a job that came in creased and would add the uncreased
    // check. Example: multi center with k1Piece gives false, so the next line has no work and the
    // k1Piece row makes the check.
    const bool uncreased = CreaseIs(record, crease::kOff);
    RunPaperCheck(record, tracker, kUncreasedMultiCenterCheck, uncreased);
    // The creased rows read the crease live: if the k1Piece row switches it off, the rows for two,
    // three and four pieces no longer match.
    for (const FoldPaperCheck& check : kOtherFoldChecks) RunPaperCheck(record, tracker, check);
}

// One check of the input tray's media against a media feature, while Fold
// holds `fold` and the further option holds its value; a refused media
// while the tray or its media is being set takes `fallback`.
struct FoldMediaCheck {
    std::uint8_t fold;
    // For the multi folds this names the crease, kOff included, because creased and uncreased
    // folding are judged by different media features.
    std::optional<OptionIs> also;
    MediaFeature feature;
    OptionSetting fallback;
};

// The fallback where no crease is left to give up: sheet folds, Z-folds and multi folds whose
// crease is off.
constexpr OptionSetting kFoldOff = SetTo<field::Fold>(fold::kNone);
// The fallback of creased multi folds, which gives up the crease and keeps the fold.
constexpr OptionSetting kCreaseOff = SetTo<field::Crease>(crease::kOff);

// The two kOff rows must stay below the creased rows. When a creased row falls back to kCreaseOff,
// the loop then reaches the kOff row of the same fold and judges the media again for plain
// folding. Example: multi letter with k2Pieces on a refused media becomes crease off, the rows for
// three and four pieces are passed over, and the last row checks kFoldMultiLetter, which may
// switch the fold off too.
constexpr FoldMediaCheck kFoldMediaChecks[] = {
    {fold::kZFold1, std::nullopt, media_feature::kFoldZ, kFoldOff},
    {fold::kZFold2, std::nullopt, media_feature::kFoldZ, kFoldOff},
    {fold::kCenterFold, std::nullopt, media_feature::kFoldCenter, kFoldOff},
    {fold::kLetterFold, std::nullopt, media_feature::kFoldLetter, kFoldOff},
    {fold::kZigZag, std::nullopt, media_feature::kFoldZigZag, kFoldOff},
    {fold::kDoubleParallel, std::nullopt, media_feature::kFoldDoubleParallel, kFoldOff},
    {fold::kGateFold, std::nullopt, media_feature::kFoldGate, kFoldOff},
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

void MakeTrayMediaFitFold(CoreData& record, ChangeTracker& tracker) {
    for (const FoldMediaCheck& check : kFoldMediaChecks) {
        // Tested on each turn against the record as it is then, so a fallback taken by one row
        // decides which later rows apply. Once Fold is none, the rest of the table is skipped, as
        // no row lists kNone.
        if (Get<field::Fold>(record) != check.fold || (check.also.has_value() && !check.also->Holds(record)))
            continue;
        // Unlike in the paper checks, the condition is settled before the call and is not passed
        // along.
        CheckTrayMediaForFeature(record, tracker, check.feature, check.fallback);
    }
}

// The crease side and output order that the folded job ends with.
constexpr FoldRule kLastFoldRules[] = {
    {kMultiLetter, &CreaseOff, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kFront}, values::CreaseSide::kBack},
    {kMultiCenter, &CreaseOnePiece, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kFront},
     values::CreaseSide::kBack},
    {kMultiLetter, &OutsideWithTwoPieces, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kFront},
     values::CreaseSide::kBack},
    {kMultiLetter, &InsideWithTwoPieces, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kBack},
     values::CreaseSide::kFront},
    {kMultiCenter, &OutsideWithNoCreaseOrOnePiece, kRuleTarget<field::FaceUp>,
     {values::FaceUp::kTrue}, values::FaceUp::kFalse},
    {kMultiLetter, &OutsideWithNoCreaseOrTwoPieces, kRuleTarget<field::FaceUp>,
     {values::FaceUp::kTrue}, values::FaceUp::kFalse},
    {kMultiLetter, &InsideWithNoCreaseOrTwoPieces, kRuleTarget<field::NTo1>,
     {values::NTo1::kFalse}, values::NTo1::kTrue},
    {{fold::kNone}, &CreaseOff, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kFront},
     values::CreaseSide::kBack},
    {kMultiCenter, nullptr, kRuleTarget<field::Crease>, {crease::k2Pieces}, crease::kOff},
    {kMultiLetter, nullptr, kRuleTarget<field::Crease>, {crease::k1Piece}, crease::kOff},
};

}  // namespace

// The value argument goes unread because the steps themselves may change Fold; each reads it from
// the record, so a fold dropped on the way is not treated as still set.
template <>
void Rules<field::Fold>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // What this settles for an unfolded job can still change below: with Fold none and the crease
    // off, the last table turns a front crease side to the back.
    EnforceCreaseSideRules(record, tracker);
    // Runs before the checks so that they see only the finishing the fold leaves, and no sheet is
    // sought for a staple or crease that goes anyway. The direction forced here also counts later:
    // a multi center fold set to inside becomes outside, which OutsideWithNoCreaseOrOnePiece reads
    // in the last table.
    for (const FoldRule& rule : kPlainFoldRules) ApplyFoldRule(record, tracker, rule);
    // Comes before the media step because it may switch the crease off, and the crease selects the
    // media feature: a multi center fold that loses its crease here is checked for
    // kFoldMultiCenter, not kFoldMultiCenterCreased.
    FitSheetToFold(record, tracker);
    MakeTrayMediaFitFold(record, tracker);
    // Has to follow the media step, which can still change Fold and Crease. If the fold was
    // switched off there, only the row for kNone can match; if a multi letter fold lost its
    // crease, the first row turns a front crease side to the back. Within the table, the two rows
    // that drop a crease stand last, so the rows above them judge the crease as the checks left
    // it.
    for (const FoldRule& rule : kLastFoldRules) ApplyFoldRule(record, tracker, rule);
}

}  // namespace settings
