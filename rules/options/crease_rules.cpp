// The rules of creasing. Creasing excludes stapling, punching, most folds,
// square folding, ring binding, rotation, the post-inserter trays, perfect
// binding and the stacker bins, and needs a sheet and a tray media that
// creasing allows; the crease side must suit the fold and the output order;
// the crease positions stay in ascending order at least 1 mm apart.
#include <algorithm>
#include <cstdint>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/options/crease_side_rules.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/units/unit_conditions.h"
#include "settings/paper/paper_units.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::kRecordUnitsPerMillimetre;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace crease = values::Crease;
namespace side = values::CreaseSide;
namespace fold = values::Fold;
namespace direction = values::FoldDirection;
namespace staple = values::Staple;
namespace punch = values::Punch;
namespace cover = values::PIFrontCoverTray;
namespace mode = values::PerfectBindMode;
namespace bin = values::OutputBin;

// The least distance between two neighbouring crease positions, and the
// range of each position.
constexpr std::uint32_t kCreaseGap = 1 * kRecordUnitsPerMillimetre;
// All four positions share this upper limit, so room runs out at the top of the range. With one
// position at 290 mm the next one up has no place left, and PushAbove then lowers the number of
// creases instead.
constexpr std::uint32_t kCreasePositionMax = 290 * kRecordUnitsPerMillimetre;
// The four minimums rise in steps of exactly one gap, 7, 8, 9 and 10 mm. A position at its minimum
// therefore still leaves room for the one below: position 2 at 8 mm pulls position 1 to 7 mm,
// which is its own minimum. Changing one minimum or the gap alone breaks this.
constexpr std::uint32_t kPosition1Min = 7 * kRecordUnitsPerMillimetre;
constexpr std::uint32_t kPosition2Min = 8 * kRecordUnitsPerMillimetre;
constexpr std::uint32_t kPosition3Min = 9 * kRecordUnitsPerMillimetre;
constexpr std::uint32_t kPosition4Min = 10 * kRecordUnitsPerMillimetre;

// The numbers of creases are listed one by one, so a Crease value outside the list counts as not
// creasing in the rows and in CreaseOn.
constexpr ValueSet kCreaseOn{crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces};
constexpr ValueSet kPITrays{cover::kPITray1, cover::kPITray2};
// Shared by the first row of kCreasingExcludes and by kStaplingOnceMore, so that both clear the
// same staple values.
constexpr ValueSet kAnyStaple = ValueSet::AllBut(staple::kNone, staple::kCount);

// Reads the record at every call. The steps of the Crease rules can turn creasing off on the way,
// so the answer must be asked for again rather than kept in a variable.
bool CreaseOn(const CoreData& record) { return kCreaseOn.Has(Get<field::Crease>(record)); }

// In these rows creasing wins and the other option falls back to its neutral value. The multi
// center and multi letter folds are missing from the Fold row on purpose: whether they go with
// creasing depends on the number of creases, which kCreasesWithFoldsAndPunching decides. The two
// post-inserter rows also depend on the unit being installed.
constexpr RuleRow kCreasingExcludes[] = {
    {.when = kCreaseOn, .target = kRuleTarget<field::Staple>, .fires = kAnyStaple, .value = staple::kNone},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::Punch>,
     .fires = ValueSet::AllBut(punch::kNone, punch::kCount),
     .value = punch::kNone},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kCenterFold, fold::kZFold1, fold::kZFold2, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
               fold::kGateFold},
     .value = fold::kNone},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::SquareFold>,
     .fires = {values::SquareFold::kTrue},
     .value = values::SquareFold::kFalse},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::RingBinding>,
     .fires = {values::RingBinding::kTrue},
     .value = values::RingBinding::kFalse},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::Rotate180>,
     .fires = {values::Rotate180::kTrue},
     .value = values::Rotate180::kFalse},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kPITrays,
     .value = cover::kNone,
     .units = &PostInserterInstalled},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kPITrays,
     .value = cover::kNone,
     .units = &PostInserterInstalled},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::PerfectBindMode>,
     .fires = ValueSet::AllBut(mode::kNone, mode::kCount),
     .value = mode::kNone},
    {.when = kCreaseOn,
     .target = kRuleTarget<field::OutputBin>,
     .fires = {bin::kStackerAuto, bin::kStacker1Main, bin::kStacker2Main, bin::kStacker3Main, bin::kStacker1Sub,
               bin::kStacker2Sub, bin::kStacker3Sub},
     .value = bin::kAuto},
};

// How the number of creases goes with the multi-sheet folds, the crease
// side and the output order, and which punching each number excludes. Each
// pair of a crease number and a value of the other option is a row of its
// own, in the order given.
constexpr RuleRow kCreasesWithFoldsAndPunching[] = {
    {.when = {crease::k1Piece},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiLetterFold},
     .value = fold::kNone},
    {.when = {crease::k2Pieces},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiCenterFold},
     .value = fold::kNone},
    {.when = {crease::k3Pieces},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiCenterFold},
     .value = fold::kNone},
    {.when = {crease::k3Pieces},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiLetterFold},
     .value = fold::kNone},
    {.when = {crease::k4Pieces},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiCenterFold},
     .value = fold::kNone},
    {.when = {crease::k4Pieces},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiLetterFold},
     .value = fold::kNone},

    {.when = {crease::kOff},
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {side::kFront},
     .value = side::kBack,
     .also = Is<field::Fold>(fold::kMultiLetterFold)},
    {.when = {crease::k1Piece},
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {side::kFront},
     .value = side::kBack,
     .also = Is<field::Fold>(fold::kMultiCenterFold)},
    {.when = {crease::k2Pieces},
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {side::kFront},
     .value = side::kBack,
     .also = Is<field::Fold>(fold::kMultiLetterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kOutside)},
    {.when = {crease::k2Pieces},
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {side::kBack},
     .value = side::kFront,
     .also = Is<field::Fold>(fold::kMultiLetterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kInside)},

    {.when = {crease::kOff},
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse,
     .also = Is<field::Fold>(fold::kMultiCenterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kOutside)},
    {.when = {crease::k1Piece},
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse,
     .also = Is<field::Fold>(fold::kMultiCenterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kOutside)},
    {.when = {crease::kOff},
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse,
     .also = Is<field::Fold>(fold::kMultiLetterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kOutside)},
    {.when = {crease::k2Pieces},
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse,
     .also = Is<field::Fold>(fold::kMultiLetterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kOutside)},

    {.when = {crease::kOff, crease::k2Pieces},
     .target = kRuleTarget<field::NTo1>,
     .fires = {values::NTo1::kFalse},
     .value = values::NTo1::kTrue,
     .also = Is<field::Fold>(fold::kMultiLetterFold),
     .alsoSecond = Is<field::FoldDirection>(direction::kInside)},

    {.when = {crease::kOff},
     .target = kRuleTarget<field::CreaseSide>,
     .fires = {side::kFront},
     .value = side::kBack,
     .also = Is<field::Fold>(fold::kNone)},
};

// Each number of creases excludes one punching; tested twice in succession.
constexpr RuleRow kPunchingPerCreaseNumber[] = {
    {.when = {crease::k1Piece}, .target = kRuleTarget<field::Punch>, .fires = {punch::k2Holes}, .value = punch::kNone},
    {.when = {crease::k2Pieces}, .target = kRuleTarget<field::Punch>, .fires = {punch::k3Holes}, .value = punch::kNone},
    {.when = {crease::k3Pieces}, .target = kRuleTarget<field::Punch>, .fires = {punch::k4Holes}, .value = punch::kNone},
    {.when = {crease::k4Pieces},
     .target = kRuleTarget<field::Punch>,
     .fires = {punch::kGBCStreampunch},
     .value = punch::kNone},
};

// Repeats the stapling row of kCreasingExcludes. It runs after the paper, media and fold steps, so
// a staple value that came back during those steps is cleared as well.
constexpr RuleRow kStaplingOnceMore[] = {
    {.when = kCreaseOn, .target = kRuleTarget<field::Staple>, .fires = kAnyStaple, .value = staple::kNone},
};

// Each check passes along the setting that gives its feature up, and each condition reads the
// record afresh because the check before it may have changed Fold or Crease. A multi letter fold
// is tested as one of two features, depending on whether the job is also creased.
void CheckMediaForCreasing(CoreData& record, ChangeTracker& tracker) {
    constexpr OptionSetting kFoldOff = SetTo<field::Fold>(fold::kNone);
    // Compares with kOff directly instead of negating CreaseOn, so a Crease value that is neither
    // off nor one of the four numbers gets no media check here.
    if (Get<field::Crease>(record) == crease::kOff && Get<field::Fold>(record) == fold::kMultiLetterFold)
        CheckTrayMediaForFeature(record, tracker, media_feature::kFoldMultiLetter, kFoldOff);
    // Here the crease is what gets given up, and the fold stays as it is.
    if (CreaseOn(record))
        CheckTrayMediaForFeature(record, tracker, media_feature::kCreaseOn, SetTo<field::Crease>(crease::kOff));
    // Creasing is asked for again because the check above may just have turned it off. If it is
    // still on, the fold is the one to go and the creases stay.
    if (CreaseOn(record) && Get<field::Fold>(record) == fold::kMultiLetterFold)
        CheckTrayMediaForFeature(record, tracker, media_feature::kFoldMultiLetterCreased, kFoldOff);
}

// One gap below `position`, within `lo` and the highest position; a position
// less than the gap gives `lo`.
std::uint32_t OneGapBelow(std::uint32_t position, std::uint32_t lo) {
    // The positions are unsigned. Without this test the subtraction would wrap round to a huge
    // number, and the clamp would turn that into the highest position instead of the lowest.
    if (position < kCreaseGap) return lo;
    // With a lower limit of 7 mm, a position of 50 mm gives 49 mm and one of 8 mm gives 7 mm. The
    // upper bound only matters for a position beyond the range: 300 mm gives 290 mm.
    return std::clamp(position - kCreaseGap, lo, kCreasePositionMax);
}

// The order is tested first so that the unsigned subtraction never runs with the larger number on
// the right. Exactly one gap is enough: 50 and 51 mm pass, while 50 and 50 mm, or 51 and 50 mm, do
// not.
bool TooClose(std::uint32_t lower, std::uint32_t upper) { return lower >= upper || upper - lower < kCreaseGap; }

// Pulls position `Lower` down to one gap below `Upper`, for the number of
// creases that uses it.
template <class Lower, class Upper>
void KeepBelow(CoreData& record, ChangeTracker& tracker, bool used, std::uint32_t lo) {
    // Only the lower position moves, the upper one is taken as given. A lower position that is
    // itself being set at the moment is left alone, so that the change under way is not
    // overwritten from here.
    if (used && !tracker.IsInProgress<Lower>() && TooClose(Get<Lower>(record), Get<Upper>(record)))
        CallSetter<Lower>(record, OneGapBelow(Get<Upper>(record), lo), tracker);
}

// The positions as the number of creases passed in uses them, whatever
// Crease holds by now.
void OrderPositions(CoreData& record, ChangeTracker& tracker, std::uint8_t creases) {
    using field::CreasePosition1Value, field::CreasePosition2Value, field::CreasePosition3Value,
        field::CreasePosition4Value;
    // The pairs run from the top down because each step measures against the position the step
    // before may have lowered. With four creases all at 50 mm, position 3 goes to 49, position 2
    // to 48 and position 1 to 47 mm. From the bottom up, position 1 would go to 49 mm first and
    // then collide with position 2 once that was lowered.
    KeepBelow<CreasePosition3Value, CreasePosition4Value>(record, tracker, creases == crease::k4Pieces, kPosition3Min);
    // With three creases position 3 is the highest in use, so position 4 has no say, whatever
    // value it holds.
    KeepBelow<CreasePosition2Value, CreasePosition3Value>(
        record, tracker, creases == crease::k3Pieces || creases == crease::k4Pieces, kPosition2Min);
    // A single crease uses none of the three pairs, and its position is not touched here.
    KeepBelow<CreasePosition1Value, CreasePosition2Value>(
        record, tracker, creases == crease::k2Pieces || creases == crease::k3Pieces || creases == crease::k4Pieces,
        kPosition1Min);
}

// Position `Upper` is pushed to one gap above `value`; where its range
// leaves no room, the number of creases drops so that it is no longer used.
template <class Upper>
void PushAbove(CoreData& record, std::uint32_t value, ChangeTracker& tracker, std::uint32_t lo, ValueSet usedBy,
               std::uint8_t fewer) {
    // The caller passes the position just set as `value`. If the upper neighbour is being set
    // itself, neither it nor the number of creases is changed.
    if (tracker.IsInProgress<Upper>()) return;
    const std::uint32_t upper = Get<Upper>(record);
    // The comparison comes before the subtraction, as in TooClose, to keep the unsigned difference
    // from wrapping.
    if (upper > value && upper - value >= kCreaseGap) return;
    // The sum is formed in 64 bits. In 32 bits a very large value would wrap to a small one, and
    // the clamp would then take it for a position near the lower limit.
    const std::uint64_t raised = static_cast<std::uint64_t>(value) + kCreaseGap;
    // The clamped result is at most kCreasePositionMax, so narrowing it back to 32 bits loses
    // nothing.
    const auto pushed = static_cast<std::uint32_t>(std::clamp<std::uint64_t>(raised, lo, kCreasePositionMax));
    // The clamp may have eaten up the gap, so it is measured again. A value of 289 mm gives 290 mm
    // and passes. A value of 290 mm also gives 290 mm and fails, and so does 289.5 mm, which
    // leaves only half a millimetre.
    if (pushed > value && pushed - value >= kCreaseGap) {
        // The neighbour is pushed even when the present number of creases does not use it, since
        // `usedBy` matters only for the fallback below. Unused positions are thus kept in order
        // too.
        CallSetter<Upper>(record, pushed, tracker);
        return;
    }
    // The number only drops if it counts on the position that found no room. With three creases
    // and position 1 at 290 mm, position 2 cannot follow, so one crease is left. A Crease change
    // already under way is not interfered with.
    if (!tracker.IsInProgress<field::Crease>() && usedBy.Has(Get<field::Crease>(record)))
        SetCrease(record, fewer, tracker);
}

// Position `Lower` is pulled to one gap below `value`, clamped to its range.
template <class Lower>
void PullBelow(CoreData& record, std::uint32_t value, ChangeTracker& tracker, std::uint32_t lo) {
    // There is no test of the number of creases, unlike in KeepBelow, and no fallback, unlike in
    // PushAbove. A value inside its own range always leaves room below, because the minimums are
    // one gap apart.
    if (!tracker.IsInProgress<Lower>() && TooClose(Get<Lower>(record), value))
        CallSetter<Lower>(record, OneGapBelow(value, lo), tracker);
}

}  // namespace

// The order of the steps matters: exclusions come first, then paper and tray media, which may give
// up the crease or the fold, and only then the rows that compare the number of creases with the
// fold. All steps but the last work from the record, while `value` serves the ordering of the
// positions alone.
template <>
void Rules<field::Crease>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    // Acts on unfolded jobs only. For folded ones the crease side is settled further down, by the
    // rows of kCreasesWithFoldsAndPunching.
    EnforceCreaseSideRules(record, tracker);
    ApplyRuleRows(record, tracker, kRuleTarget<field::Crease>, kCreasingExcludes);
    // Creasing is passed as a question and not as a fixed answer, so the paper step can see
    // whether the crease is still on at the moment it asks.
    ResolvePaperForFeature(record, tracker, settings::paper_feature::kCreasing, kStandardTargetPapers,
                           PaperSwitchOff::None, [&] { return CreaseOn(record); });
    CheckMediaForCreasing(record, tracker);
    // Placed after the media check so that the rows meet the number of creases and the fold which
    // that check has left in the record.
    ApplyRuleRows(record, tracker, kRuleTarget<field::Crease>, kCreasesWithFoldsAndPunching);
    ApplyRuleRows(record, tracker, kRuleTarget<field::Crease>, kPunchingPerCreaseNumber);
    ApplyRuleRows(record, tracker, kRuleTarget<field::Crease>, kPunchingPerCreaseNumber);
    ApplyRuleRows(record, tracker, kRuleTarget<field::Crease>, kStaplingOnceMore);
    // The positions are put in order for the number that was asked for, even if one of the steps
    // above has turned creasing off again.
    OrderPositions(record, tracker, value);
}

// Two creases with a multi letter fold: Back goes with Outside, Front with
// Inside. Front without any fold needs creasing on; Front takes no trimming.
template <>
void Rules<field::CreaseSide>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Covers the unfolded jobs. Most of the guarded rules below concern a multi-sheet fold, with
    // which this call does nothing.
    EnforceCreaseSideRules(record, tracker);
    // Builds a condition for GuardedRule. The inner lambda copies the three values because they
    // are parameters of the outer one and gone once it returns. The record is held by reference,
    // so the condition sees its state when it is evaluated.
    const auto is = [&](std::uint8_t sideValue, std::uint8_t creases, std::uint8_t foldValue) {
        return [&record, sideValue, creases, foldValue] {
            return Get<field::CreaseSide>(record) == sideValue && Get<field::Crease>(record) == creases &&
                   Get<field::Fold>(record) == foldValue;
        };
    };
    // The same conflict is solved the other way round in kCreasesWithFoldsAndPunching, where the
    // side turns to Back. Here the side is the option just chosen, so the fold gives way.
    GuardedRule<field::Fold>(record, tracker, is(side::kFront, crease::k1Piece, fold::kMultiCenterFold),
                             {fold::kMultiCenterFold}, fold::kNone);
    // In this rule and the next the direction follows the side, whereas the Crease rows make the
    // side follow the direction. The option just changed keeps its value in both cases.
    GuardedRule<field::FoldDirection>(record, tracker, is(side::kBack, crease::k2Pieces, fold::kMultiLetterFold),
                                      {direction::kInside}, direction::kOutside);
    GuardedRule<field::FoldDirection>(record, tracker, is(side::kFront, crease::k2Pieces, fold::kMultiLetterFold),
                                      {direction::kOutside}, direction::kInside);
    // EnforceCreaseSideRules skips exactly this combination, Front with the crease off and no
    // fold. It is settled here by switching one crease on.
    GuardedRule<field::Crease>(record, tracker, is(side::kFront, crease::kOff, fold::kNone), {crease::kOff},
                               crease::k1Piece);
    GuardedRule<field::Fold>(record, tracker, is(side::kFront, crease::kOff, fold::kMultiLetterFold),
                             {fold::kMultiLetterFold}, fold::kNone);
    // Unlike the rules above, this one looks at the side alone, whatever the number of creases and
    // the fold.
    GuardedRule<field::Trim>(
        record, tracker, [&] { return Get<field::CreaseSide>(record) == side::kFront; }, {values::Trim::kTrue},
        values::Trim::kFalse);
}

// Position 1 has no lower neighbour, so it can only push upwards. If position 2 finds no room, one
// crease remains, whichever higher number was set.
template <>
void Rules<field::CreasePosition1Value>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    PushAbove<field::CreasePosition2Value>(record, value, tracker, kPosition2Min,
                                           {crease::k2Pieces, crease::k3Pieces, crease::k4Pieces}, crease::k1Piece);
}

// Both neighbours adapt to the new value. At 50 mm, a position 3 of 50 mm moves to 51 and a
// position 1 of 50 mm to 49 mm. At 290 mm position 3 has no room, and three or four creases become
// two.
template <>
void Rules<field::CreasePosition2Value>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    PushAbove<field::CreasePosition3Value>(record, value, tracker, kPosition3Min, {crease::k3Pieces, crease::k4Pieces},
                                           crease::k2Pieces);
    PullBelow<field::CreasePosition1Value>(record, value, tracker, kPosition1Min);
}

// Only four creases use position 4, so that is the one number that can drop here, to three.
template <>
void Rules<field::CreasePosition3Value>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    PushAbove<field::CreasePosition4Value>(record, value, tracker, kPosition4Min, {crease::k4Pieces}, crease::k3Pieces);
    PullBelow<field::CreasePosition2Value>(record, value, tracker, kPosition2Min);
}

// The highest position has nothing above it and so never lowers the number of creases. At its
// minimum of 10 mm it still leaves position 3 its own minimum of 9 mm.
template <>
void Rules<field::CreasePosition4Value>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    PullBelow<field::CreasePosition3Value>(record, value, tracker, kPosition3Min);
}

// The perfect binder's creaser works on a bound book with a cover from a
// paper tray, and takes no Z-fold.
template <>
void Rules<field::PerfectBindCrease>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    namespace tray = values::PerfectBindTray;
    namespace bindCrease = values::PerfectBindCrease;
    // Only the listed values count as creasing, so any other PerfectBindCrease value leaves the
    // mode, the tray and the fold alone.
    constexpr ValueSet kCreased{bindCrease::kSpine, bindCrease::kGutter, bindCrease::kBoth};
    const auto on = [&] { return kCreased.Has(Get<field::PerfectBindCrease>(record)); };
    // Both conditions are evaluated against the record when the rule asks. The post-inserter trays
    // are only replaced if that unit is installed.
    const auto onWithPostInserter = [&] { return on() && PostInserterInstalled(tracker.Installed()); };
    // A crease without perfect binding turns the binding on instead of dropping the crease. Modes
    // other than kNone are kept.
    GuardedRule<field::PerfectBindMode>(record, tracker, on, {mode::kNone}, mode::kBlank);
    // Only kPBTray is replaced here. The post-inserter trays need the rule of their own below,
    // because of the extra condition on the unit.
    GuardedRule<field::PerfectBindTray>(record, tracker, on, {tray::kPBTray}, tray::kTray1);
    GuardedRule<field::PerfectBindTray>(record, tracker, onWithPostInserter, {tray::kPITray1, tray::kPITray2},
                                        tray::kTray1);
    GuardedRule<field::Fold>(record, tracker, on, {fold::kZFold1, fold::kZFold2}, fold::kNone);
}

}  // namespace rules
