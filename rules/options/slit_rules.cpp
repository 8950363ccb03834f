// The rules of slitting. Slitting excludes stapling, punching, most folds,
// ring binding, the post-inserter trays, perfect binding and the stacker
// bins, needs a sheet and a tray media that slitting allows, and changes the
// paper rules of four-position stitching; a margin needs slitting of all
// sheets. The two cuts stay within 10 mm of each other, the perfect
// binder's two cuts stay equal.
#include <algorithm>
#include <cstdint>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/units/unit_conditions.h"
#include "settings/paper/paper_units.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::kRecordUnitsPerMillimetre;
namespace field = settings::field;
namespace paper_feature = settings::paper_feature;
namespace values = settings::values;

namespace rules {

namespace {

namespace slit = values::Slit;
namespace staple = values::Staple;
namespace punch = values::Punch;
namespace fold = values::Fold;
namespace cover = values::PIFrontCoverTray;
namespace mode = values::PerfectBindMode;
namespace bin = values::OutputBin;

// The largest distance between the two cuts, and the range a rule keeps a
// cut within.
constexpr std::uint32_t kSlitSpan = 10 * kRecordUnitsPerMillimetre;
constexpr std::uint32_t kSlitPositionMin = 8 * kRecordUnitsPerMillimetre;
constexpr std::uint32_t kSlitPositionMax = 26 * kRecordUnitsPerMillimetre;

constexpr ValueSet kSlitOn{slit::kAll, slit::kFirstOnly};
constexpr ValueSet kPITrays{cover::kPITray1, cover::kPITray2};

// What slitting excludes, before the margin rule.
constexpr RuleRow kSlittingExcludes[] = {
    {.when = kSlitOn,
     .target = kRuleTarget<field::Staple>,
     .fires = ValueSet::AllBut(staple::kNone, staple::kCount),
     .value = staple::kNone},
    {.when = kSlitOn,
     .target = kRuleTarget<field::Punch>,
     .fires = ValueSet::AllBut(punch::kNone, punch::kCount),
     .value = punch::kNone},
    {.when = kSlitOn,
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kCenterFold, fold::kZFold1, fold::kZFold2, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
               fold::kGateFold},
     .value = fold::kNone},
    {.when = {slit::kFirstOnly},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiLetterFold},
     .value = fold::kNone},
    {.when = kSlitOn,
     .target = kRuleTarget<field::RingBinding>,
     .fires = {values::RingBinding::kTrue},
     .value = values::RingBinding::kFalse},
    {.when = kSlitOn,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kPITrays,
     .value = cover::kNone,
     .units = &PostInserterInstalled},
    {.when = kSlitOn,
     .target = kRuleTarget<field::PerfectBindMode>,
     .fires = ValueSet::AllBut(mode::kNone, mode::kCount),
     .value = mode::kNone},
};

// After the margin rule: the stacker bins, then punching and stapling
// tested once more, after the cascades of the rows before.
constexpr RuleRow kSlittingExcludesAfterMargin[] = {
    {.when = kSlitOn,
     .target = kRuleTarget<field::OutputBin>,
     .fires = {bin::kStackerAuto, bin::kStacker1Main, bin::kStacker2Main, bin::kStacker3Main, bin::kStacker1Sub,
               bin::kStacker2Sub, bin::kStacker3Sub},
     .value = bin::kAuto},
    {.when = kSlitOn,
     .target = kRuleTarget<field::Punch>,
     .fires = ValueSet::AllBut(punch::kNone, punch::kCount),
     .value = punch::kNone},
    {.when = kSlitOn,
     .target = kRuleTarget<field::Staple>,
     .fires = ValueSet::AllBut(staple::kNone, staple::kCount),
     .value = staple::kNone},
    {.when = kSlitOn,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kPITrays,
     .value = cover::kNone,
     .units = &PostInserterInstalled},
};

// The margin adjusts the cuts of all sheets only: it is set back to 0 also
// while it is being set.
void ClearMarginUnlessSlittingAll(CoreData& record, ChangeTracker& tracker) {
    for (const std::uint8_t value : {slit::kOff, slit::kFirstOnly})
        if (Get<field::Slit>(record) == value) ForcingRule<field::SlitMargin>(record, tracker, 0);
}

void FitSheetAndMediaToSlitting(CoreData& record, ChangeTracker& tracker) {
    for (const std::uint8_t value : {slit::kFirstOnly, slit::kAll})
        ResolvePaperForFeature(record, tracker, paper_feature::kSlitting, kStandardTargetPapers, PaperSwitchOff::None,
                               Holds<field::Slit>(record, value));
    // Four-position stitching has paper rules of its own with and without
    // slitting; the stitching gives way where that leaves the sheet as it is.
    const auto fourPositionsWith = [&record](std::uint8_t slitValue) {
        return [&record, slitValue] {
            return Get<field::Slit>(record) == slitValue && Get<field::Stitch>(record) == values::Stitch::k4Positions;
        };
    };
    ResolvePaperForFeature(record, tracker, paper_feature::kFourPositionStitching, kStandardTargetPapers,
                           PaperSwitchOff::Stitch, fourPositionsWith(slit::kOff));
    for (const std::uint8_t value : {slit::kAll, slit::kFirstOnly})
        ResolvePaperForFeature(record, tracker, paper_feature::kFourPositionStitchingSlit, kStandardTargetPapers,
                               PaperSwitchOff::Stitch, fourPositionsWith(value));
    for (const std::uint8_t value : {slit::kFirstOnly, slit::kAll})
        if (Get<field::Slit>(record) == value)
            CheckTrayMediaForFeature(record, tracker, media_feature::kSlitOn, SetTo<field::Slit>(slit::kOff));
}

// Moves the other cut to one span from `value` on the side where it was,
// within the range, when the cuts lie further apart.
template <class Other>
void KeepCutsWithinSpan(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    if (tracker.IsInProgress<Other>()) return;
    const std::uint32_t other = Get<Other>(record);
    const std::uint32_t distance = value > other ? value - other : other - value;
    if (distance <= kSlitSpan) return;
    const std::uint32_t moved = value < other ? value + kSlitSpan : value - kSlitSpan;
    CallSetter<Other>(record, std::clamp(moved, kSlitPositionMin, kSlitPositionMax), tracker);
}

template <class Other>
void KeepCutsEqual(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    if (!tracker.IsInProgress<Other>() && Get<Other>(record) != value)
        CallSetter<Other>(record, std::clamp(value, kSlitPositionMin, kSlitPositionMax), tracker);
}

}  // namespace

template <>
void Rules<field::Slit>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    ApplyRuleRows(record, tracker, kRuleTarget<field::Slit>, kSlittingExcludes);
    ClearMarginUnlessSlittingAll(record, tracker);
    ApplyRuleRows(record, tracker, kRuleTarget<field::Slit>, kSlittingExcludesAfterMargin);
    FitSheetAndMediaToSlitting(record, tracker);
}

// A margin other than 0 asks for slitting of all sheets.
template <>
void Rules<field::SlitMargin>(CoreData& record, std::int32_t value, ChangeTracker& tracker) {
    if (value != 0 && Get<field::Slit>(record) == slit::kOff) GuardedSet<field::Slit>(record, tracker, slit::kAll);
    if (Get<field::SlitMargin>(record) != 0 && Get<field::Slit>(record) == slit::kFirstOnly)
        GuardedSet<field::Slit>(record, tracker, slit::kAll);
}

template <>
void Rules<field::SlitPositionTop>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    KeepCutsWithinSpan<field::SlitPositionBottom>(record, value, tracker);
}

template <>
void Rules<field::SlitPositionBottom>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    KeepCutsWithinSpan<field::SlitPositionTop>(record, value, tracker);
}

// The perfect binder's slitter works on a bound book: it asks for perfect
// binding and a cover from a paper tray, and takes no Z-fold.
template <>
void Rules<field::PerfectBindSlit>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    namespace tray = values::PerfectBindTray;
    const auto on = [&] { return Get<field::PerfectBindSlit>(record) == values::PerfectBindSlit::kTrue; };
    const auto onWithPostInserter = [&] { return on() && PostInserterInstalled(tracker.Installed()); };
    GuardedRule<field::PerfectBindMode>(record, tracker, on, {mode::kNone}, mode::kBlank);
    GuardedRule<field::PerfectBindTray>(record, tracker, onWithPostInserter, {tray::kPITray1, tray::kPITray2},
                                        tray::kPBTray);
    GuardedRule<field::Fold>(record, tracker, on, {fold::kZFold1, fold::kZFold2}, fold::kNone);
    GuardedRule<field::PerfectBindTray>(record, tracker, on, {tray::kPBTray}, tray::kTray1);
}

template <>
void Rules<field::PerfectBindSlitPositionTop>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    KeepCutsEqual<field::PerfectBindSlitPositionBottom>(record, value, tracker);
}

template <>
void Rules<field::PerfectBindSlitPositionBottom>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    KeepCutsEqual<field::PerfectBindSlitPositionTop>(record, value, tracker);
}

}  // namespace rules
