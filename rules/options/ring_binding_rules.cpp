// The rules of ring binding. A ring-bound job has no booklet layout, no
// staple, punch or fold, no reverse, face-up, grouped or offset output, no
// post-inserter covers, no perfect binding, slitting, creasing or rotation,
// and leaves the device only by the Auto tray or an external finisher. The
// sheet is checked for the printed sides of the first and the last sheet,
// and the selected tray's media for ring binding.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace paper_feature = settings::paper_feature;
namespace values = settings::values;

namespace rules {

namespace {

// Reads the record at each call and keeps nothing, so the answer follows changes made between two
// steps of the rules.
bool RingBound(const CoreData& record) { return Get<field::RingBinding>(record) == values::RingBinding::kTrue; }

// The condition arrives as a callable, not as a bool, so that a rule asking it sees the record of
// that moment. A bool taken at the start would still say true after a cascade had ended the ring
// binding.
void WithdrawLayoutAndFinishing(CoreData& record, ChangeTracker& tracker, auto ringBound) {
    GuardedRule<field::Layout>(record, tracker, ringBound, {values::Layout::kBooklet, values::Layout::kAdhBinding},
                               values::Layout::kNone);
    GuardedRule<field::Staple>(record, tracker, ringBound,
                               {values::Staple::k1Staple, values::Staple::k1StapleLeft, values::Staple::k1StapleRight,
                                values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal,
                                values::Staple::k2StaplesWide},
                               values::Staple::kNone);
    // The stream punch is excluded along with the hole punches. The rules of punching withdraw the
    // ring binding in turn, so the pair is covered whichever of the two options is chosen last.
    GuardedRule<field::Punch>(
        record, tracker, ringBound,
        {values::Punch::k2Holes, values::Punch::k3Holes, values::Punch::k4Holes, values::Punch::kGBCStreampunch},
        values::Punch::kNone);
    // Both Z-folds belong to this set, though a hole punch tolerates them: kZFold1 is set to kNone
    // for a ring-bound job but stays with k2Holes.
    GuardedRule<field::Fold>(record, tracker, ringBound,
                             {values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag,
                              values::Fold::kDoubleParallel, values::Fold::kGateFold, values::Fold::kZFold1,
                              values::Fold::kZFold2, values::Fold::kMultiLetterFold, values::Fold::kMultiCenterFold},
                             values::Fold::kNone);
}

// Each target here falls back to its plain setting. The bins come last, after the covers and the
// offsets, and get a list of what is refused, not of what is allowed.
void WithdrawOutputOrderAndCovers(CoreData& record, ChangeTracker& tracker, auto ringBound) {
    GuardedRule<field::FaceUp>(record, tracker, ringBound, {values::FaceUp::kTrue}, values::FaceUp::kFalse);
    GuardedRule<field::NTo1>(record, tracker, ringBound, {values::NTo1::kTrue}, values::NTo1::kFalse);
    // Collation has no neutral value to fall back to here: grouped copies become sorted ones, so
    // kGroup ends as kSort.
    GuardedRule<field::Collate>(record, tracker, ringBound, {values::Collate::kGroup}, values::Collate::kSort);
    GuardedRule<field::OffsetCopies>(record, tracker, ringBound, {values::OffsetCopies::kTrue},
                                     values::OffsetCopies::kFalse);
    GuardedRule<field::OffsetPages>(record, tracker, ringBound, {values::OffsetPages::kTrue},
                                    values::OffsetPages::kFalse);
    // The cover trays are withdrawn without asking whether a post inserter is installed; the
    // matching rows of slitting do ask.
    GuardedRule<field::PIFrontCoverTray>(record, tracker, ringBound,
                                         {values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2},
                                         values::PIFrontCoverTray::kNone);
    GuardedRule<field::PIBackCoverTray>(record, tracker, ringBound,
                                        {values::PIBackCoverTray::kPITray1, values::PIBackCoverTray::kPITray2},
                                        values::PIBackCoverTray::kNone);
    // A bin that is not listed stays chosen. kStacker3Main ends in kAuto, while
    // kThirdPartyFinisherTray is left alone, which is what keeps the external finisher open to
    // ring-bound jobs. A new bin would therefore be accepted until it is added here.
    GuardedRule<field::OutputBin>(
        record, tracker, ringBound,
        {values::OutputBin::kStackerAuto, values::OutputBin::kStacker1Main, values::OutputBin::kStacker2Main,
         values::OutputBin::kStacker3Main, values::OutputBin::kStacker1Sub, values::OutputBin::kStacker2Sub,
         values::OutputBin::kStacker3Sub, values::OutputBin::kMultiFoldMain, values::OutputBin::kMultiFoldSub,
         values::OutputBin::kSaddleSub, values::OutputBin::kStaplerMain, values::OutputBin::kStaplerSub,
         values::OutputBin::kBinderSub},
        values::OutputBin::kAuto);
}

// Perfect binding, slitting, creasing and the turned page are withdrawn last, just before the
// sheet is checked.
void WithdrawBindingAndSheetFinishing(CoreData& record, ChangeTracker& tracker, auto ringBound) {
    GuardedRule<field::PerfectBindMode>(record, tracker, ringBound,
                                        {values::PerfectBindMode::kBlank, values::PerfectBindMode::k1In1Portrait,
                                         values::PerfectBindMode::k1In1Landscape, values::PerfectBindMode::k2In1,
                                         values::PerfectBindMode::k3In1},
                                        values::PerfectBindMode::kNone);
    GuardedRule<field::Slit>(record, tracker, ringBound, {values::Slit::kFirstOnly, values::Slit::kAll},
                             values::Slit::kOff);
    GuardedRule<field::Crease>(
        record, tracker, ringBound,
        {values::Crease::k1Piece, values::Crease::k2Pieces, values::Crease::k3Pieces, values::Crease::k4Pieces},
        values::Crease::kOff);
    // The turned page has the opposite rule, which withdraws the ring binding. The two do not
    // chase each other: once Rotate180 is kFalse, the condition of its own rules no longer holds.
    GuardedRule<field::Rotate180>(record, tracker, ringBound, {values::Rotate180::kTrue}, values::Rotate180::kFalse);
}

// The ring binding is read once for the four checks, each printed side
// afresh before each step: a job is checked for its first and its last
// sheet.
void CheckPaperForPrintedSides(CoreData& record, ChangeTracker& tracker) {
    const bool ringBound = RingBound(record);
    // Joins the shared ring binding answer with the test of one side. The side is not read when
    // the job is not ring-bound. The inner condition refers to sideIs and ringBound by reference,
    // so it must not be used after this call has ended.
    const auto check = [&](settings::PaperFeature feature, auto sideIs) {
        ResolvePaperForFeature(record, tracker, feature, kStandardTargetPapers, PaperSwitchOff::None,
                               [&] { return ringBound && sideIs(); });
    };
    // The four checks run in the same order as those for a change of a printed side, first inside,
    // last outside, first outside, last inside. With both sides inside, the conditions of the
    // first and the fourth hold, and the fourth works on the sheet that the first left.
    check(paper_feature::kRingBindingFirstInside,
          [&] { return Get<field::PrintedSideFirst>(record) == values::PrintedSideFirst::kInside; });
    check(paper_feature::kRingBindingLastOutside,
          [&] { return Get<field::PrintedSideLast>(record) == values::PrintedSideLast::kOutside; });
    check(paper_feature::kRingBindingFirstOutside,
          [&] { return Get<field::PrintedSideFirst>(record) == values::PrintedSideFirst::kOutside; });
    check(paper_feature::kRingBindingLastInside,
          [&] { return Get<field::PrintedSideLast>(record) == values::PrintedSideLast::kInside; });
}

}  // namespace

// Conflicting options are withdrawn first, then the sheet is fitted, then the tray media is
// checked. When ring binding is switched off no condition here holds, and the withdrawn options
// are not brought back.
template <>
void Rules<field::RingBinding>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto ringBound = [&record] { return RingBound(record); };
    WithdrawLayoutAndFinishing(record, tracker, ringBound);
    WithdrawOutputOrderAndCovers(record, tracker, ringBound);
    WithdrawBindingAndSheetFinishing(record, tracker, ringBound);
    CheckPaperForPrintedSides(record, tracker);
    // The ring binding is read again, because the steps above may have changed the record. The
    // action passed to the media check switches off the ring binding itself.
    if (RingBound(record))
        CheckTrayMediaForFeature(record, tracker, media_feature::kRingBindingOn,
                                 SetTo<field::RingBinding>(values::RingBinding::kFalse));
}

}  // namespace rules
