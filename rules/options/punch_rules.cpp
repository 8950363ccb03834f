// The rules of hole punching. Punched sets go with no booklet layout, no
// fold of the whole sheet, no ring or perfect binding, no reverse or
// face-up output, no slitting, creasing or rotation; a stream punch also
// excludes staples and Z-folds. With a punch unit installed, the stacker,
// saddle and binder trays cannot take punched sets. Then the sheet and the
// selected tray's media are checked for the punch.
#include <initializer_list>

#include "rules/engine/own_value_rules.h"
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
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

using Punch = field::Punch;

// The values that count as punched. kNone is left out, so an unpunched job matches no value in the
// exclusion rules below. A further punch would need an entry both here and in kPunchFeatures: this
// list drives the exclusions, the table drives the sheet and media checks.
constexpr std::initializer_list<std::uint8_t> kPunches = {values::Punch::k2Holes, values::Punch::k3Holes,
                                                          values::Punch::k4Holes, values::Punch::kGBCStreampunch};

// The paper and media features of each punch, in the order of kPunches.
struct PunchFeatures {
    // Compared with the punch in the record to pick the row. No row carries kNone, so without a
    // punch neither the sheet check nor the media check applies.
    std::uint8_t punch;
    settings::PaperFeature paper;
    MediaFeature media;
};
constexpr PunchFeatures kPunchFeatures[] = {
    {values::Punch::k2Holes, paper_feature::kTwoHolePunch, media_feature::kPunch2Holes},
    {values::Punch::k3Holes, paper_feature::kThreeHolePunch, media_feature::kPunch3Holes},
    {values::Punch::k4Holes, paper_feature::kFourHolePunch, media_feature::kPunch4Holes},
    {values::Punch::kGBCStreampunch, paper_feature::kStreamPunch, media_feature::kPunchGBCStreampunch},
};

// The punch stays and the other option gives way: every rule here falls back to the kNone of its
// target. Staples and Z-folds are tested against the stream punch alone, the rest against all of
// kPunches.
void WithdrawExcludedLayoutAndFolds(CoreData& record, ChangeTracker& tracker) {
    GuardedRulePerOwnValue<Punch, field::Layout>(record, tracker, kPunches, {values::Layout::kBooklet},
                                                 values::Layout::kNone);
    // Adhesive layouts have a step of their own: with k2Holes and kAdhBinding the rule above finds
    // no kBooklet, and this one sets the layout to kNone.
    GuardedRulePerOwnValue<Punch, field::Layout>(record, tracker, kPunches, {values::Layout::kAdhBinding},
                                                 values::Layout::kNone);
    // Hole punches may be combined with staples, so the condition names one punch instead of
    // kPunches: k2Holes with k1Staple passes unchanged, kGBCStreampunch with k1Staple loses the
    // staple.
    GuardedRule<field::Staple>(record, tracker, Holds<Punch>(record, values::Punch::kGBCStreampunch),
                               {values::Staple::k2StaplesNormal, values::Staple::k2StaplesWide,
                                values::Staple::k2StaplesNarrow, values::Staple::k1Staple, values::Staple::k1StapleLeft,
                                values::Staple::k1StapleRight},
                               values::Staple::kNone);
    // The two Z-folds are missing from this set on purpose of the rule after it: k3Holes with
    // kZFold1 keeps its fold, while k3Holes with kCenterFold falls back to kNone.
    GuardedRulePerTargetValue<Punch, field::Fold>(
        record, tracker, kPunches,
        {values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag, values::Fold::kDoubleParallel,
         values::Fold::kGateFold, values::Fold::kMultiLetterFold, values::Fold::kMultiCenterFold},
        values::Fold::kNone);
    GuardedRule<field::Fold>(record, tracker, Holds<Punch>(record, values::Punch::kGBCStreampunch),
                             {values::Fold::kZFold1, values::Fold::kZFold2}, values::Fold::kNone);
}

void WithdrawExcludedOutputAndFinishing(CoreData& record, ChangeTracker& tracker) {
    GuardedRulePerOwnValue<Punch, field::RingBinding>(record, tracker, kPunches, {values::RingBinding::kTrue},
                                                      values::RingBinding::kFalse);
    GuardedRulePerOwnValue<Punch, field::NTo1>(record, tracker, kPunches, {values::NTo1::kTrue}, values::NTo1::kFalse);
    GuardedRulePerOwnValue<Punch, field::FaceUp>(record, tracker, kPunches, {values::FaceUp::kTrue},
                                                 values::FaceUp::kFalse);
    GuardedRulePerOwnValue<Punch, field::PerfectBindMode>(
        record, tracker, kPunches,
        {values::PerfectBindMode::kBlank, values::PerfectBindMode::k1In1Portrait,
         values::PerfectBindMode::k1In1Landscape, values::PerfectBindMode::k2In1, values::PerfectBindMode::k3In1},
        values::PerfectBindMode::kNone);
    // Without a punch unit the chosen bin is left as it is. The rule lists the three hole punches
    // instead of kPunches, so a stream punch does not move the output either. With the unit
    // installed, k2Holes and kStacker1Main end in kAuto.
    if (PunchUnitInstalled(tracker.Installed()))
        GuardedRulePerTargetValue<Punch, field::OutputBin>(
            record, tracker, {values::Punch::k2Holes, values::Punch::k3Holes, values::Punch::k4Holes},
            {values::OutputBin::kStackerAuto, values::OutputBin::kStacker1Main, values::OutputBin::kStacker1Sub,
             values::OutputBin::kStacker2Main, values::OutputBin::kStacker2Sub, values::OutputBin::kSaddleSub,
             values::OutputBin::kBinderSub},
            values::OutputBin::kAuto);
    // This covers a punch chosen while slitting is on; the rules of slitting cover the reverse
    // case by withdrawing the punch. A change to the exclusion has to be made on both sides.
    GuardedRulePerTargetValue<Punch, field::Slit>(record, tracker, kPunches,
                                                  {values::Slit::kAll, values::Slit::kFirstOnly}, values::Slit::kOff);
    GuardedRulePerOwnValue<Punch, field::Crease>(
        record, tracker, kPunches,
        {values::Crease::k1Piece, values::Crease::k2Pieces, values::Crease::k3Pieces, values::Crease::k4Pieces},
        values::Crease::kOff);
    GuardedRulePerOwnValue<Punch, field::Rotate180>(record, tracker, kPunches, {values::Rotate180::kTrue},
                                                    values::Rotate180::kFalse);
}

}  // namespace

// The exclusions come before the sheet and media checks, so those see the job after conflicting
// options have been withdrawn. The value argument is unnamed because the rules read the punch from
// the record, which also shows a change made by an earlier step.
template <>
void Rules<Punch>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    WithdrawExcludedLayoutAndFolds(record, tracker);
    WithdrawExcludedOutputAndFinishing(record, tracker);
    // The loop offers every row, but the condition lets through the one whose punch is in force.
    // For k4Holes that is the row with kFourHolePunch. PaperSwitchOff::None names no option to be
    // given up for the sheet.
    for (const PunchFeatures& features : kPunchFeatures)
        ResolvePaperForFeature(record, tracker, features.paper, kStandardTargetPapers, PaperSwitchOff::None,
                               Holds<Punch>(record, features.punch));
    // A second loop, so that the media check follows the sheet checks, which may have changed the
    // paper. The punch is read again for each row, and the action passed along turns the punch
    // off. Once it is kNone, no later row matches.
    for (const PunchFeatures& features : kPunchFeatures)
        if (settings::Get<Punch>(record) == features.punch)
            CheckTrayMediaForFeature(record, tracker, features.media, SetTo<Punch>(values::Punch::kNone));
}

}  // namespace rules
