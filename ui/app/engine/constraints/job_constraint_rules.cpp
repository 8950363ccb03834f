/*
 * Turns the job side of a print record into disabled fields and values: perfect-binding cover
 * trays, forms, secure print, authentication, account tracking and envelopes. Most of the logic
 * sits in constant tables whose rows name targets and the conditions that take them away; small
 * predicates supply the conditions a plain field comparison cannot express. The three Add
 * functions pass these tables to EvaluateRules, and the cover trays also get a loop, because each
 * tray needs its own answer from PerfectBindTrayChoice. Conditions read the record, the installed
 * units and the optional capability, while results go to the list pair.
 */
#include "ui/app/engine/constraints/job_constraint_rules.h"

#include "rules/options/perfect_bind_tray_choice.h"
#include "rules/paper/media_deny_lists.h"
#include "settings/paper/tray_index_map.h"
#include "settings/paper/tray_media.h"
#include "settings/record/enum_values.h"

namespace kestrum {

namespace {

namespace f = settings::field;
namespace v = settings::values;
using rules::ValueSet;
using settings::InstalledUnit;

// The paper trays by their InputSlot numbers, Tray1 to the roll feeder.
constexpr std::uint8_t kPaperTrays[] = {
#define AUTO_TRAY(name)
#define TRAY(name) v::InputSlot::k##name,
#include "settings/paper/trays.def"
};

// Looks up the tray's row in the index map and takes its PerfectBindTray column, since cover trays
// have a numbering of their own. There is no range check, so the argument must be a valid row; the
// callers here pass only entries of kPaperTrays.
std::uint8_t PerfectBindTrayOf(std::uint8_t tray) noexcept {
    const auto column = static_cast<std::size_t>(settings::TrayColumn::PerfectBindTray);
    return static_cast<std::uint8_t>(settings::kTrayIndexMap[tray][column]);
}

// Pick returns the tray that perfect binding would really use when asked for this one. Getting the
// same number back means the request is honoured; if Pick(3) answers 5, tray 3 is not kept.
bool KeptAsPreferred(const rules::PerfectBindTrayChoice& choice, std::uint8_t coverTray) noexcept {
    return choice.Pick(coverTray) == coverTray;
}

// One matching property is enough: a tray with a known type and color but the weight of
// kMediaNotGiven still counts as having no media.
bool HoldsAbsentMedia(const settings::TrayMedia& media) noexcept {
    const settings::TrayMedia& absent = rules::kMediaNotGiven;
    return media.mediaType == absent.mediaType || media.mediaWeight == absent.mediaWeight ||
           media.mediaColor == absent.mediaColor || media.mediaPrepunched == absent.mediaPrepunched;
}

// Looks for one tray that passes both tests and stops at the first. The media test comes first, so
// the tray choice is not asked about a tray without media. The answer is true only after every
// paper tray has failed.
bool NoTrayFeedsPrintedCovers(const ConstraintInputs& in) noexcept {
    const rules::PerfectBindTrayChoice choice(in.record, &in.installed);
    for (const std::uint8_t tray : kPaperTrays)
        if (!HoldsAbsentMedia(settings::GetTrayMedia(tray, in.record)) &&
            KeptAsPreferred(choice, PerfectBindTrayOf(tray)))
            return false;
    return true;
}

// Only the four printed modes are targets, so kNone and kBlank stay untouched by this rule when no
// tray can feed printed covers.
constexpr ConstraintRule kPrintedCoverRules[] = {
    {.targets = Values<f::PerfectBindMode>({v::PerfectBindMode::k1In1Portrait, v::PerfectBindMode::k1In1Landscape,
                                            v::PerfectBindMode::k2In1, v::PerfectBindMode::k3In1}),
     .when = {Holds(&NoTrayFeedsPrintedCovers)}},
};

// The cast makes -1 match whether a 32-bit field is stored signed or unsigned: 0xFFFFFFFF also
// becomes -1.
bool NoJobForm(const ConstraintInputs& in) noexcept {
    return static_cast<std::int32_t>(settings::Get<f::JobForm>(in.record)) == -1;
}
// Two pages still pass; the pattern is taken away from three pages on.
bool JobFormOverTwoPages(const ConstraintInputs& in) noexcept {
    return settings::Get<f::JobFormPageCount>(in.record) > 2;
}

// Guard for the rows that depend on the capability. CapabilityPublicMode and CapabilityTrackType
// dereference the pointer unchecked, so a row that uses either must name this guard.
bool CapabilityGiven(const ConstraintInputs& in) noexcept { return in.capability != nullptr; }
std::uint32_t CapabilityPublicMode(const ConstraintInputs& in) noexcept {
    return static_cast<std::uint32_t>(in.capability->PublicMode());
}
std::uint32_t CapabilityTrackType(const ConstraintInputs& in) noexcept {
    return static_cast<std::uint32_t>(in.capability->TrackType());
}
// Reads the inputs and not the capability itself, yet its rows carry the guard too: without a
// capability, neither the row for 0 nor the row for 1 applies.
std::uint32_t CapabilityKept(const ConstraintInputs& in) noexcept { return in.capabilityKept; }

constexpr ValueSet kWaitModesButSecurePrint = ValueSet::AllBut(v::WaitMode::kSecurePrint, v::WaitMode::kCount);

// The clauses of one row must hold together, while separate rows are alternatives. So kEnvelope
// for tray 4 goes only when the envelope unit is 0 and both the wait mode and the output method
// are listed; under kSecurePrint that row does nothing. Track types 1 to 3 take AccountTrack away,
// and type 3 also takes the department name through a second row.
constexpr ConstraintRule kJobRules[] = {
    {.targets = Fields<f::FormPrintPattern>(), .when = {Holds(&NoJobForm)}},
    {.targets = Fields<f::FormPrintPattern>(), .when = {Holds(&JobFormOverTwoPages)}},
    {.targets = Fields<f::WaitModeSecurePrintId>(), .when = {IsEach<f::WaitMode>(kWaitModesButSecurePrint)}},
    {.targets = Fields<f::WaitModePassword>(), .when = {IsEach<f::WaitMode>(kWaitModesButSecurePrint)}},
    {.targets = Values<f::MediaTypeTray4>({v::MediaTypeTray4::kEnvelope}),
     .when = {UnitIs<InstalledUnit::EnvelopeUnit>(0),
              IsEach<f::WaitMode>({v::WaitMode::kNone, v::WaitMode::kProofMode, v::WaitMode::kProofMode1st,
                                   v::WaitMode::kWait, v::WaitMode::kHoldPrint}),
              IsEach<f::OutputMethod>(
                  {v::OutputMethod::kPrint, v::OutputMethod::kSaveInUBAndP, v::OutputMethod::kForm})}},
    {.targets = Fields<f::UserAuthenticationPublic, f::UserAuthenticationUserName, f::UserAuthenticationPassword,
                       f::UserAuthenticationServer>(),
     .when = {Is<f::UserAuthentication>(v::UserAuthentication::kOff)}},
    {.targets = Fields<f::UserAuthenticationServer>(),
     .when = {Is<f::UserAuthentication>(v::UserAuthentication::kMainBody)}},
    {.targets = Fields<f::UserAuthenticationUserName, f::UserAuthenticationPassword, f::UserAuthenticationServer>(),
     .when = {Is<f::UserAuthentication>(v::UserAuthentication::kRelayServer)}},
    {.targets = Fields<f::UserAuthenticationUserName, f::UserAuthenticationPassword, f::UserAuthenticationServer>(),
     .when = {Is<f::UserAuthenticationPublic>(v::UserAuthenticationPublic::kTrue)}},
    // Public mode 2: the device admits no public users.
    {.targets = Fields<f::UserAuthenticationPublic>(),
     .when = {ValueIs(&CapabilityPublicMode, 2)},
     .guard = &CapabilityGiven},
    {.targets = Fields<f::AccountTrack>(),
     .when = {ValueIsEach(&CapabilityTrackType, {1, 2, 3})},
     .guard = &CapabilityGiven},
    // Track type 3: an access code without an account name.
    {.targets = Fields<f::AccountTrackDepartmentName>(),
     .when = {ValueIs(&CapabilityTrackType, 3)},
     .guard = &CapabilityGiven},
    {.targets = Fields<f::AccountTrackDepartmentName, f::AccountTrackPassword>(),
     .when = {Is<f::AccountTrack>(v::AccountTrack::kFalse)}},
    // The server kinds need a capability kept for the printer; a kept one
    // decides the kind of authentication itself.
    {.targets =
         Values<f::UserAuthentication>({v::UserAuthentication::kExternalServer, v::UserAuthentication::kRelayServer}),
     .when = {ValueIs(&CapabilityKept, 0)},
     .guard = &CapabilityGiven},
    {.targets = Fields<f::UserAuthentication>(), .when = {ValueIs(&CapabilityKept, 1)}, .guard = &CapabilityGiven},
};

// Compares with the MediaTypeAuto number whichever slot is selected, so it relies on GetTrayMedia
// giving media types on that one scale. Envelopes in a tray that is not selected have no effect.
bool SelectedTrayHoldsEnvelopes(const ConstraintInputs& in) noexcept {
    const std::uint8_t slot = settings::Get<f::InputSlot>(in.record);
    return settings::GetTrayMedia(slot, in.record).mediaType == v::MediaTypeAuto::kEnvelope;
}

constexpr ConstraintRule kEnvelopeRules[] = {
    {.targets = Fields<f::Duplex, f::FaceUp, f::OffsetCopies, f::OffsetCopiesCount, f::OffsetPages, f::OffsetPagesCount,
                       f::Punch, f::Staple, f::Fold, f::FoldDirection, f::Stitch, f::Trim, f::SquareFold, f::Slit,
                       f::PerfectBindMode, f::RingBinding>(),
     .when = {Holds(&SelectedTrayHoldsEnvelopes)}},
    {.targets =
         Values<f::OutputBin>({v::OutputBin::kStacker1Main, v::OutputBin::kStacker2Main, v::OutputBin::kStacker3Main,
                               v::OutputBin::kMultiFoldMain, v::OutputBin::kMultiFoldSub}),
     .when = {Holds(&SelectedTrayHoldsEnvelopes)}},
    {.targets = Fields<f::InputSlot, f::HeaderPage, f::FrontCoverTray, f::BackCoverTray>(),
     .when = {Holds(&SelectedTrayHoldsEnvelopes)}},
};

}  // namespace

// Writes a state for each paper tray, kept or not, and then runs the printed-cover table. The Auto
// tray is not in kPaperTrays and so gets no state here.
void AddPerfectBindTrayRules(const ConstraintInputs& in, ListPair lists) {
    const rules::PerfectBindTrayChoice choice(in.record, &in.installed);
    for (const std::uint8_t tray : kPaperTrays) {
        const std::uint8_t coverTray = PerfectBindTrayOf(tray);
        // The flag is true when the tray is to be disabled, hence the negation: a tray that Pick
        // keeps is written with false.
        WriteFieldValueState(lists, in.record, f::PerfectBindTray::kIndex, !KeptAsPreferred(choice, coverTray),
                             coverTray);
    }
    EvaluateRules(kPrintedCoverRules, in, lists);
}

void AddJobRules(const ConstraintInputs& in, ListPair lists) { EvaluateRules(kJobRules, in, lists); }

void AddEnvelopeRules(const ConstraintInputs& in, ListPair lists) { EvaluateRules(kEnvelopeRules, in, lists); }

}  // namespace kestrum
