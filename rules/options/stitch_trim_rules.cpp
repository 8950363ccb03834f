// The rules of the finishing of folded booklets: saddle stitching,
// trimming and square folding. Each needs the multi center fold unless the
// fold is being set in the same change; square folding needs stitching and
// no crease; each checks the input tray's media, and stitching the sheet.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/units/unit_conditions.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace paper_feature = settings::paper_feature;
namespace values = settings::values;

namespace rules {

namespace {

namespace fold = values::Fold;
namespace crease = values::Crease;
namespace stitch = values::Stitch;

// Every fold but the multi center fold itself, in the order they give way.
template <class Condition>
void FoldAtTheCenterOfSheets(CoreData& record, ChangeTracker& tracker, Condition&& when) {
    GuardedRule<field::Fold>(record, tracker, when,
                             {fold::kNone, fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
                              fold::kGateFold, fold::kZFold1, fold::kZFold2, fold::kMultiLetterFold},
                             fold::kMultiCenterFold);
}

constexpr std::uint8_t kCreasePieces[] = {crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces};

// A creased stitched booklet is checked on its media for the crease, which
// gives way when the tray is being set.
void CheckCreasedStitchMedia(CoreData& record, ChangeTracker& tracker, std::uint8_t stitching, MediaFeature feature) {
    for (const std::uint8_t pieces : kCreasePieces)
        if (Get<field::Stitch>(record) == stitching && Get<field::Crease>(record) == pieces)
            CheckTrayMediaForFeature(record, tracker, feature, SetTo<field::Crease>(crease::kOff));
}

void CheckStitchMedia(CoreData& record, ChangeTracker& tracker, std::uint8_t stitching) {
    if (Get<field::Stitch>(record) == stitching)
        CheckTrayMediaForFeature(record, tracker, media_feature::kStitchOn, SetTo<field::Stitch>(stitch::kNone));
}

}  // namespace

template <>
void Rules<field::Stitch>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto twoPositions = Holds<field::Stitch>(record, stitch::k2Positions);
    const auto fourPositions = Holds<field::Stitch>(record, stitch::k4Positions);
    FoldAtTheCenterOfSheets(record, tracker, twoPositions);
    GuardedRule<field::SquareFold>(record, tracker, Holds<field::Stitch>(record, stitch::kNone),
                                   {values::SquareFold::kTrue}, values::SquareFold::kFalse);
    CheckCreasedStitchMedia(record, tracker, stitch::k2Positions, media_feature::kStitch2PositionsCreased);
    FoldAtTheCenterOfSheets(record, tracker, fourPositions);
    CheckCreasedStitchMedia(record, tracker, stitch::k4Positions, media_feature::kStitch4PositionsCreased);

    // A crease replaces the sheet check of two-position stitching by the
    // media check of the crease above.
    const bool uncreased = Get<field::Crease>(record) == crease::kOff;
    ResolvePaperForFeature(record, tracker, paper_feature::kStitching, kStandardTargetPapers, PaperSwitchOff::None,
                           [&] { return uncreased && twoPositions(); });
    CheckStitchMedia(record, tracker, stitch::k2Positions);

    const settings::PaperFeature fourPositionFeature = Get<field::Slit>(record) != values::Slit::kOff
                                                           ? paper_feature::kFourPositionStitchingSlit
                                                           : paper_feature::kFourPositionStitching;
    ResolvePaperForFeature(record, tracker, fourPositionFeature, kStandardTargetPapers, PaperSwitchOff::None,
                           fourPositions);
    CheckStitchMedia(record, tracker, stitch::k4Positions);
}

template <>
void Rules<field::Trim>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto trimmed = Holds<field::Trim>(record, values::Trim::kTrue);
    FoldAtTheCenterOfSheets(record, tracker, trimmed);
    GuardedRule<field::CreaseSide>(record, tracker, trimmed, {values::CreaseSide::kFront}, values::CreaseSide::kBack);
    if (trimmed())
        CheckTrayMediaForFeature(record, tracker, media_feature::kTrimOn, SetTo<field::Trim>(values::Trim::kFalse));
}

template <>
void Rules<field::SquareFold>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto squareFolded = Holds<field::SquareFold>(record, values::SquareFold::kTrue);
    GuardedRule<field::Stitch>(record, tracker, squareFolded, {stitch::kNone}, stitch::k2Positions);
    GuardedRule<field::Crease>(record, tracker, squareFolded,
                               {crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces}, crease::kOff);
    // The post inserter's own trays cannot feed the cover of a square-folded
    // booklet; its feeder trays can.
    const bool inserterInstalled = PostInserterInstalled(tracker.Installed());
    GuardedRule<field::PIFrontCoverTray>(
        record, tracker, [&] { return inserterInstalled && squareFolded(); },
        {values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2}, values::PIFrontCoverTray::kNone);
    if (squareFolded())
        CheckTrayMediaForFeature(record, tracker, media_feature::kSquareFoldOn,
                                 SetTo<field::SquareFold>(values::SquareFold::kFalse));
}

}  // namespace rules
