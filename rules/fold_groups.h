// The groups of fold values that the fold rules name, and the conditions
// that the fold and fold-direction rules share.
#pragma once

#include "rules/installable_options.h"
#include "rules/rule_table.h"
#include "settings/record/core_data.h"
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

inline bool FoldDirectionInside(const CoreData& record, const InstallableOptions*) {
    return Get<field::FoldDirection>(record) == values::FoldDirection::kInside;
}

inline bool FoldDirectionOutside(const CoreData& record, const InstallableOptions*) {
    return Get<field::FoldDirection>(record) == values::FoldDirection::kOutside;
}

// A saddle stitcher and the post inserter are known to be installed: the
// inserter's own trays then cannot feed covers of some folds.
inline bool InserterBesideSaddleStitcher(const InstallableOptions* installed) {
    if (installed == nullptr) return false;
    const std::uint8_t stitcher = (*installed)[InstalledUnit::SaddleStitcher];
    return (stitcher == 1 || stitcher == 2) && (*installed)[InstalledUnit::PostInserter] == 1;
}

inline bool CreaseIs(const CoreData& record, std::uint8_t crease) { return Get<field::Crease>(record) == crease; }

// The crease sides and output orders that follow the direction of a multi
// fold.
inline bool OutsideWithNoCreaseOrOnePiece(const CoreData& record, const InstallableOptions* installed) {
    return FoldDirectionOutside(record, installed) &&
           (CreaseIs(record, values::Crease::kOff) || CreaseIs(record, values::Crease::k1Piece));
}

inline bool OutsideWithNoCreaseOrTwoPieces(const CoreData& record, const InstallableOptions* installed) {
    return FoldDirectionOutside(record, installed) &&
           (CreaseIs(record, values::Crease::kOff) || CreaseIs(record, values::Crease::k2Pieces));
}

inline bool InsideWithNoCreaseOrTwoPieces(const CoreData& record, const InstallableOptions* installed) {
    return FoldDirectionInside(record, installed) &&
           (CreaseIs(record, values::Crease::kOff) || CreaseIs(record, values::Crease::k2Pieces));
}

inline bool OutsideWithTwoPieces(const CoreData& record, const InstallableOptions* installed) {
    return FoldDirectionOutside(record, installed) && CreaseIs(record, values::Crease::k2Pieces);
}

inline bool InsideWithTwoPieces(const CoreData& record, const InstallableOptions* installed) {
    return FoldDirectionInside(record, installed) && CreaseIs(record, values::Crease::k2Pieces);
}

// One row of a fold table: with `Fold` one of `folds` and the further
// condition (none when null), the target changes from a value of `fires` to
// `setTo`.
struct FoldRule {
    ValueSet folds;
    bool (*further)(const CoreData& record, const InstallableOptions* installed);
    RuleTarget target;
    ValueSet fires;
    std::uint8_t setTo;
};

inline void ApplyFoldRule(CoreData& record, ChangeTracker& tracker, const FoldRule& rule) {
    const auto holds = [&] {
        return rule.folds.Has(Get<field::Fold>(record)) &&
               (rule.further == nullptr || rule.further(record, tracker.Installed()));
    };
    SetWhenHolds(record, tracker, holds, rule.target, rule.fires, rule.setTo);
}

}  // namespace settings::fold_groups
