// The rules of stacked output, of output through an external finisher and
// of the page turned by 180 degrees. The finisher and the turn exclude each
// other; a turned page takes no binding, stapling, punching, folding or
// creasing.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace bin = values::OutputBin;
namespace frontCover = values::PIFrontCoverTray;
namespace backCover = values::PIBackCoverTray;
namespace mode = values::PerfectBindMode;
namespace staple = values::Staple;
namespace punch = values::Punch;
namespace fold = values::Fold;
namespace crease = values::Crease;

}  // namespace

// Stacked output leaves the bins that cannot stack.
template <>
void Rules<field::Pile>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Evaluated against the record when a rule asks, so the value argument of the function can
    // stay unnamed.
    const auto piled = [&] { return Get<field::Pile>(record) == values::Pile::kTrue; };
    // The main bins of the stackers are absent from the list and stay chosen: a piled job keeps
    // kStacker1Main, but kStacker1Sub changes to kAuto.
    GuardedRule<field::OutputBin>(record, tracker, piled,
                                  {bin::kStacker1Sub, bin::kStacker2Sub, bin::kStacker3Sub, bin::kMultiFoldSub,
                                   bin::kSaddleSub, bin::kStaplerMain, bin::kStaplerSub, bin::kBinderSub,
                                   bin::kThirdPartyFinisherTray},
                                  bin::kAuto);
}

// Works in both directions: switching the finisher on withdraws what it cannot take, switching it
// off gives up its tray. Switching it on does not choose that tray.
template <>
void Rules<field::ThirdPartyFinisherMode>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    namespace finisher = values::ThirdPartyFinisherMode;
    const auto on = [&] { return Get<field::ThirdPartyFinisherMode>(record) == finisher::kTrue; };
    const auto off = [&] { return Get<field::ThirdPartyFinisherMode>(record) == finisher::kFalse; };
    // Counterpart of the first rule for Rotate180. With both options on, the one whose rules run
    // stays; the other becomes false, and its own matching condition then fails, which ends the
    // exchange.
    GuardedRule<field::Rotate180>(record, tracker, on, {values::Rotate180::kTrue}, values::Rotate180::kFalse);
    GuardedRule<field::OffsetCopies>(record, tracker, on, {values::OffsetCopies::kTrue}, values::OffsetCopies::kFalse);
    GuardedRule<field::OffsetPages>(record, tracker, on, {values::OffsetPages::kTrue}, values::OffsetPages::kFalse);
    GuardedRule<field::PIFrontCoverTray>(record, tracker, on, {frontCover::kPITray1, frontCover::kPITray2},
                                         frontCover::kNone);
    GuardedRule<field::PIBackCoverTray>(record, tracker, on, {backCover::kPITray1, backCover::kPITray2},
                                        backCover::kNone);
    // The one rule that runs on the off condition. A job left with kThirdPartyFinisherTray after
    // the mode has become kFalse would name a tray of a finisher no longer in use, so the bin
    // returns to kAuto.
    GuardedRule<field::OutputBin>(record, tracker, off, {bin::kThirdPartyFinisherTray}, bin::kAuto);
}

// Every rule below depends on the page being turned, so turning it back changes no other option
// and restores none withdrawn earlier.
template <>
void Rules<field::Rotate180>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto turned = [&] { return Get<field::Rotate180>(record) == values::Rotate180::kTrue; };
    // The finisher goes first. Its tray is not handled here: it is the off rule of the finisher
    // mode that sends kThirdPartyFinisherTray to kAuto.
    GuardedRule<field::ThirdPartyFinisherMode>(record, tracker, turned, {values::ThirdPartyFinisherMode::kTrue},
                                               values::ThirdPartyFinisherMode::kFalse);
    GuardedRule<field::PerfectBindMode>(
        record, tracker, turned, {mode::kBlank, mode::k1In1Portrait, mode::k1In1Landscape, mode::k2In1, mode::k3In1},
        mode::kNone);
    // All six staple positions are listed by name, so a new one would remain allowed on a turned
    // page until it is added here.
    GuardedRule<field::Staple>(record, tracker, turned,
                               {staple::k1Staple, staple::k1StapleLeft, staple::k1StapleRight, staple::k2StaplesNarrow,
                                staple::k2StaplesNormal, staple::k2StaplesWide},
                               staple::kNone);
    GuardedRule<field::Punch>(record, tracker, turned,
                              {punch::k2Holes, punch::k3Holes, punch::k4Holes, punch::kGBCStreampunch}, punch::kNone);
    // The Z-folds are included, as they are for ring binding: a turned page with kZFold2 ends with
    // kNone.
    GuardedRule<field::Fold>(record, tracker, turned,
                             {fold::kCenterFold, fold::kZFold1, fold::kZFold2, fold::kLetterFold, fold::kZigZag,
                              fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold, fold::kMultiCenterFold},
                             fold::kNone);
    GuardedRule<field::Crease>(record, tracker, turned,
                               {crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces}, crease::kOff);
    // Ring binding withdraws the turned page in its own rules, so both orders of choosing the two
    // are covered.
    GuardedRule<field::RingBinding>(record, tracker, turned, {values::RingBinding::kTrue}, values::RingBinding::kFalse);
}

}  // namespace rules
