// The groups of fold values that the fold rules name, and the conditions
// that the fold and fold-direction rules share.
#pragma once

#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace rules::fold_groups {

// The folds that fold the whole job, one sheet at a time.
inline constexpr ValueSet kSheetFolds{settings::values::Fold::kCenterFold, settings::values::Fold::kLetterFold,
                                      settings::values::Fold::kZigZag, settings::values::Fold::kDoubleParallel,
                                      settings::values::Fold::kGateFold};
inline constexpr ValueSet kZFolds{settings::values::Fold::kZFold1, settings::values::Fold::kZFold2};
// The folds of several sheets together.
inline constexpr ValueSet kMultiFolds{settings::values::Fold::kMultiLetterFold,
                                      settings::values::Fold::kMultiCenterFold};
inline constexpr ValueSet kMultiLetter{settings::values::Fold::kMultiLetterFold};
inline constexpr ValueSet kMultiCenter{settings::values::Fold::kMultiCenterFold};
inline constexpr ValueSet kAnyFold = ValueSet::All(settings::values::Fold::kCount);

inline constexpr OptionHolds kFoldedInside =
    Is<settings::field::FoldDirection>(settings::values::FoldDirection::kInside);
inline constexpr OptionHolds kFoldedOutside =
    Is<settings::field::FoldDirection>(settings::values::FoldDirection::kOutside);

// The crease side and output order that follow the direction of a multi
// fold depend on the number of creases.
inline constexpr OptionHolds kNoCrease = Is<settings::field::Crease>(settings::values::Crease::kOff);
inline constexpr OptionHolds kOneCrease = Is<settings::field::Crease>(settings::values::Crease::k1Piece);
inline constexpr OptionHolds kTwoCreases = Is<settings::field::Crease>(settings::values::Crease::k2Pieces);
inline constexpr OptionHolds kNoneOrOneCrease =
    In<settings::field::Crease>({settings::values::Crease::kOff, settings::values::Crease::k1Piece});
inline constexpr OptionHolds kNoneOrTwoCreases =
    In<settings::field::Crease>({settings::values::Crease::kOff, settings::values::Crease::k2Pieces});

// The crease side and output order that follow the direction of a multi
// fold, keyed on the fold: rules of the fold and of the fold direction both.
inline constexpr RuleRow kCreaseSideAndOrderOfTheDirection[] = {
    {.when = kMultiLetter,
     .target = kRuleTarget<settings::field::CreaseSide>,
     .fires = {settings::values::CreaseSide::kFront},
     .value = settings::values::CreaseSide::kBack,
     .also = kFoldedOutside,
     .alsoSecond = kTwoCreases},
    {.when = kMultiLetter,
     .target = kRuleTarget<settings::field::CreaseSide>,
     .fires = {settings::values::CreaseSide::kBack},
     .value = settings::values::CreaseSide::kFront,
     .also = kFoldedInside,
     .alsoSecond = kTwoCreases},
    {.when = kMultiCenter,
     .target = kRuleTarget<settings::field::FaceUp>,
     .fires = {settings::values::FaceUp::kTrue},
     .value = settings::values::FaceUp::kFalse,
     .also = kFoldedOutside,
     .alsoSecond = kNoneOrOneCrease},
    {.when = kMultiLetter,
     .target = kRuleTarget<settings::field::FaceUp>,
     .fires = {settings::values::FaceUp::kTrue},
     .value = settings::values::FaceUp::kFalse,
     .also = kFoldedOutside,
     .alsoSecond = kNoneOrTwoCreases},
    {.when = kMultiLetter,
     .target = kRuleTarget<settings::field::NTo1>,
     .fires = {settings::values::NTo1::kFalse},
     .value = settings::values::NTo1::kTrue,
     .also = kFoldedInside,
     .alsoSecond = kNoneOrTwoCreases},
};

}  // namespace rules::fold_groups
