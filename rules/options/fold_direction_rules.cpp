// The rules of the fold direction: the direction-dependent rules of the
// fold seen from the direction's side. A multi center fold needs the outside
// direction and the Z-folds the inside one; the face-up output, N-to-1
// order, front covers and crease side follow the direction of the fold.
#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/options/fold_groups.h"
#include "rules/units/unit_conditions.h"
#include "settings/record/enum_values.h"

namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

using namespace fold_groups;

// Serves the post-inserter front cover rows only; the FrontCoverTray row uses the kNone of its own
// option.
constexpr std::uint8_t kNoTray = values::PIFrontCoverTray::kNone;

// The rows are keyed by the fold, and the direction comes in through `.also`. In the first two
// rows the fold gives way, since the direction is what has just been chosen. After that, Outside
// means face down and Inside face up, and for the multi letter fold Inside also asks for N-to-1
// and Outside forbids it. Inside clears all the front covers listed, while Outside clears only
// PITray1 and PITray2, and only if the InserterBesideSaddleStitcher condition holds.
constexpr RuleRow kFoldDirectionRules[] = {
    {.when = kAnyFold,
     .target = kRuleTarget<field::Fold>,
     .fires = kMultiCenter,
     .value = values::Fold::kNone,
     .also = kFoldedInside},
    {.when = kAnyFold,
     .target = kRuleTarget<field::Fold>,
     .fires = kZFolds,
     .value = values::Fold::kNone,
     .also = kFoldedOutside},
    {.when = kSheetFolds | kMultiLetter,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse,
     .also = kFoldedOutside},
    {.when = kSheetFolds | kMultiLetter,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kFalse},
     .value = values::FaceUp::kTrue,
     .also = kFoldedInside},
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
    {.when = kMultiLetter,
     .target = kRuleTarget<field::FrontCoverTray>,
     .fires = ValueSet::AllBut(values::FrontCoverTray::kNone, values::FrontCoverTray::kCount),
     .value = values::FrontCoverTray::kNone,
     .also = kFoldedInside},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = {values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2},
     .value = kNoTray,
     .also = kFoldedInside},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = {values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2},
     .value = kNoTray,
     .also = kFoldedOutside,
     .units = &InserterBesideSaddleStitcher},
    {.when = kMultiLetter,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = {values::PIFrontCoverTray::kPFUTray1, values::PIFrontCoverTray::kPFUTray2,
               values::PIFrontCoverTray::kPFUTray3},
     .value = kNoTray,
     .also = kFoldedInside},
};

}  // namespace

// The direction has no table keyed by its own values. Its rules are those of the fold, run again
// because their `.also` conditions depend on the direction.
template <>
void Rules<field::FoldDirection>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // The target passed is Fold and not FoldDirection because the `.when` sets of the rows hold
    // fold values. Passing the direction would compare them with the wrong option.
    ApplyRuleRows(record, tracker, kRuleTarget<field::Fold>, kFoldDirectionRules);
    // Runs second, so it works on the fold, face and order that the rows above have left.
    ApplyRuleRows(record, tracker, kRuleTarget<field::Fold>, kCreaseSideAndOrderOfTheDirection);
}

}  // namespace rules
