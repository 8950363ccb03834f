/*
 * Disables the values that would switch on a finishing, cover or output option which the paper
 * cannot take. Each table row joins three things: the values to disable, a check that the option
 * is still at its off value, and a media feature to ask about. MediaRefuses turns that feature
 * into a condition at compile time, and MediaRefuse answers it at run time from the record's tray
 * media and the installed units. AddMediaRules hands the whole table to EvaluateRules.
 */
#include "ui/app/engine/constraints/media_constraint_rules.h"

#include "rules/paper/media_rules.h"
#include "settings/paper/tray_media.h"
#include "settings/record/enum_values.h"
#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

namespace {

namespace f = settings::field;
namespace v = settings::values;
namespace feature = rules::media_feature;

// The media of the selected tray refuse the feature, and so do those of the
// Auto tray, which are asked only then.
template <rules::MediaFeature Feature>
bool MediaRefuse(const ConstraintInputs& in) noexcept {
    // Fetches a tray's media from the record and asks whether they allow the feature. The
    // installed units go along with the question, so the answer may depend on the equipment as
    // well as on the paper.
    const auto allowedFrom = [&in](std::int32_t tray) {
        return rules::MediaAllowedForFeature(settings::GetTrayMedia(tray, in.record), Feature, &in.installed);
    };
    // Both trays must refuse before the condition holds. If the selected tray's media refuse but
    // the Auto tray's allow the feature, the result is false and the values stay enabled. With
    // Auto itself selected, both questions concern the same media, so the second cannot change the
    // outcome.
    return !allowedFrom(settings::Get<f::InputSlot>(in.record)) && !allowedFrom(v::InputSlot::kAuto);
}

// The feature is a template argument so that each one yields a plain function taking only the
// inputs, whose address Holds can take. A lambda capturing the feature would not convert to a
// function pointer. Being constexpr, the clause can stand in the constant table below.
template <rules::MediaFeature Feature>
constexpr Clause MediaRefuses() {
    return Holds(&MediaRefuse<Feature>);
}

// The crease values that mean creasing is on, used as targets by five rows. kOff is left out, so
// these rows cannot take away the choice of no crease.
constexpr IndexList kCreasePieces = IndexRange(v::Crease::k1Piece, v::Crease::k4Pieces);

// Each row first requires the target field to be at its off value, so a value already chosen is
// not disabled here even when the media refuse it. Some features cover a pair of options, such as
// a fold with a crease, and are asked when the second option is about to be added. For example,
// with Crease at kOff, Fold at kMultiLetterFold and media refusing kFoldMultiLetterCreased, the
// four piece counts are disabled, while the rows for Fold stay idle because it is not kNone. The
// uncreased multi-fold rows require Crease at kOff for the same reason. A new row needs its
// field's own off value, which is kTrue for FaceUp and kAuto for OutputBin.
constexpr ConstraintRule kMediaRules[] = {
    {.targets = Values<f::Fold>({v::Fold::kZFold1, v::Fold::kZFold2}),
     .when = {Is<f::Fold>(v::Fold::kNone), MediaRefuses<feature::kFoldZ>()}},
    {.targets = Values<f::Fold>({v::Fold::kCenterFold}),
     .when = {Is<f::Fold>(v::Fold::kNone), MediaRefuses<feature::kFoldCenter>()}},
    {.targets = Values<f::Fold>({v::Fold::kLetterFold}),
     .when = {Is<f::Fold>(v::Fold::kNone), MediaRefuses<feature::kFoldLetter>()}},
    {.targets = Values<f::Fold>({v::Fold::kZigZag}),
     .when = {Is<f::Fold>(v::Fold::kNone), MediaRefuses<feature::kFoldZigZag>()}},
    {.targets = Values<f::Fold>({v::Fold::kDoubleParallel}),
     .when = {Is<f::Fold>(v::Fold::kNone), MediaRefuses<feature::kFoldDoubleParallel>()}},
    {.targets = Values<f::Fold>({v::Fold::kGateFold}),
     .when = {Is<f::Fold>(v::Fold::kNone), MediaRefuses<feature::kFoldGate>()}},
    {.targets = Values<f::Crease>(kCreasePieces),
     .when = {Is<f::Crease>(v::Crease::kOff), Is<f::Fold>(v::Fold::kMultiLetterFold),
              MediaRefuses<feature::kFoldMultiLetterCreased>()}},
    {.targets = Values<f::Crease>(kCreasePieces),
     .when = {Is<f::Crease>(v::Crease::kOff), Is<f::Fold>(v::Fold::kMultiCenterFold),
              MediaRefuses<feature::kFoldMultiCenterCreased>()}},
    {.targets = Values<f::Fold>({v::Fold::kMultiCenterFold}),
     .when = {Is<f::Fold>(v::Fold::kNone), Is<f::Crease>(v::Crease::kOff), MediaRefuses<feature::kFoldMultiCenter>()}},
    {.targets = Values<f::Fold>({v::Fold::kMultiLetterFold}),
     .when = {Is<f::Fold>(v::Fold::kNone), Is<f::Crease>(v::Crease::kOff), MediaRefuses<feature::kFoldMultiLetter>()}},
    {.targets = Values<f::Stitch>({v::Stitch::k2Positions}),
     .when = {Is<f::Stitch>(v::Stitch::kNone), MediaRefuses<feature::kStitchOn>()}},
    {.targets = Values<f::Crease>(kCreasePieces),
     .when = {Is<f::Crease>(v::Crease::kOff), Is<f::Stitch>(v::Stitch::k2Positions),
              MediaRefuses<feature::kStitch2PositionsCreased>()}},
    {.targets = Values<f::Stitch>({v::Stitch::k4Positions}),
     .when = {Is<f::Stitch>(v::Stitch::kNone), MediaRefuses<feature::kStitchOn>()}},
    {.targets = Values<f::Crease>(kCreasePieces),
     .when = {Is<f::Crease>(v::Crease::kOff), Is<f::Stitch>(v::Stitch::k4Positions),
              MediaRefuses<feature::kStitch4PositionsCreased>()}},
    {.targets = Values<f::Slit>({v::Slit::kFirstOnly, v::Slit::kAll}),
     .when = {Is<f::Slit>(v::Slit::kOff), MediaRefuses<feature::kSlitOn>()}},
    {.targets = Values<f::Crease>(kCreasePieces),
     .when = {Is<f::Crease>(v::Crease::kOff), MediaRefuses<feature::kCreaseOn>()}},
    {.targets = Values<f::SquareFold>({v::SquareFold::kTrue}),
     .when = {Is<f::SquareFold>(v::SquareFold::kFalse), MediaRefuses<feature::kSquareFoldOn>()}},
    {.targets = Values<f::Trim>({v::Trim::kTrue}),
     .when = {Is<f::Trim>(v::Trim::kFalse), MediaRefuses<feature::kTrimOn>()}},
    {.targets = Values<f::Duplex>({v::Duplex::kTrue}),
     .when = {Is<f::Duplex>(v::Duplex::kFalse), MediaRefuses<feature::kDuplexOn>()}},
    {.targets = Values<f::Staple>({v::Staple::k1Staple, v::Staple::k1StapleLeft, v::Staple::k1StapleRight,
                                   v::Staple::k2StaplesNarrow, v::Staple::k2StaplesNormal, v::Staple::k2StaplesWide}),
     .when = {Is<f::Staple>(v::Staple::kNone), MediaRefuses<feature::kStapleAny>()}},
    {.targets = Values<f::Punch>({v::Punch::k2Holes}),
     .when = {Is<f::Punch>(v::Punch::kNone), MediaRefuses<feature::kPunch2Holes>()}},
    {.targets = Values<f::Punch>({v::Punch::k3Holes}),
     .when = {Is<f::Punch>(v::Punch::kNone), MediaRefuses<feature::kPunch3Holes>()}},
    {.targets = Values<f::Punch>({v::Punch::k4Holes}),
     .when = {Is<f::Punch>(v::Punch::kNone), MediaRefuses<feature::kPunch4Holes>()}},
    {.targets = Values<f::Punch>({v::Punch::kGBCStreampunch}),
     .when = {Is<f::Punch>(v::Punch::kNone), MediaRefuses<feature::kPunchGBCStreampunch>()}},
    {.targets = Values<f::RingBinding>({v::RingBinding::kTrue}),
     .when = {Is<f::RingBinding>(v::RingBinding::kFalse), MediaRefuses<feature::kRingBindingOn>()}},
    // The feature is face-down output, whose off value is face-up.
    {.targets = Values<f::FaceUp>({v::FaceUp::kFalse}),
     .when = {Is<f::FaceUp>(v::FaceUp::kTrue), MediaRefuses<feature::kFaceDown>()}},
    {.targets = Values<f::OffsetCopies>({v::OffsetCopies::kTrue}),
     .when = {Is<f::OffsetCopies>(v::OffsetCopies::kFalse), MediaRefuses<feature::kOffsetOn>()}},
    {.targets = Values<f::OffsetPages>({v::OffsetPages::kTrue}),
     .when = {Is<f::OffsetPages>(v::OffsetPages::kFalse), MediaRefuses<feature::kOffsetOn>()}},
    {.targets = Values<f::PerfectBindMode>({v::PerfectBindMode::kBlank, v::PerfectBindMode::k1In1Portrait,
                                            v::PerfectBindMode::k1In1Landscape, v::PerfectBindMode::k2In1,
                                            v::PerfectBindMode::k3In1}),
     .when = {Is<f::PerfectBindMode>(v::PerfectBindMode::kNone), MediaRefuses<feature::kPerfectBindBody>()}},
    {.targets =
         Values<f::OutputBin>({v::OutputBin::kStacker1Main, v::OutputBin::kStacker2Main, v::OutputBin::kStacker3Main}),
     .when = {Is<f::OutputBin>(v::OutputBin::kAuto), MediaRefuses<feature::kOutputStackerMain>()}},
    {.targets = Values<f::OutputBin>({v::OutputBin::kMultiFoldMain, v::OutputBin::kMultiFoldSub}),
     .when = {Is<f::OutputBin>(v::OutputBin::kAuto), MediaRefuses<feature::kOutputMultiFold>()}},
    {.targets = Values<f::HeaderPage>(IndexRange(v::HeaderPage::kAuto, v::HeaderPage::kRollFeeder)),
     .when = {Is<f::HeaderPage>(v::HeaderPage::kOff), MediaRefuses<feature::kHeaderPageOn>()}},
    {.targets = Values<f::FrontCoverTray>(IndexRange(v::FrontCoverTray::kTray1, v::FrontCoverTray::kRollFeeder)),
     .when = {Is<f::FrontCoverTray>(v::FrontCoverTray::kNone), MediaRefuses<feature::kFrontCoverOn>()}},
    {.targets = Values<f::BackCoverTray>(IndexRange(v::BackCoverTray::kTray1, v::BackCoverTray::kRollFeeder)),
     .when = {Is<f::BackCoverTray>(v::BackCoverTray::kNone), MediaRefuses<feature::kBackCoverOn>()}},
};

}  // namespace

// The rows' conditions look at the record and not at the lists, so a value disabled by one row
// does not change what a later row sees. Several rows can name the same crease values for
// different reasons; one that applies is enough to disable them.
void AddMediaRules(const ConstraintInputs& in, ListPair lists) { EvaluateRules(kMediaRules, in, lists); }

}  // namespace kestrum
