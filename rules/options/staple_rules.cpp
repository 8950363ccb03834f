// The rules of stapling. A staple withdraws the booklet layouts, the folds
// of the whole sheet, reverse and face-up output, ring and perfect binding,
// slitting, creasing, rotation and the output trays that cannot take
// stapled sets; a corner staple follows the binding edge; then the sheet
// and the selected tray's media are checked for the staple.
#include <initializer_list>

#include "rules/engine/own_value_rules.h"
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace paper_feature = settings::paper_feature;
namespace values = settings::values;

namespace rules {

namespace {

using Staple = field::Staple;

// The orders in which the rules go through the staples.
constexpr std::initializer_list<std::uint8_t> kStaplesCornerFirst = {
    values::Staple::k1StapleLeft,    values::Staple::k1StapleRight,   values::Staple::k1Staple,
    values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal, values::Staple::k2StaplesWide};
// The four lists hold the same six staples and differ only in order. A new staple value has to be
// added to each of them, and kNone stays out, because the rules that go through these lists are
// meant for a sheet that is stapled.
constexpr std::initializer_list<std::uint8_t> kStaplesSingleFirst = {
    values::Staple::k1Staple,        values::Staple::k1StapleLeft,    values::Staple::k1StapleRight,
    values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal, values::Staple::k2StaplesWide};
// Used for the punch alone, which is tested against the two-staple positions before the single
// ones.
constexpr std::initializer_list<std::uint8_t> kStaplesTwoFirst = {
    values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal, values::Staple::k2StaplesWide,
    values::Staple::k1Staple,        values::Staple::k1StapleLeft,    values::Staple::k1StapleRight};
// The two-staple positions run from wide to narrow here, the reverse of the other lists. Only the
// second withdrawal of slitting and creasing uses this order.
constexpr std::initializer_list<std::uint8_t> kStaplesIndexOrder = {
    values::Staple::k1StapleLeft,  values::Staple::k1StapleRight,   values::Staple::k1Staple,
    values::Staple::k2StaplesWide, values::Staple::k2StaplesNormal, values::Staple::k2StaplesNarrow};

// kZFold1 and kZFold2 are absent on purpose: a Z-fold may stay with a staple and is dealt with in
// CheckPaperForStaples. Adding them here would withdraw the fold before the sheet is ever checked
// for it.
constexpr std::initializer_list<std::uint8_t> kFoldsExcludedByStaples = {
    values::Fold::kCenterFold,     values::Fold::kLetterFold, values::Fold::kZigZag,
    values::Fold::kDoubleParallel, values::Fold::kGateFold,   values::Fold::kMultiLetterFold,
    values::Fold::kMultiCenterFold};

// Each of these trays is replaced by kAuto, so kAuto itself must not be listed.
constexpr std::initializer_list<std::uint8_t> kOutputBinsExcludedByStaples = {
    values::OutputBin::kStackerAuto,  values::OutputBin::kStacker1Main,  values::OutputBin::kStacker2Main,
    values::OutputBin::kStacker3Main, values::OutputBin::kStacker1Sub,   values::OutputBin::kStacker2Sub,
    values::OutputBin::kStacker3Sub,  values::OutputBin::kMultiFoldMain, values::OutputBin::kMultiFoldSub,
    values::OutputBin::kSaddleSub,    values::OutputBin::kStaplerSub,    values::OutputBin::kBinderSub};

// The values that give way to kOff, shared by the first withdrawal of creasing and by the repeated
// one at the end.
constexpr std::initializer_list<std::uint8_t> kCreases = {values::Crease::k1Piece, values::Crease::k2Pieces,
                                                          values::Crease::k3Pieces, values::Crease::k4Pieces};

// Each layout has a call of its own, so all six staples are gone through for kBooklet before
// kAdhBinding is looked at. Both layouts fall back to kNone.
void WithdrawBookletLayouts(CoreData& record, ChangeTracker& tracker) {
    GuardedRulePerOwnValue<Staple, field::Layout>(record, tracker, kStaplesCornerFirst, {values::Layout::kBooklet},
                                                  values::Layout::kNone);
    GuardedRulePerOwnValue<Staple, field::Layout>(record, tracker, kStaplesCornerFirst, {values::Layout::kAdhBinding},
                                                  values::Layout::kNone);
}

// A corner staple binds at the top edge: the rules move the binding from
// the opposite side edge first and from the staple's own side edge later.
void CornerStapleBindsAtTheTop(CoreData& record, ChangeTracker& tracker, std::uint8_t fromForLeftStaple,
                               std::uint8_t fromForRightStaple) {
    // At most one of the two conditions can hold, since the record has one staple value. Only the
    // binding passed in is replaced: with k1StapleLeft and fromForLeftStaple set to kRight, a
    // right binding becomes kTop, while a left binding waits for the call that passes kLeft.
    GuardedRule<field::Binding>(record, tracker, Holds<Staple>(record, values::Staple::k1StapleLeft),
                                {fromForLeftStaple}, values::Binding::kTop);
    GuardedRule<field::Binding>(record, tracker, Holds<Staple>(record, values::Staple::k1StapleRight),
                                {fromForRightStaple}, values::Binding::kTop);
}

// A single staple moves a top binding to a side edge: the right one when the
// user changes a right corner staple into it, the left one otherwise.
void SingleStapleBindsAtASide(CoreData& record, ChangeTracker& tracker, std::uint8_t previousStaple) {
    // Only kTop is listed, so a binding already at a side stays. With a top binding, a change from
    // k1StapleRight to k1Staple gives kRight, and a change from k1StapleLeft or kNone gives kLeft.
    GuardedRule<field::Binding>(
        record, tracker, Holds<Staple>(record, values::Staple::k1Staple), {values::Binding::kTop},
        previousStaple == values::Staple::k1StapleRight ? values::Binding::kRight : values::Binding::kLeft);
}

void WithdrawExcludedFinishing(CoreData& record, ChangeTracker& tracker) {
    // Of the punches only kGBCStreampunch is listed here, so this rule leaves the other punches
    // with the staple.
    GuardedRulePerOwnValue<Staple, field::Punch>(record, tracker, kStaplesTwoFirst, {values::Punch::kGBCStreampunch},
                                                 values::Punch::kNone);
    GuardedRulePerTargetValue<Staple, field::Fold>(record, tracker, kStaplesSingleFirst, kFoldsExcludedByStaples,
                                                   values::Fold::kNone);
    GuardedRulePerOwnValue<Staple, field::NTo1>(record, tracker, kStaplesSingleFirst, {values::NTo1::kTrue},
                                                values::NTo1::kFalse);
    GuardedRulePerOwnValue<Staple, field::FaceUp>(record, tracker, kStaplesSingleFirst, {values::FaceUp::kTrue},
                                                  values::FaceUp::kFalse);
    GuardedRulePerOwnValue<Staple, field::RingBinding>(record, tracker, kStaplesSingleFirst,
                                                       {values::RingBinding::kTrue}, values::RingBinding::kFalse);
    // The tray goes back to kAuto rather than to a fixed tray that takes stapled sets.
    GuardedRulePerTargetValue<Staple, field::OutputBin>(record, tracker, kStaplesSingleFirst,
                                                        kOutputBinsExcludedByStaples, values::OutputBin::kAuto);
    GuardedRulePerTargetValue<Staple, field::PerfectBindMode>(
        record, tracker, kStaplesSingleFirst,
        {values::PerfectBindMode::k1In1Portrait, values::PerfectBindMode::k1In1Landscape,
         values::PerfectBindMode::k2In1, values::PerfectBindMode::k3In1, values::PerfectBindMode::kBlank},
        values::PerfectBindMode::kNone);
    GuardedRulePerTargetValue<Staple, field::Slit>(record, tracker, kStaplesSingleFirst,
                                                   {values::Slit::kAll, values::Slit::kFirstOnly}, values::Slit::kOff);
    GuardedRulePerOwnValue<Staple, field::Crease>(record, tracker, kStaplesSingleFirst, kCreases, values::Crease::kOff);
    GuardedRulePerOwnValue<Staple, field::Rotate180>(record, tracker, kStaplesSingleFirst, {values::Rotate180::kTrue},
                                                     values::Rotate180::kFalse);
}

// A Z-fold stays with staples, unless the sheet refuses the stapled Z-fold
// and giving the fold up would leave the sheet as it is.
void CheckPaperForStaples(CoreData& record, ChangeTracker& tracker) {
    // The three single staples share the feature kOneStaple, but each gets its own pass with its
    // own condition. PaperSwitchOff::None names no option to give up for the sheet, unlike the
    // Z-fold passes below.
    for (const std::uint8_t staple :
         {values::Staple::k1Staple, values::Staple::k1StapleLeft, values::Staple::k1StapleRight})
        ResolvePaperForFeature(record, tracker, paper_feature::kOneStaple, kStandardTargetPapers, PaperSwitchOff::None,
                               Holds<Staple>(record, staple));
    // Two staples are checked under a feature of their own, so the sheets allowed for them can
    // differ from those for one staple.
    for (const std::uint8_t staple :
         {values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal, values::Staple::k2StaplesWide})
        ResolvePaperForFeature(record, tracker, paper_feature::kTwoStaples, kStandardTargetPapers, PaperSwitchOff::None,
                               Holds<Staple>(record, staple));
    // Six staples and two Z-folds make twelve passes, and the record can match at most one pair at
    // a time. These passes come after the plain staple checks, so the sheet has already been
    // through those when the fold is weighed against it.
    for (const std::uint8_t staple : kStaplesSingleFirst)
        for (const std::uint8_t zFold : {values::Fold::kZFold1, values::Fold::kZFold2})
            ResolvePaperForFeature(record, tracker, paper_feature::kStapledZFolding, kStandardTargetPapers,
                                   PaperSwitchOff::Fold, [&record, staple, zFold] {
                                       // The record is captured by reference and read when the
                                       // condition is called, so a fold or staple changed by an
                                       // earlier pass is seen here. The loop values are captured
                                       // by copy.
                                       return Get<Staple>(record) == staple && Get<field::Fold>(record) == zFold;
                                   });
}

void CheckMediaForStaples(CoreData& record, ChangeTracker& tracker) {
    // The staple is read anew in each pass. Should the check set it to kNone, no later pass
    // matches, because kNone is not in the list; a record without a staple passes through with no
    // check at all.
    for (const std::uint8_t staple : kStaplesSingleFirst)
        if (Get<Staple>(record) == staple)
            CheckTrayMediaForFeature(record, tracker, media_feature::kStapleAny, SetTo<Staple>(values::Staple::kNone));
}

// The paper and media checks change other options, whose rules may bring
// slitting or creasing back: both are withdrawn once more.
void WithdrawSlitAndCreaseAgain(CoreData& record, ChangeTracker& tracker) {
    // The values withdrawn are the same as in WithdrawExcludedFinishing, so a value added there
    // for slitting must be added here too, or it could survive the second pass.
    GuardedRulePerTargetValue<Staple, field::Slit>(record, tracker, kStaplesIndexOrder,
                                                   {values::Slit::kAll, values::Slit::kFirstOnly}, values::Slit::kOff);
    GuardedRulePerTargetValue<Staple, field::Crease>(record, tracker, kStaplesIndexOrder, kCreases,
                                                     values::Crease::kOff);
}

}  // namespace

// The rules take the new staple from the record; value serves only to find the previous one. The
// order of the steps matters: options that staples exclude are withdrawn before the sheet and
// media are checked, and slitting and creasing are withdrawn again after the checks. The rule for
// divided output is the only one here whose condition is kNone.
template <>
void Rules<Staple>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    // Fetched before any rule runs, since the choice of side for a single staple depends on the
    // staple that was set before this change.
    const std::uint8_t previousStaple = tracker.RootStartValue<Staple>(value);
    WithdrawBookletLayouts(record, tracker);
    // First pass, for the opposite edge: a left staple with a right binding, or a right staple
    // with a left binding, goes to the top.
    CornerStapleBindsAtTheTop(record, tracker, values::Binding::kRight, values::Binding::kLeft);
    SingleStapleBindsAtASide(record, tracker, previousStaple);
    // Divided output is stapled.
    GuardedRule<field::DivideOutput>(record, tracker, Holds<Staple>(record, values::Staple::kNone),
                                     {values::DivideOutput::kTrue}, values::DivideOutput::kFalse);
    // Second pass with the edges swapped, for the staple's own side: a left staple with a left
    // binding was passed over above and goes to the top here. The single-staple rule in between
    // cannot undo this, as it acts on k1Staple only.
    CornerStapleBindsAtTheTop(record, tracker, values::Binding::kLeft, values::Binding::kRight);
    WithdrawExcludedFinishing(record, tracker);
    CheckPaperForStaples(record, tracker);
    CheckMediaForStaples(record, tracker);
    WithdrawSlitAndCreaseAgain(record, tracker);
}

}  // namespace rules
