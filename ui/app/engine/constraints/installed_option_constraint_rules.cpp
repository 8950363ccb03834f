/*
 * Decides which settings and values are shown or hidden for the installed units, by constant rule
 * tables and by a walk over the trays that each kind of paper sources lacks.
 * AddInstalledOptionRules runs both in one fixed sequence into the same pair of lists. A row hides
 * its targets when its condition holds and shows them otherwise, but a later show never lifts a
 * hidden entry. Several rows on one target therefore add up: it is hidden as soon as one of them
 * holds. Within a row, by contrast, all clauses must hold together.
 */
#include "ui/app/engine/constraints/installed_option_constraint_rules.h"

#include <iterator>

#include "rules/units/unit_availability.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/enum_values.h"
#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

namespace {

namespace f = settings::field;
namespace v = settings::values;
using Unit = settings::InstalledUnit;
using settings::TrayColumn;

// Used for Stacker 1 and 4. The first stacker's main and sub bins are left out, so those rows do
// not hide them.
constexpr IndexList kStackerBins = {v::OutputBin::kStackerAuto,  v::OutputBin::kStacker2Main,
                                    v::OutputBin::kStacker3Main, v::OutputBin::kStacker2Sub,
                                    v::OutputBin::kStacker3Sub,  v::OutputBin::kMultiFoldMain};
// Used for Stacker 2 and 5, which keep the automatic choice and the second stacker's bins as well.
// Stacker 3 matches no row, so no bin is hidden on its account.
constexpr IndexList kThirdStackerBins = {v::OutputBin::kStacker3Main, v::OutputBin::kStacker3Sub,
                                         v::OutputBin::kMultiFoldMain};

// Alternatives are written as separate rows because the clauses of one row are joined by "and".
// Take PunchUnit 2 with MultiHolePunch and MultiFolder 0: the second and third rows fail, so Punch
// is shown as a whole; the MultiHolePunch row hides kGBCStreampunch and the PunchUnit 2 row hides
// k4Holes. The row for PunchUnit 4 fails and adds nothing, since the field is already shown whole.
// These rows thus leave k2Holes and k3Holes on offer.
constexpr ConstraintRule kFinishingUnitRules[] = {
    {.targets = Fields<f::Staple, f::DivideOutput, f::DivideOutputPages>(), .when = {UnitIs<Unit::Stapler>(0)}},
    {.targets = Values<f::Punch>({v::Punch::k2Holes, v::Punch::k3Holes, v::Punch::k4Holes}),
     .when = {NoUnit<Unit::PunchUnit, Unit::MultiFolder>()}},
    {.targets = Fields<f::Punch>(), .when = {NoUnit<Unit::PunchUnit, Unit::MultiHolePunch, Unit::MultiFolder>()}},
    {.targets = Values<f::Punch>({v::Punch::k3Holes}), .when = {UnitIs<Unit::MultiFolder>(2)}},
    {.targets = Values<f::Punch>({v::Punch::k4Holes}), .when = {UnitIs<Unit::MultiFolder>(1)}},
    {.targets = Values<f::Punch>({v::Punch::kGBCStreampunch}), .when = {UnitIs<Unit::MultiHolePunch>(0)}},
    {.targets = Values<f::Punch>({v::Punch::k3Holes, v::Punch::k4Holes}), .when = {UnitIs<Unit::PunchUnit>(1)}},
    {.targets = Values<f::Punch>({v::Punch::k3Holes}), .when = {UnitIs<Unit::PunchUnit>(3)}},
    {.targets = Values<f::Punch>({v::Punch::k4Holes}), .when = {UnitIs<Unit::PunchUnit>(2)}},
    {.targets = Values<f::Punch>({v::Punch::k2Holes, v::Punch::k3Holes}), .when = {UnitIs<Unit::PunchUnit>(4)}},
    {.targets = Fields<f::RingBinding, f::PrintedSideFirst, f::PrintedSideLast>(),
     .when = {UnitIs<Unit::RingBinder>(0)}},
    {.targets = Values<f::Fold>({v::Fold::kCenterFold, v::Fold::kZFold1, v::Fold::kZFold2, v::Fold::kLetterFold,
                                 v::Fold::kZigZag, v::Fold::kDoubleParallel, v::Fold::kGateFold}),
     .when = {UnitIs<Unit::MultiFolder>(0)}},
    {.targets = Values<f::Fold>({v::Fold::kMultiCenterFold, v::Fold::kMultiLetterFold}),
     .when = {NoUnit<Unit::SaddleUnit, Unit::SaddleStitcher>()}},
    {.targets = Fields<f::Fold, f::FoldDirection>(),
     .when = {NoUnit<Unit::SaddleUnit, Unit::MultiFolder, Unit::SaddleStitcher>()}},
    {.targets = Fields<f::Stitch>(), .when = {NoUnit<Unit::SaddleUnit, Unit::SaddleStitcher>()}},
    {.targets = Values<f::Stitch>({v::Stitch::k4Positions}), .when = {UnitIs<Unit::SaddleStitcher>(1)}},
    {.targets = Values<f::Stitch>({v::Stitch::k4Positions}), .when = {UnitIs<Unit::SaddleUnit>(1)}},
    {.targets = Fields<f::Trim>(), .when = {UnitIs<Unit::SaddleStitcher>(0)}},
    {.targets = Fields<f::SquareFold, f::SquareFoldStrength>(), .when = {UnitIs<Unit::SquareFoldUnit>(0)}},
    {.targets = Fields<f::Slit, f::SlitPositionTop, f::SlitPositionBottom, f::SlitMargin>(),
     .when = {UnitIs<Unit::TrimUnit>(0)}},
    {.targets = Fields<f::Crease, f::CreaseSide, f::CreasePosition1Value, f::CreasePosition2Value,
                       f::CreasePosition3Value, f::CreasePosition4Value>(),
     .when = {UnitIs<Unit::CreasingUnit>(0)}},
    {.targets =
         Values<f::OutputBin>({v::OutputBin::kStackerAuto, v::OutputBin::kStacker1Main, v::OutputBin::kStacker2Main,
                               v::OutputBin::kStacker3Main, v::OutputBin::kStacker1Sub, v::OutputBin::kStacker2Sub,
                               v::OutputBin::kStacker3Sub}),
     .when = {UnitIs<Unit::Stacker>(0)}},
    {.targets = Values<f::OutputBin>(kStackerBins), .when = {UnitIs<Unit::Stacker>(1)}},
    {.targets = Values<f::OutputBin>(kStackerBins), .when = {UnitIs<Unit::Stacker>(4)}},
    {.targets = Values<f::OutputBin>(kThirdStackerBins), .when = {UnitIs<Unit::Stacker>(2)}},
    {.targets = Values<f::OutputBin>(kThirdStackerBins), .when = {UnitIs<Unit::Stacker>(5)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain}), .when = {UnitIs<Unit::SaddleStitcher>(1)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain}), .when = {UnitIs<Unit::SaddleStitcher>(2)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain}), .when = {UnitIs<Unit::Stapler>(1)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain}), .when = {UnitIs<Unit::Binder>(1)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain}), .when = {UnitIs<Unit::MultiHolePunch>(1)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain, v::OutputBin::kMultiFoldSub}),
     .when = {UnitIs<Unit::MultiFolder>(0)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kSaddleSub}), .when = {UnitIs<Unit::SaddleStitcher>(0)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldSub}),
     .when = {UnitIs<Unit::MultiFolder>(1), UnitIs<Unit::Binder>(1), NoUnit<Unit::Stacker, Unit::SaddleStitcher>()}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldSub}),
     .when = {UnitIs<Unit::MultiFolder>(2), UnitIs<Unit::Binder>(1), NoUnit<Unit::Stacker, Unit::SaddleStitcher>()}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kBinderSub}), .when = {UnitIs<Unit::Binder>(0)}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kStaplerMain, v::OutputBin::kStaplerSub}),
     .when = {UnitIs<Unit::Stapler>(0)}},
    {.targets = Fields<f::OutputBin>(),
     .when = {NoUnit<Unit::Stapler, Unit::MultiHolePunch, Unit::MultiFolder, Unit::Stacker, Unit::SaddleStitcher,
                     Unit::Binder>()}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kThirdPartyFinisherTray}),
     .when = {UnitIs<Unit::ThirdPartyFinisher>(0)}},
    {.targets = Fields<f::OffsetCopies, f::OffsetCopiesCount, f::OffsetPages, f::OffsetPagesCount>(),
     .when = {NoUnit<Unit::Stapler, Unit::Stacker>()}},
    {.targets = Fields<f::Pile>(), .when = {UnitIs<Unit::Stacker>(0)}},
    {.targets = Fields<f::ThirdPartyFinisherMode>(), .when = {UnitIs<Unit::ThirdPartyFinisher>(0)}},
};

// The rules of the inserters' cover trays, alike for the front and the back
// cover.
template <class CoverTray, class Sheets>
constexpr ConstraintRule kInserterCoverRules[] = {
    {.targets = Values<CoverTray>({v::PIFrontCoverTray::kPITray1, v::PIFrontCoverTray::kPITray2}),
     .when = {NoUnit<Unit::PostInserter, Unit::MultiFolder>()}},
    {.targets = Values<CoverTray>(IndexRange(v::PIFrontCoverTray::kPFUTray1, v::PIFrontCoverTray::kPFUTray3)),
     .when = {UnitIs<Unit::LargePostInserter>(0)}},
    {.targets = Fields<CoverTray, Sheets>(),
     .when = {NoUnit<Unit::PostInserter, Unit::MultiFolder, Unit::LargePostInserter>()}},
};
// The cover rows take their numbers from PIFrontCoverTray even when CoverTray is the back cover's
// field. Were the two numbered differently, the back cover would have the wrong trays hidden.
static_assert(int{v::PIFrontCoverTray::kPITray1} == int{v::PIBackCoverTray::kPITray1} &&
                  int{v::PIFrontCoverTray::kPFUTray3} == int{v::PIBackCoverTray::kPFUTray3},
              "the inserter cover trays number their trays alike");

// Serves as a guard, not as a condition: a condition that fails would write its target to the
// shown list, while a guard that fails skips the row before anything is written. One available
// tray of the two is enough for that.
bool Tray4AndTray7Unavailable(const ConstraintInputs& in) noexcept {
    return rules::TrayUnavailable(v::InputSlot::kTray4, in.installed) &&
           rules::TrayUnavailable(v::InputSlot::kTray7, in.installed);
}

// A row without `when` has an empty condition, which always holds, so its targets are hidden
// whatever is installed; kThick7 for Tray1 is one case. Tray4 has its own envelope rows:
// EnvelopeUnit 1 hides the listed other media types, and PaperSources 2 hides kEnvelope. Where two
// units are needed, each has its own row: with Binder 1 and TrimUnit 0 the first PerfectBindSlit
// row shows the field and the second then hides it. The tray fields are given MediaWeightAuto and
// MediaTypeAuto numbers, so they must share that numbering.
constexpr ConstraintRule kBinderAndMediaRules[] = {
    {.targets = Fields<f::PerfectBindMode, f::PerfectBindTrim, f::PerfectBindTrimSpine, f::PerfectBindDuplex,
                       f::PerfectBindPaperName, f::PerfectBindTray>(),
     .when = {UnitIs<Unit::Binder>(0)}},
    {.targets = Values<f::PerfectBindTray>({v::PerfectBindTray::kPITray1, v::PerfectBindTray::kPITray2}),
     .when = {NoUnit<Unit::PostInserter, Unit::MultiFolder>()}},
    {.targets = Values<f::PerfectBindTray>({v::PerfectBindTray::kPITray1, v::PerfectBindTray::kPITray2}),
     .when = {UnitIs<Unit::PostInserter>(1)}},
    {.targets = Values<f::PerfectBindTray>(IndexRange(v::PerfectBindTray::kPFUTray1, v::PerfectBindTray::kPFUTray3)),
     .when = {UnitIs<Unit::LargePostInserter>(0)}},
    {.targets = Fields<f::PerfectBindSlit, f::PerfectBindSlitPositionTop, f::PerfectBindSlitPositionBottom>(),
     .when = {UnitIs<Unit::Binder>(0)}},
    {.targets = Fields<f::PerfectBindSlit, f::PerfectBindSlitPositionTop, f::PerfectBindSlitPositionBottom>(),
     .when = {UnitIs<Unit::TrimUnit>(0)}},
    {.targets = Fields<f::PerfectBindCrease>(), .when = {UnitIs<Unit::Binder>(0)}},
    {.targets = Fields<f::PerfectBindCrease>(), .when = {UnitIs<Unit::CreasingUnit>(0)}},
    // The Auto tray draws the heaviest paper only from Tray4 or Tray7: hidden
    // while both are missing, and otherwise given no entry at all.
    {.targets = Values<f::MediaWeightAuto>({v::MediaWeightAuto::kThick7}), .guard = &Tray4AndTray7Unavailable},
    {.targets =
         Values<f::MediaWeightTray1, f::MediaWeightTray2, f::MediaWeightTray3, f::MediaWeightTray5, f::MediaWeightTray6,
                f::MediaWeightTray8, f::MediaWeightTray9, f::MediaWeightTray11>({v::MediaWeightAuto::kThick7})},
    {.targets = Values<f::MediaWeightRollFeeder>(
         {v::MediaWeightAuto::kThick5, v::MediaWeightAuto::kThick6, v::MediaWeightAuto::kThick7})},
    {.targets = Values<f::MediaTypeAuto, f::MediaTypeTray1, f::MediaTypeTray2, f::MediaTypeTray3>(
         {v::MediaTypeAuto::kEnvelope})},
    {.targets = Values<f::MediaTypeTray4>({v::MediaTypeAuto::kNoSet, v::MediaTypeAuto::kPlain,
                                           v::MediaTypeAuto::kCoated, v::MediaTypeAuto::kCoated2,
                                           v::MediaTypeAuto::kBond, v::MediaTypeAuto::kBook, v::MediaTypeAuto::kRough,
                                           v::MediaTypeAuto::kInterleaved, v::MediaTypeAuto::kEmbossed}),
     .when = {UnitIs<Unit::EnvelopeUnit>(1)}},
    {.targets = Values<f::MediaTypeTray4>({v::MediaTypeAuto::kEnvelope}), .when = {UnitIs<Unit::PaperSources>(2)}},
    {.targets = Values<f::MediaTypeTray5, f::MediaTypeTray6, f::MediaTypeTray7, f::MediaTypeTray8, f::MediaTypeTray9,
                       f::MediaTypeTray10, f::MediaTypeTray11>({v::MediaTypeAuto::kEnvelope})},
};

// The trays, by InputSlot number, that each kind of paper sources lacks, by
// kind; the kinds from 8 on lack none.
struct MissingTrays {
    // Both ends belong to the range, so a single missing tray has the same number twice.
    std::uint8_t first;
    std::uint8_t last;
};
// The position of a row is the PaperSources value it stands for, so rows cannot be reordered or
// inserted without shifting the kinds. The two rows for the roll feeder stop at kTray11, which
// leaves the feeder itself out of the missing trays; the row for three units names nothing but the
// feeder.
constexpr MissingTrays kMissingTraysByPaperSources[] = {
    {v::InputSlot::kTray3, v::InputSlot::kRollFeeder},       // no paper-feed unit
    {v::InputSlot::kTray6, v::InputSlot::kRollFeeder},       // one unit of the first kind
    {v::InputSlot::kTray6, v::InputSlot::kRollFeeder},       // one unit of the second kind
    {v::InputSlot::kTray9, v::InputSlot::kRollFeeder},       // two units of the first kind
    {v::InputSlot::kTray9, v::InputSlot::kRollFeeder},       // one unit of each kind
    {v::InputSlot::kRollFeeder, v::InputSlot::kRollFeeder},  // three units of the first kind
    {v::InputSlot::kTray6, v::InputSlot::kTray11},           // one unit and the roll feeder
    {v::InputSlot::kTray9, v::InputSlot::kTray11},           // two units and the roll feeder
};

// A tray option: its field and its column of the tray index map, which
// gives each tray's value in it (the value count where it has none).
struct TrayOption {
    std::uint32_t field;
    TrayColumn column;
};

// One rule per kind of paper sources and tray the kind lacks, kind by kind.
void HideTraysOfMissingSources(const TrayOption& option, const ConstraintInputs& in, ListPair lists) {
    // The field must be one with an enumeration, as its value table is read here without a check.
    const std::uint32_t valueCount = settings::kCoreDataFields[option.field].values->valueCount;
    const std::uint8_t sources = in.installed[Unit::PaperSources];
    // The loop goes through every kind and does not stop at the installed one, because the kinds
    // that do not match write the shown entries. With sources 3, kind 0 first shows Tray3 up to
    // the roll feeder, and kinds 1 and 2 change nothing. Kind 3 then moves Tray9 up to the roll
    // feeder to the hidden list, where the shows of kinds 4 to 7 cannot lift them. Tray3 to Tray8
    // stay shown. From 8 on, no kind matches and nothing is hidden here.
    for (std::size_t kind = 0; kind < std::size(kMissingTraysByPaperSources); ++kind) {
        const MissingTrays& missing = kMissingTraysByPaperSources[kind];
        for (std::size_t tray = missing.first; tray <= missing.last; ++tray) {
            const std::int32_t value = settings::kTrayIndexMap[tray][static_cast<std::size_t>(option.column)];
            // A tray this option does not offer is marked by the value count, one past the last
            // valid index, and must not become an entry. For a field of 12 values, 11 would be
            // written and 12 skipped.
            if (value < static_cast<std::int32_t>(valueCount))
                WriteFieldValueState(lists, in.record, option.field, sources == kind,
                                     static_cast<std::uint64_t>(value));
        }
    }
}

// Field and column have to name the same option: the column's numbers are written as values of the
// field, so a mismatch would hide unrelated values.
constexpr TrayOption kInputSlotTrays{f::InputSlot::kIndex, TrayColumn::InputSlot};
constexpr TrayOption kHeaderPageTrays{f::HeaderPage::kIndex, TrayColumn::HeaderPage};
constexpr TrayOption kFrontCoverTrays{f::FrontCoverTray::kIndex, TrayColumn::FrontCoverTray};
constexpr TrayOption kBackCoverTrays{f::BackCoverTray::kIndex, TrayColumn::BackCoverTray};
constexpr TrayOption kPerfectBindTrays{f::PerfectBindTray::kIndex, TrayColumn::PerfectBindTray};
constexpr TrayOption kTab1Trays{f::Tab1Tray::kIndex, TrayColumn::Tab1Tray};
constexpr TrayOption kTab2Trays{f::Tab2Tray::kIndex, TrayColumn::Tab2Tray};

}  // namespace

// Entries keep the order in which they are made, so moving a call changes where its fields appear
// in the lists, even when the same settings end up hidden.
void AddInstalledOptionRules(const ConstraintInputs& in, ListPair lists) {
    EvaluateRules(kFinishingUnitRules, in, lists);
    HideTraysOfMissingSources(kInputSlotTrays, in, lists);
    HideTraysOfMissingSources(kHeaderPageTrays, in, lists);
    EvaluateRules(kInserterCoverRules<f::PIFrontCoverTray, f::PIFrontSheets>, in, lists);
    HideTraysOfMissingSources(kFrontCoverTrays, in, lists);
    HideTraysOfMissingSources(kBackCoverTrays, in, lists);
    EvaluateRules(kInserterCoverRules<f::PIBackCoverTray, f::PIBackSheets>, in, lists);
    // This hides single trays only. With Binder 0, the first row of kBinderAndMediaRules later
    // hides PerfectBindTray as a whole, which drops those single values, and the tray rows after
    // it add nothing to a field already hidden whole.
    HideTraysOfMissingSources(kPerfectBindTrays, in, lists);
    HideTraysOfMissingSources(kTab1Trays, in, lists);
    HideTraysOfMissingSources(kTab2Trays, in, lists);
    EvaluateRules(kBinderAndMediaRules, in, lists);
}

}  // namespace kestrum
