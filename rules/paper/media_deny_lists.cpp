/*
 * Holds the constant deny lists and picks one for a media feature code. Small constexpr builders
 * make rows that name a single refused value, and the rows form arrays closed by an end row. The
 * lookup copies the relevant installed units into a plain struct, then a switch either returns a
 * fixed list or asks a helper that chooses by those units. Callers get a pointer into static data,
 * which they neither own nor free, and several codes may receive the same array.
 */
#include "rules/paper/media_deny_lists.h"

#include "settings/record/enum_values.h"

using settings::InstalledUnit;
namespace values = settings::values;

namespace rules {

namespace {

namespace type = values::MediaTypeAuto;
namespace weight = values::MediaWeightAuto;

// Sets the type alone; the other components keep the defaults of a media value that is not given,
// so the row matches the type at any weight. The two builders below work the same way for their
// component.
constexpr MediaDenyRow Type(std::int32_t value) {
    MediaDenyRow row;
    row.mediaType = value;
    return row;
}

constexpr MediaDenyRow Weight(std::int32_t value) {
    MediaDenyRow row;
    row.mediaWeight = value;
    return row;
}

constexpr MediaDenyRow Prepunched(std::int32_t value) {
    MediaDenyRow row;
    row.mediaPrepunched = value;
    return row;
}

// A reader finds the end of a list only by this row, as no length is passed along. A list without
// it would be read past its array.
constexpr MediaDenyRow kEnd = kMediaNotGiven;
constexpr MediaDenyRow kEnvelope = Type(type::kEnvelope);
constexpr MediaDenyRow kPrepunched = Prepunched(values::MediaPrepunchedAuto::kTrue);

// The lists, named by what they refuse; several codes share one.
constexpr MediaDenyRow kNothing[] = {kEnd};
constexpr MediaDenyRow kEnvelopes[] = {kEnvelope, kEnd};
constexpr MediaDenyRow kEnvelopesThick7[] = {kEnvelope, Weight(weight::kThick7), kEnd};
constexpr MediaDenyRow kEnvelopesThin2[] = {kEnvelope, Weight(weight::kThin2), kEnd};
// Shared by stapling, multi-sheet centre folding with the saddle unit, and both features of
// SaddleList with saddle stitcher 2. An edit meant for one of them changes the others too.
constexpr MediaDenyRow kEnvelopesThin2Thick7[] = {kEnvelope, Weight(weight::kThin2), Weight(weight::kThick7), kEnd};
// Serves offsetting with a stacker of 1 to 6, but the stacker's main output only for 1 to 3.
constexpr MediaDenyRow kEnvelopesThick6Up[] = {kEnvelope, Weight(weight::kThick6), Weight(weight::kThick7), kEnd};
constexpr MediaDenyRow kEnvelopesThin2Thick6Up[] = {kEnvelope, Weight(weight::kThin2), Weight(weight::kThick6),
                                                    Weight(weight::kThick7), kEnd};
// Used only for stitching with the saddle unit. Centre folding on the same unit gets the list that
// starts at Thick7, so Thick5 can be refused for the stitch and still pass for the fold.
constexpr MediaDenyRow kEnvelopesThin2Thick5Up[] = {
    kEnvelope, Weight(weight::kThin2), Weight(weight::kThick5), Weight(weight::kThick6), Weight(weight::kThick7), kEnd};
constexpr MediaDenyRow kEnvelopesThick3Up[] = {kEnvelope,
                                               Weight(weight::kThick3),
                                               Weight(weight::kThick4),
                                               Weight(weight::kThick5),
                                               Weight(weight::kThick6),
                                               Weight(weight::kThick7),
                                               kEnd};
constexpr MediaDenyRow kEnvelopesThick2Up[] = {kEnvelope,
                                               Weight(weight::kThick2),
                                               Weight(weight::kThick3),
                                               Weight(weight::kThick4),
                                               Weight(weight::kThick5),
                                               Weight(weight::kThick6),
                                               Weight(weight::kThick7),
                                               kEnd};
constexpr MediaDenyRow kEnvelopesThin2Thick3Up[] = {kEnvelope,
                                                    Weight(weight::kThin2),
                                                    Weight(weight::kThick3),
                                                    Weight(weight::kThick4),
                                                    Weight(weight::kThick5),
                                                    Weight(weight::kThick6),
                                                    Weight(weight::kThick7),
                                                    kEnd};
constexpr MediaDenyRow kEnvelopesThin2Thick2Up[] = {kEnvelope,
                                                    Weight(weight::kThin2),
                                                    Weight(weight::kThick2),
                                                    Weight(weight::kThick3),
                                                    Weight(weight::kThick4),
                                                    Weight(weight::kThick5),
                                                    Weight(weight::kThick6),
                                                    Weight(weight::kThick7),
                                                    kEnd};
constexpr MediaDenyRow kEnvelopesThinToNormal[] = {kEnvelope, Weight(weight::kThin2), Weight(weight::kThin),
                                                   Weight(weight::kNormal), kEnd};
// This list and the next have no envelope row: they refuse by weight alone, whatever the type.
// They serve the creased multi-sheet features.
constexpr MediaDenyRow kThinToNormalThick7[] = {Weight(weight::kThin2), Weight(weight::kThin), Weight(weight::kNormal),
                                                Weight(weight::kThick7), kEnd};
constexpr MediaDenyRow kThinToNormalThick5Up[] = {Weight(weight::kThin2),
                                                  Weight(weight::kThin),
                                                  Weight(weight::kNormal),
                                                  Weight(weight::kThick5),
                                                  Weight(weight::kThick6),
                                                  Weight(weight::kThick7),
                                                  kEnd};

// With the prepunched row: the features that punch or bind.
constexpr MediaDenyRow kMultiFolderPunching[] = {
    kEnvelope, Weight(weight::kThick5), Weight(weight::kThick6), Weight(weight::kThick7), kPrepunched, kEnd};
// Compared with the multi folder's list above, this one adds Thin2 but leaves out Thick5 and
// Thick6, so the same sheet can be punchable on one unit and refused on the other.
constexpr MediaDenyRow kPunchUnitPunching[] = {kEnvelope, Weight(weight::kThin2), Weight(weight::kThick7), kPrepunched,
                                               kEnd};
// Refuses both ends of the weight scale: Thin2 to Normal and Thick5 to Thick7 are out, while
// Thick2 to Thick4 have no row here.
constexpr MediaDenyRow kStreamPunchingAndBindingCovers[] = {kEnvelope,
                                                            Weight(weight::kThin2),
                                                            Weight(weight::kThin),
                                                            Weight(weight::kNormal),
                                                            Weight(weight::kThick5),
                                                            Weight(weight::kThick6),
                                                            Weight(weight::kThick7),
                                                            kPrepunched,
                                                            kEnd};
// Nearly the reverse of the cover list: Thin and Normal have no row, but Thick2 to Thick4 are
// refused. Body and cover of a perfect-bound book therefore need separate lists.
constexpr MediaDenyRow kPerfectBindingBody[] = {kEnvelope,
                                                Weight(weight::kThin2),
                                                Weight(weight::kThick2),
                                                Weight(weight::kThick3),
                                                Weight(weight::kThick4),
                                                Weight(weight::kThick5),
                                                Weight(weight::kThick6),
                                                Weight(weight::kThick7),
                                                kPrepunched,
                                                kEnd};

// The unit bytes that choose a list; all 0 without installed options.
struct MediaUnits {
    std::uint8_t stapler = 0;
    std::uint8_t punchUnit = 0;
    std::uint8_t saddleUnit = 0;
    std::uint8_t multiFolder = 0;
    std::uint8_t stacker = 0;
    std::uint8_t saddleStitcher = 0;
};

// The initialisers are positional, so their order must follow the members of MediaUnits. A null
// pointer gives zeros, which match none of the tests in the helpers below and so lead to the empty
// list.
MediaUnits UnitsOf(const settings::InstallableOptions* installed) {
    if (installed == nullptr) return {};
    return {(*installed)[InstalledUnit::Stapler],    (*installed)[InstalledUnit::PunchUnit],
            (*installed)[InstalledUnit::SaddleUnit], (*installed)[InstalledUnit::MultiFolder],
            (*installed)[InstalledUnit::Stacker],    (*installed)[InstalledUnit::SaddleStitcher]};
}

bool InRange(std::uint8_t value, std::uint8_t low, std::uint8_t high) { return value >= low && value <= high; }

// The multi folder is asked first and wins when both units are present: multiFolder 1 with
// punchUnit 2 gives the multi folder's list. Values outside both ranges refuse nothing.
const MediaDenyRow* PunchingList(const MediaUnits& units) {
    if (InRange(units.multiFolder, 1, 2)) return kMultiFolderPunching;
    if (InRange(units.punchUnit, 1, 4)) return kPunchUnitPunching;
    return kNothing;
}

// A stacker takes precedence over the stapler. With stacker 5 and stapler 1 the result refuses
// Thick6 and Thick7 as well as envelopes, although StackerList refuses only envelopes for stacker
// 5.
const MediaDenyRow* OffsetList(const MediaUnits& units) {
    if (InRange(units.stacker, 1, 6)) return kEnvelopesThick6Up;
    if (units.stapler == 1) return kEnvelopes;
    return kNothing;
}

// The saddle unit is asked before the saddle stitcher, and the choice matters for Thick2: it
// passes with the saddle unit but is refused with stitcher 1 or 2.
const MediaDenyRow* MultiLetterFoldList(const MediaUnits& units) {
    if (units.saddleUnit == 1) return kEnvelopesThin2Thick3Up;
    if (InRange(units.saddleStitcher, 1, 2)) return kEnvelopesThin2Thick2Up;
    return kNothing;
}

// Multi-sheet centre folding and stitching differ only with the saddle unit.
const MediaDenyRow* SaddleList(const MediaUnits& units, const MediaDenyRow* withSaddleUnit) {
    // The caller supplies the one list that differs between folding and stitching. It is used only
    // for saddleUnit 1, which also outranks any saddle stitcher.
    if (units.saddleUnit == 1) return withSaddleUnit;
    if (units.saddleStitcher == 1) return kEnvelopesThin2Thick6Up;
    if (units.saddleStitcher == 2) return kEnvelopesThin2Thick7;
    return kNothing;
}

const MediaDenyRow* StackerList(const MediaUnits& units) {
    if (InRange(units.stacker, 1, 3)) return kEnvelopesThick6Up;
    if (InRange(units.stacker, 4, 6)) return kEnvelopes;
    return kNothing;
}

}  // namespace

// A feature that refuses nothing still gets a valid list holding just the end row; null is kept
// for unknown codes. Callers must tell the two apart, because a null result has no row to read.
const MediaDenyRow* MediaDenyList(MediaFeature code, const settings::InstallableOptions* installed) noexcept {
    using namespace media_feature;
    const MediaUnits units = UnitsOf(installed);
    switch (code) {
    case kDuplexOn:
    case kFaceDown: return kEnvelopesThick7;
    case kPunch2Holes:
    case kPunch3Holes:
    case kPunch4Holes: return PunchingList(units);
    // Unlike the hole punches above, this code does not look at the units, so its list applies
    // even without installed options.
    case kPunchGBCStreampunch: return kStreamPunchingAndBindingCovers;
    case kStapleAny: return kEnvelopesThin2Thick7;
    case kFoldZ:
    case kFoldCenter:
    case kFoldLetter:
    case kFoldZigZag: return kEnvelopesThick3Up;
    case kOffsetOn: return OffsetList(units);
    case kFoldDoubleParallel:
    case kFoldGate: return kEnvelopesThick2Up;
    case kStitch2PositionsCreased:
    case kStitch4PositionsCreased:
    case kFoldMultiCenterCreased: return kThinToNormalThick7;
    case kFoldMultiLetterCreased: return kThinToNormalThick5Up;
    case kFoldMultiLetter: return MultiLetterFoldList(units);
    case kFoldMultiCenter: return SaddleList(units, kEnvelopesThin2Thick7);
    case kStitchOn: return SaddleList(units, kEnvelopesThin2Thick5Up);
    case kTrimOn:
    case kSquareFoldOn: return kEnvelopes;
    case kCreaseOn: return kEnvelopesThinToNormal;
    case kSlitOn: return kEnvelopesThin2;
    case kOutputStackerMain: return StackerList(units);
    case kOutputMultiFold:
    case kHeaderPageOn:
    case kFrontCoverOn:
    case kBackCoverOn: return kEnvelopes;
    case kPerfectBindBody: return kPerfectBindingBody;
    case kPerfectBindCover:
    case kRingBindingOn: return kStreamPunchingAndBindingCovers;
    // A new feature code needs its own case here, or it falls through to null.
    default: return nullptr;
    }
}

}  // namespace rules
