/*
 * Runs a fixed table of tests, each pairing an option value with the paper feature it needs, and
 * repairs the record where the effective paper does not suit. A row whose conditions hold asks the
 * findings of the current pass whether the sheet is accepted. If not, the feed direction, then the
 * binding edge, then the option itself is given up, and the first change ends the work on that
 * row. Switching an option off starts a nested pass over the whole table, after which the outer
 * pass goes on with its next row. A separate function at the end brings FullBleed in line with the
 * page and target sizes.
 */
#include "rules/paper/paper_enforcement.h"

#include <array>
#include <optional>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/paper_rules.h"
#include "rules/paper/sheet_findings.h"
#include "settings/paper/binding_suggestion.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::PaperFeature;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

using namespace settings::paper_feature;
namespace fold = values::Fold;
namespace staple = values::Staple;
namespace crease = values::Crease;
namespace slit = values::Slit;
namespace stitch = values::Stitch;
namespace bind = values::PerfectBindMode;
namespace bin = values::OutputBin;

// One test: while the option holds the value (and the second condition, if
// any, holds too), the sheet must suit the feature; the last resort sets the
// tested option off.
struct PaperTest {
    OptionHolds when;
    OptionHolds andWhen;
    PaperFeature feature;
    std::uint8_t offValue;

    bool Holds(const CoreData& record) const { return when.Holds(record) && andWhen.Holds(record); }
    // The option given up is the one of the first condition. The second condition's option is left
    // to its own rows, so a pair of options must be written with the one to be dropped first.
    OptionSetting LastResort() const { return {when.option, offValue}; }
};

// The empty second condition marks a row that depends on one option alone.
template <class F>
constexpr PaperTest Test(std::uint8_t value, PaperFeature feature, std::uint8_t offValue) {
    return {Is<F>(value), {}, feature, offValue};
}

// F is the option that is tested and dropped, G merely narrows the case. Test<Fold,
// Staple>(kZFold1, k1Staple, kStapledZFolding, kNone) applies while both values are set and ends,
// at worst, with Fold at kNone and the staple kept.
template <class F, class G>
constexpr PaperTest Test(std::uint8_t value, std::uint8_t andValue, PaperFeature feature, std::uint8_t offValue) {
    return {Is<F>(value), Is<G>(andValue), feature, offValue};
}

// The tests in the order they run.
constexpr std::array kPaperTests{
    Test<field::PrintPosition>(values::PrintPosition::kLeft, kOffCenterPrintPosition, values::PrintPosition::kMiddle),
    Test<field::PrintPosition>(values::PrintPosition::kRight, kOffCenterPrintPosition, values::PrintPosition::kMiddle),
    Test<field::OffsetCopies>(values::OffsetCopies::kTrue, kOffsetOutput, values::OffsetCopies::kFalse),
    Test<field::OffsetPages>(values::OffsetPages::kTrue, kOffsetOutput, values::OffsetPages::kFalse),
    Test<field::Punch>(values::Punch::k2Holes, kTwoHolePunch, values::Punch::kNone),
    Test<field::Punch>(values::Punch::k3Holes, kThreeHolePunch, values::Punch::kNone),
    Test<field::Punch>(values::Punch::k4Holes, kFourHolePunch, values::Punch::kNone),
    Test<field::Punch>(values::Punch::kGBCStreampunch, kStreamPunch, values::Punch::kNone),
    Test<field::Staple>(staple::k1Staple, kOneStaple, staple::kNone),
    Test<field::Staple>(staple::k1StapleLeft, kOneStaple, staple::kNone),
    Test<field::Staple>(staple::k1StapleRight, kOneStaple, staple::kNone),
    Test<field::Staple>(staple::k2StaplesNarrow, kTwoStaples, staple::kNone),
    Test<field::Staple>(staple::k2StaplesNormal, kTwoStaples, staple::kNone),
    Test<field::Staple>(staple::k2StaplesWide, kTwoStaples, staple::kNone),
    // A stapled Z-fold gives up the fold and keeps the staples.
    Test<field::Fold, field::Staple>(fold::kZFold1, staple::k1Staple, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold1, staple::k1StapleLeft, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold1, staple::k1StapleRight, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold1, staple::k2StaplesNarrow, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold1, staple::k2StaplesNormal, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold1, staple::k2StaplesWide, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold2, staple::k1Staple, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold2, staple::k1StapleLeft, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold2, staple::k1StapleRight, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold2, staple::k2StaplesNarrow, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold2, staple::k2StaplesNormal, kStapledZFolding, fold::kNone),
    Test<field::Fold, field::Staple>(fold::kZFold2, staple::k2StaplesWide, kStapledZFolding, fold::kNone),
    Test<field::Fold>(fold::kZFold1, kZFolding, fold::kNone),
    Test<field::Fold>(fold::kZFold2, kZFolding, fold::kNone),
    Test<field::Fold>(fold::kCenterFold, kCenterFolding, fold::kNone),
    Test<field::Fold>(fold::kLetterFold, kLetterFolding, fold::kNone),
    Test<field::Fold>(fold::kZigZag, kZigZagFolding, fold::kNone),
    Test<field::Fold>(fold::kDoubleParallel, kDoubleParallelFolding, fold::kNone),
    Test<field::Fold>(fold::kGateFold, kGateFolding, fold::kNone),
    Test<field::Fold>(fold::kMultiLetterFold, kMultiLetterFolding, fold::kNone),
    Test<field::Fold>(fold::kMultiCenterFold, kMultiCenterFolding, fold::kNone),
    // A creased multi-sheet centre fold gives up the fold and keeps the crease.
    Test<field::Fold, field::Crease>(fold::kMultiCenterFold, crease::k1Piece, kMultiCenterFoldingCreased, fold::kNone),
    Test<field::Fold, field::Crease>(fold::kMultiCenterFold, crease::k2Pieces, kMultiCenterFoldingCreased, fold::kNone),
    Test<field::Fold, field::Crease>(fold::kMultiCenterFold, crease::k3Pieces, kMultiCenterFoldingCreased, fold::kNone),
    Test<field::Fold, field::Crease>(fold::kMultiCenterFold, crease::k4Pieces, kMultiCenterFoldingCreased, fold::kNone),
    Test<field::Slit>(slit::kFirstOnly, kSlitting, slit::kOff),
    Test<field::Slit>(slit::kAll, kSlitting, slit::kOff),
    Test<field::Crease>(crease::k1Piece, kCreasing, crease::kOff),
    Test<field::Crease>(crease::k2Pieces, kCreasing, crease::kOff),
    Test<field::Crease>(crease::k3Pieces, kCreasing, crease::kOff),
    Test<field::Crease>(crease::k4Pieces, kCreasing, crease::kOff),
    // Four-position stitching gives up the stitch and keeps the slit.
    Test<field::Stitch, field::Slit>(stitch::k4Positions, slit::kOff, kFourPositionStitching, stitch::kNone),
    Test<field::Stitch, field::Slit>(stitch::k4Positions, slit::kAll, kFourPositionStitchingSlit, stitch::kNone),
    Test<field::Stitch, field::Slit>(stitch::k4Positions, slit::kFirstOnly, kFourPositionStitchingSlit, stitch::kNone),
    Test<field::Stitch>(stitch::k2Positions, kStitching, stitch::kNone),
    Test<field::Stitch>(stitch::k4Positions, kStitching, stitch::kNone),
    Test<field::PerfectBindMode>(bind::kBlank, kPerfectBinding, bind::kNone),
    Test<field::PerfectBindMode>(bind::k1In1Portrait, kPerfectBinding, bind::kNone),
    Test<field::PerfectBindMode>(bind::k1In1Landscape, kPerfectBinding, bind::kNone),
    Test<field::PerfectBindMode>(bind::k2In1, kPerfectBinding, bind::kNone),
    Test<field::PerfectBindMode>(bind::k3In1, kPerfectBinding, bind::kNone),
    // Ring binding is tested for the first and the last sheet.
    Test<field::RingBinding, field::PrintedSideFirst>(values::RingBinding::kTrue, values::PrintedSideFirst::kInside,
                                                      kRingBindingFirstInside, values::RingBinding::kFalse),
    Test<field::RingBinding, field::PrintedSideLast>(values::RingBinding::kTrue, values::PrintedSideLast::kOutside,
                                                     kRingBindingLastOutside, values::RingBinding::kFalse),
    Test<field::RingBinding, field::PrintedSideFirst>(values::RingBinding::kTrue, values::PrintedSideFirst::kOutside,
                                                      kRingBindingFirstOutside, values::RingBinding::kFalse),
    Test<field::RingBinding, field::PrintedSideLast>(values::RingBinding::kTrue, values::PrintedSideLast::kInside,
                                                     kRingBindingLastInside, values::RingBinding::kFalse),
    Test<field::OutputBin>(bin::kStacker1Main, kStackerOutput, bin::kAuto),
    Test<field::OutputBin>(bin::kStacker2Main, kStackerOutput, bin::kAuto),
    Test<field::OutputBin>(bin::kStacker3Main, kStackerOutput, bin::kAuto),
    Test<field::OutputBin>(bin::kMultiFoldMain, kMultiFolderOutput, bin::kAuto),
    Test<field::OutputBin>(bin::kMultiFoldSub, kMultiFolderOutput, bin::kAuto),
    Test<field::InputSlot>(values::InputSlot::kAuto, kAutoTrayFeed, values::InputSlot::kTray1),
    Test<field::InputSlot>(values::InputSlot::kRollFeeder, kRollFeederFeed, values::InputSlot::kAuto),
};
// Adding or removing a row must be matched here, so that a row lost or doubled by accident stops
// the build.
static_assert(kPaperTests.size() == 66);

// Returns true when it has changed the record, which tells the caller to try nothing further for
// this row. False means that the direction was already automatic, is in progress, or would not
// make the sheet acceptable for this feature; the record is then untouched.
bool LeaveFeedDirToDevice(CoreData& record, ChangeTracker& tracker, SheetFindings& findings, PaperFeature feature) {
    if (Get<field::FeedDir>(record) == values::FeedDir::kAuto || tracker.IsInProgress<field::FeedDir>()) return false;
    if (!findings.FeedDirAutoAccepted(feature)) return false;
    SetFeedDir(record, values::FeedDir::kAuto, tracker);
    return true;
}

// While the sheet itself is being changed the binding that suits the new
// sheet is tried, otherwise the other binding edge.
std::optional<std::uint8_t> BindingToTry(const CoreData& record, const ChangeTracker& tracker) {
    const std::int32_t current = Get<field::Binding>(record);
    // With the sheet not in progress, the staple and the n-up count take part in choosing the
    // other edge, so the result depends on more than the current binding.
    if (!PaperSizeInProgress(record, tracker))
        return static_cast<std::uint8_t>(
            settings::AlternateBinding(current, Get<field::Staple>(record), Get<field::NUpCount>(record)));
    const std::int32_t suggested = settings::SuggestedBinding(record);
    // No suggestion, or one equal to the current edge, leaves nothing to try. The caller then goes
    // on to switching the option off instead of setting the same edge again.
    if (suggested == settings::kNoBindingSuggestion || suggested == current) return std::nullopt;
    return static_cast<std::uint8_t>(suggested);
}

bool ChangeBinding(CoreData& record, ChangeTracker& tracker, SheetFindings& findings, PaperFeature feature) {
    // An operation in progress on the feed direction blocks this step as well as one on the
    // binding itself.
    if (BindingOrFeedDirInProgress(record, tracker)) return false;
    const std::optional<std::uint8_t> binding = BindingToTry(record, tracker);
    // The edge is judged for the tested feature alone before it is set, so a refused candidate
    // costs no change to the record.
    if (!binding.has_value() || !findings.BindingAccepted(*binding, feature)) return false;
    SetBinding(record, *binding, tracker);
    return true;
}

// The switched-off option changed the record, so every test runs again.
void SwitchOff(CoreData& record, ChangeTracker& tracker, const OptionSetting& lastResort) {
    // An option in progress keeps its value even though the sheet is refused. No new pass starts
    // in that case, since nothing has changed, and the caller's loop moves on to its next row.
    if (lastResort.InProgress(record, tracker)) return;
    lastResort.Apply(record, tracker);
    // The nested pass is what re-tests rows that the outer loop has already gone by. No row has an
    // off value as its first condition, except InputSlot: a refused kRollFeeder becomes kAuto, the
    // nested pass then tests kAuto, and that may fall back to kTray1, which no row tests. A new
    // row or off value should keep clear of cycles, because each switch-off enters this function
    // again.
    EnforcePaperRules(record, tracker);
}

// The remedies stand in the order of what they give up: the feed direction, the binding edge, and
// last the option. Each of the first two reports whether it changed the record, so at most one of
// the three acts for a row in one call.
void Enforce(CoreData& record, ChangeTracker& tracker, SheetFindings& findings, const PaperTest& test) {
    if (findings.SheetAccepted(test.feature)) return;
    if (LeaveFeedDirToDevice(record, tracker, findings, test.feature)) return;
    if (ChangeBinding(record, tracker, findings, test.feature)) return;
    SwitchOff(record, tracker, test.LastResort());
}

}  // namespace

void EnforcePaperRules(CoreData& record, ChangeTracker& tracker) {
    // The findings belong to a single pass. A nested pass builds its own from the record as it
    // stands after the switch-off.
    SheetFindings findings(record, tracker);
    // Conditions are read from the record when their row is reached, so a change made by one row
    // decides whether later rows apply. With kZFold1 and k1Staple, the kOneStaple row comes first:
    // if it drops the staple, the stapled Z-fold rows no longer hold and the fold is tested by
    // kZFolding alone. If the staple is accepted but the stapled fold is not, the fold may go and
    // the staple stays.
    for (const PaperTest& test : kPaperTests)
        if (test.Holds(record)) Enforce(record, tracker, findings, test);
}

void SyncFullBleedWithPaper(CoreData& record, ChangeTracker& tracker) {
    // Both sizes go into the requirement, so this has to run again after a change to either of
    // them.
    switch (settings::FullBleedRequirement(Get<field::PageSize>(record), Get<field::TargetPaperSize>(record))) {
    case settings::kFullBleedRequired:
        // The braces hold the value to be replaced and the last argument its replacement: kFalse
        // becomes kTrue here, and kTrue becomes kFalse in the case below.
        GuardedRule<field::FullBleed>(record, tracker, {values::FullBleed::kFalse}, values::FullBleed::kTrue);
        break;
    case settings::kFullBleedForbidden:
        GuardedRule<field::FullBleed>(record, tracker, {values::FullBleed::kTrue}, values::FullBleed::kFalse);
        break;
    // Without a requirement either way, the present FullBleed setting stands.
    default: break;
    }
}

}  // namespace rules
