// The groups of fold values that the fold rules name, and the conditions
// that the fold and fold-direction rules share.
#pragma once

#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings::fold_groups {

// The folds that fold the whole job, one sheet at a time.
inline constexpr ValueSet kSheetFolds{values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag,
                                      values::Fold::kDoubleParallel, values::Fold::kGateFold};
inline constexpr ValueSet kZFolds{values::Fold::kZFold1, values::Fold::kZFold2};
// The folds of several sheets together.
inline constexpr ValueSet kMultiFolds{values::Fold::kMultiLetterFold, values::Fold::kMultiCenterFold};
inline constexpr ValueSet kMultiLetter{values::Fold::kMultiLetterFold};
inline constexpr ValueSet kMultiCenter{values::Fold::kMultiCenterFold};
inline constexpr ValueSet kAnyFold = ValueSet::All(values::Fold::kCount);

inline constexpr OptionHolds kFoldedInside = Is<field::FoldDirection>(values::FoldDirection::kInside);
inline constexpr OptionHolds kFoldedOutside = Is<field::FoldDirection>(values::FoldDirection::kOutside);

// The crease side and output order that follow the direction of a multi
// fold depend on the number of creases.
inline constexpr OptionHolds kNoCrease = Is<field::Crease>(values::Crease::kOff);
inline constexpr OptionHolds kOneCrease = Is<field::Crease>(values::Crease::k1Piece);
inline constexpr OptionHolds kTwoCreases = Is<field::Crease>(values::Crease::k2Pieces);
inline constexpr OptionHolds kNoneOrOneCrease = In<field::Crease>({values::Crease::kOff, values::Crease::k1Piece});
inline constexpr OptionHolds kNoneOrTwoCreases = In<field::Crease>({values::Crease::kOff, values::Crease::k2Pieces});

// The crease side and output order that follow the direction of a multi
// fold, keyed on the fold: rules of the fold and of the fold direction both.
inline constexpr RuleRow kCreaseSideAndOrderOfTheDirection[] = {
    {.when = kMultiLetter, .target = kRuleTarget<field::CreaseSide>, .fires = {values::CreaseSide::kFront},
     .value = values::CreaseSide::kBack, .also = kFoldedOutside, .alsoSecond = kTwoCreases},
    {.when = kMultiLetter, .target = kRuleTarget<field::CreaseSide>, .fires = {values::CreaseSide::kBack},
     .value = values::CreaseSide::kFront, .also = kFoldedInside, .alsoSecond = kTwoCreases},
    {.when = kMultiCenter, .target = kRuleTarget<field::FaceUp>, .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse, .also = kFoldedOutside, .alsoSecond = kNoneOrOneCrease},
    {.when = kMultiLetter, .target = kRuleTarget<field::FaceUp>, .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse, .also = kFoldedOutside, .alsoSecond = kNoneOrTwoCreases},
    {.when = kMultiLetter, .target = kRuleTarget<field::NTo1>, .fires = {values::NTo1::kFalse},
     .value = values::NTo1::kTrue, .also = kFoldedInside, .alsoSecond = kNoneOrTwoCreases},
};

}  // namespace settings::fold_groups
