// The rules of the fold direction: the direction-dependent rules of the
// fold seen from the direction's side. A multi center fold needs the outside
// direction and the Z-folds the inside one; the face-up output, N-to-1
// order, front covers and crease side follow the direction of the fold.
#include "rules/fold_groups.h"
#include "rules/rule_setters.h"
#include "rules/rule_table.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

using namespace fold_groups;

// Unknown units give false, because InserterBesideSaddleStitcher does so for null; the inserter
// trays are then not cleared by this condition.
bool OutsideBesideSaddleStitcher(const CoreData& record, const InstallableOptions* installed) {
    return InserterBesideSaddleStitcher(installed) && FoldDirectionOutside(record, installed);
}

constexpr std::uint8_t kNoTray = values::PIFrontCoverTray::kNone;

// The first two rows let the direction win over the fold, where the plain table of the fold rules
// forces the direction to suit the fold. They match any fold, and the set of firing values picks
// out the ones to drop. They stand first because later rows read the record as it then is: once
// Fold is none, no later row matches. Example: a multi letter fold turned to outside with FaceUp
// and NTo1 both true passes the first two rows, then gets FaceUp false and NTo1 false.
constexpr FoldRule kFoldDirectionRules[] = {
    {kAnyFold, &FoldDirectionInside, kRuleTarget<field::Fold>, kMultiCenter, values::Fold::kNone},
    {kAnyFold, &FoldDirectionOutside, kRuleTarget<field::Fold>, kZFolds, values::Fold::kNone},
    {kSheetFolds | kMultiLetter, &FoldDirectionOutside, kRuleTarget<field::FaceUp>, {values::FaceUp::kTrue},
     values::FaceUp::kFalse},
    {kSheetFolds | kMultiLetter, &FoldDirectionInside, kRuleTarget<field::FaceUp>, {values::FaceUp::kFalse},
     values::FaceUp::kTrue},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::NTo1>, {values::NTo1::kFalse}, values::NTo1::kTrue},
    {kMultiLetter, &FoldDirectionOutside, kRuleTarget<field::NTo1>, {values::NTo1::kTrue}, values::NTo1::kFalse},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::FrontCoverTray>,
     ValueSet::AllBut(values::FrontCoverTray::kNone, values::FrontCoverTray::kCount), values::FrontCoverTray::kNone},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::PIFrontCoverTray>,
     {values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2}, kNoTray},
    {kMultiLetter, &OutsideBesideSaddleStitcher, kRuleTarget<field::PIFrontCoverTray>,
     {values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2}, kNoTray},
    {kMultiLetter, &FoldDirectionInside, kRuleTarget<field::PIFrontCoverTray>,
     {values::PIFrontCoverTray::kPFUTray1, values::PIFrontCoverTray::kPFUTray2, values::PIFrontCoverTray::kPFUTray3},
     kNoTray},
    {kMultiLetter, &OutsideWithTwoPieces, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kFront},
     values::CreaseSide::kBack},
    {kMultiLetter, &InsideWithTwoPieces, kRuleTarget<field::CreaseSide>, {values::CreaseSide::kBack},
     values::CreaseSide::kFront},
    {kMultiCenter, &OutsideWithNoCreaseOrOnePiece, kRuleTarget<field::FaceUp>, {values::FaceUp::kTrue},
     values::FaceUp::kFalse},
    {kMultiLetter, &OutsideWithNoCreaseOrTwoPieces, kRuleTarget<field::FaceUp>, {values::FaceUp::kTrue},
     values::FaceUp::kFalse},
    {kMultiLetter, &InsideWithNoCreaseOrTwoPieces, kRuleTarget<field::NTo1>, {values::NTo1::kFalse},
     values::NTo1::kTrue},
};

}  // namespace

// The value argument goes unread: the conditions take FoldDirection from the record, so the rules
// judge the direction stored there.
template <>
void Rules<field::FoldDirection>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // A single pass in table order; a row is not tried again when a later one changes what it
    // depends on.
    for (const FoldRule& rule : kFoldDirectionRules) ApplyFoldRule(record, tracker, rule);
}

}  // namespace settings
