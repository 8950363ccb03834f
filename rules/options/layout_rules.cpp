// The rules of the options that lay the pages out on the sheet: the layout,
// the N-up count, the orientation and the binding edge. A booklet or an
// adhesive binding needs single pages on both sides, no staples, punching,
// ring or perfect binding, and a binding edge that suits the orientation; the
// repeat layouts that turn pages need a fixed orientation; the binding edge
// moves a single corner staple. Each of them changes the sheet, so each
// re-checks the paper.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/paper_enforcement.h"
#include "settings/paper/binding_suggestion.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

constexpr ValueSet kBoundLayouts{values::Layout::kAdhBinding, values::Layout::kBooklet};
constexpr ValueSet kTwoInOneLayouts{values::Layout::k2in1, values::Layout::k2in1Reverse};
constexpr ValueSet kRepeatLayouts{values::Layout::k2Repeat, values::Layout::k2RepeatReverseLeft,
                                  values::Layout::k2RepeatReverseRight, values::Layout::k2RepeatReverseTop,
                                  values::Layout::k2RepeatReverseBottom};
constexpr ValueSet kLandscapeRepeatLayouts{values::Layout::k2RepeatReverseTop, values::Layout::k2RepeatReverseBottom};
constexpr ValueSet kPortraitRepeatLayouts{values::Layout::k2RepeatReverseLeft, values::Layout::k2RepeatReverseRight};

auto LayoutIn(const CoreData& record, ValueSet layouts) {
    return [&record, layouts] { return layouts.Has(Get<field::Layout>(record)); };
}

// A booklet or adhesive binding is bound on a long edge of the printed
// sheet: a top edge in portrait, a side edge in landscape.
bool BindingEdgeAgainstOrientation(const CoreData& record) {
    const bool top = Get<field::Binding>(record) == values::Binding::kTop;
    return Get<field::Orientation>(record) == values::Orientation::kPort ? top : !top;
}

void SetAlternativeBinding(CoreData& record, ChangeTracker& tracker) {
    const std::int32_t binding = settings::AlternateBinding(Get<field::Binding>(record), Get<field::Staple>(record),
                                                            Get<field::NUpCount>(record));
    SetBinding(record, static_cast<std::uint8_t>(binding), tracker);
}

void TurnBindingToOrientation(CoreData& record, ChangeTracker& tracker) {
    if (kBoundLayouts.Has(Get<field::Layout>(record)) && BindingEdgeAgainstOrientation(record) &&
        !tracker.IsInProgress<field::Binding>())
        SetAlternativeBinding(record, tracker);
}

// Gutter and creep are forced to 0 also while they are being set.
template <class Condition>
void ForceCreepOff(CoreData& record, ChangeTracker& tracker, Condition&& when) {
    if (when()) ForcingRule<field::Creep>(record, tracker, 0);
}

template <class Condition>
void WithdrawBlankInsertion(CoreData& record, ChangeTracker& tracker, Condition&& when) {
    GuardedRule<field::BookletBlankInsertion>(record, tracker, when, {values::BookletBlankInsertion::kTrue},
                                              values::BookletBlankInsertion::kFalse);
}

template <class Condition>
void SingleUp(CoreData& record, ChangeTracker& tracker, Condition&& when) {
    GuardedRuleFromOther<field::NUpCount>(record, tracker, when, values::NUpCount::k1);
}

template <class Condition>
void WithdrawChapterMode(CoreData& record, ChangeTracker& tracker, Condition&& when) {
    GuardedRule<field::ChapterMode>(record, tracker, when, {values::ChapterMode::kTrue}, values::ChapterMode::kFalse);
}

// What a booklet and an adhesive binding have in common besides the N-up
// count and the chapters, whose place differs between the two.
template <class Condition>
void PrintBoundBookBothSidesUnfinished(CoreData& record, ChangeTracker& tracker, Condition&& when) {
    GuardedRule<field::Duplex>(record, tracker, when, {values::Duplex::kFalse}, values::Duplex::kTrue);
    GuardedRuleFromOther<field::Staple>(record, tracker, when, values::Staple::kNone);
    GuardedRuleFromOther<field::Punch>(record, tracker, when, values::Punch::kNone);
    GuardedRule<field::RingBinding>(record, tracker, when, {values::RingBinding::kTrue}, values::RingBinding::kFalse);
}

void NoLayoutRules(CoreData& record, ChangeTracker& tracker) {
    const auto none = LayoutIn(record, {values::Layout::kNone});
    if (none()) ForcingRule<field::Gutter>(record, tracker, 0);
    ForceCreepOff(record, tracker, none);
    WithdrawBlankInsertion(record, tracker, none);
}

void BookletRules(CoreData& record, ChangeTracker& tracker) {
    const auto booklet = LayoutIn(record, {values::Layout::kBooklet});
    SingleUp(record, tracker, booklet);
    WithdrawChapterMode(record, tracker, booklet);
    PrintBoundBookBothSidesUnfinished(record, tracker, booklet);
    GuardedRule<field::DivideOutput>(record, tracker, booklet, {values::DivideOutput::kTrue},
                                     values::DivideOutput::kFalse);
}

void AdhesiveBindingRules(CoreData& record, ChangeTracker& tracker) {
    const auto adhesive = LayoutIn(record, {values::Layout::kAdhBinding});
    ForceCreepOff(record, tracker, adhesive);
    WithdrawBlankInsertion(record, tracker, adhesive);
    PrintBoundBookBothSidesUnfinished(record, tracker, adhesive);
    SingleUp(record, tracker, adhesive);
    WithdrawChapterMode(record, tracker, adhesive);
}

void TwoInOneRules(CoreData& record, ChangeTracker& tracker) {
    const auto twoInOne = LayoutIn(record, kTwoInOneLayouts);
    ForceCreepOff(record, tracker, twoInOne);
    WithdrawBlankInsertion(record, tracker, twoInOne);
    SingleUp(record, tracker, twoInOne);
    WithdrawChapterMode(record, tracker, twoInOne);
}

void RepeatRules(CoreData& record, ChangeTracker& tracker) {
    const auto repeat = LayoutIn(record, kRepeatLayouts);
    ForceCreepOff(record, tracker, repeat);
    WithdrawBlankInsertion(record, tracker, repeat);
    SingleUp(record, tracker, repeat);
    GuardedRule<field::Orientation>(record, tracker, LayoutIn(record, kLandscapeRepeatLayouts),
                                    {values::Orientation::kPort}, values::Orientation::kLand);
    GuardedRule<field::Orientation>(record, tracker, LayoutIn(record, kPortraitRepeatLayouts),
                                    {values::Orientation::kLand}, values::Orientation::kPort);
}

}  // namespace

template <>
void Rules<field::Layout>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    NoLayoutRules(record, tracker);
    BookletRules(record, tracker);
    AdhesiveBindingRules(record, tracker);
    TwoInOneRules(record, tracker);
    RepeatRules(record, tracker);
    GuardedRuleFromOther<field::PerfectBindMode>(
        record, tracker, [&] { return Get<field::Layout>(record) != values::Layout::kNone; },
        values::PerfectBindMode::kNone);
    EnforcePaperRules(record, tracker);
    TurnBindingToOrientation(record, tracker);
}

template <>
void Rules<field::NUpCount>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    GuardedRuleFromOther<field::Layout>(
        record, tracker, [&] { return Get<field::NUpCount>(record) != values::NUpCount::k1; }, values::Layout::kNone);
    EnforcePaperRules(record, tracker);
}

template <>
void Rules<field::Orientation>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto portrait = [&] { return Get<field::Orientation>(record) == values::Orientation::kPort; };
    const auto landscape = [&] { return Get<field::Orientation>(record) == values::Orientation::kLand; };
    GuardedRule<field::Layout>(record, tracker, portrait, {values::Layout::k2RepeatReverseTop},
                               values::Layout::k2RepeatReverseLeft);
    GuardedRule<field::Layout>(record, tracker, portrait, {values::Layout::k2RepeatReverseBottom},
                               values::Layout::k2RepeatReverseRight);
    GuardedRule<field::Layout>(record, tracker, landscape, {values::Layout::k2RepeatReverseLeft},
                               values::Layout::k2RepeatReverseTop);
    GuardedRule<field::Layout>(record, tracker, landscape, {values::Layout::k2RepeatReverseRight},
                               values::Layout::k2RepeatReverseBottom);
    TurnBindingToOrientation(record, tracker);
    EnforcePaperRules(record, tracker);
}

namespace {

// A single corner staple sits on the binding side: on a side edge it is
// the plain single staple, on the top edge the corner of the side the
// binding came from.
void MoveCornerStapleToBinding(CoreData& record, ChangeTracker& tracker, std::uint8_t referenceBinding) {
    using values::Binding::kLeft, values::Binding::kRight, values::Binding::kTop;
    using values::Staple::k1Staple, values::Staple::k1StapleLeft, values::Staple::k1StapleRight;
    GuardedRule<field::Staple>(record, tracker, Holds<field::Binding>(record, kLeft), {k1StapleLeft}, k1Staple);
    GuardedRule<field::Staple>(record, tracker, Holds<field::Binding>(record, kRight), {k1StapleRight}, k1Staple);
    GuardedRule<field::Staple>(record, tracker, Holds<field::Binding>(record, kRight), {k1StapleLeft}, k1Staple);
    GuardedRule<field::Staple>(record, tracker, Holds<field::Binding>(record, kLeft), {k1StapleRight}, k1Staple);
    GuardedRule<field::Staple>(record, tracker, Holds<field::Binding>(record, kTop), {k1Staple},
                               referenceBinding == kRight ? k1StapleRight : k1StapleLeft);
}

// While the staple's own setter runs further up, its value is still moved
// with the binding edge: the guard would keep the staple on the wrong side.
void MoveStapleInProgressToBinding(CoreData& record, ChangeTracker& tracker, std::uint8_t referenceBinding) {
    using values::Staple::k1Staple, values::Staple::k1StapleLeft, values::Staple::k1StapleRight;
    const auto staple = [&] { return Get<field::Staple>(record); };
    const auto binding = [&] { return Get<field::Binding>(record); };
    if (!tracker.IsInProgress<field::Staple>()) return;
    if (binding() == values::Binding::kTop && staple() == k1Staple) {
        if (referenceBinding == values::Binding::kLeft) SetStaple(record, k1StapleLeft, tracker);
        else if (referenceBinding == values::Binding::kRight) SetStaple(record, k1StapleRight, tracker);
    }
    if (!tracker.IsInProgress<field::Staple>()) return;
    if ((binding() == values::Binding::kLeft || binding() == values::Binding::kRight) &&
        (staple() == k1StapleLeft || staple() == k1StapleRight))
        SetStaple(record, k1Staple, tracker);
}

// A bound book is bound on a long edge: the top edge in landscape, a side
// edge in portrait.
void TurnOrientationToBinding(CoreData& record, ChangeTracker& tracker) {
    const std::uint8_t bound[] = {values::Layout::kBooklet, values::Layout::kAdhBinding};
    for (const std::uint8_t layout : bound) {
        const auto topIn = [&] {
            return Get<field::Binding>(record) == values::Binding::kTop && Get<field::Layout>(record) == layout;
        };
        GuardedRule<field::Orientation>(record, tracker, topIn, {values::Orientation::kPort},
                                        values::Orientation::kLand);
    }
    for (const std::uint8_t side : {values::Binding::kLeft, values::Binding::kRight}) {
        for (const std::uint8_t layout : bound) {
            const auto sideIn = [&] {
                return Get<field::Binding>(record) == side && Get<field::Layout>(record) == layout;
            };
            GuardedRule<field::Orientation>(record, tracker, sideIn, {values::Orientation::kLand},
                                            values::Orientation::kPort);
        }
    }
}

}  // namespace

template <>
void Rules<field::Binding>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    const std::uint8_t referenceBinding = tracker.RootStartValue<field::Binding>(value);
    MoveCornerStapleToBinding(record, tracker, referenceBinding);
    MoveStapleInProgressToBinding(record, tracker, referenceBinding);
    TurnOrientationToBinding(record, tracker);
    EnforcePaperRules(record, tracker);
}

}  // namespace rules
