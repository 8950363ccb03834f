/*
 * Runs a compile-time table of options in a fixed order and, for each one whose stored value the
 * installed units cannot give, writes the default record's value by one of three routes. The media
 * fields are then fitted to the trays that are present, and last Tray4 may be given envelopes,
 * which overrides what the fitting left there. These phases share one record and one change list,
 * and the growth of the list during the first phase alone decides the result. The entry point
 * wraps them in one change sequence and puts record and list back when an exception passes
 * through.
 */
#include "rules/layer/reset_unavailable_options.h"

#include <array>
#include <cstdint>
#include <optional>

#include "rules/engine/change_sequence.h"
#include "rules/engine/record_copy.h"
#include "rules/layer/apply_option.h"
#include "rules/layer/change_option.h"
#include "rules/layer/copy_option.h"
#include "rules/units/unit_availability.h"
#include "rules/units/unit_requirements.h"
#include "settings/defaults/default_record.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::InstallableOptions;
namespace values = settings::values;

namespace rules {

namespace {

namespace f = settings::field;

// How a step writes the default. kChange and kApply read the default as a typed value and hand
// that on; kCopy names the default record as the source and never handles the value here, so it
// also suits a field that is not a number.
enum class ResetBy : std::uint8_t { kChange, kApply, kCopy };

// Brings a field to the one type that the availability test takes. A negative number wraps, so -1
// becomes 0xFFFFFFFF. A field that is not a number gives 0, so its content has no part in the
// test.
template <class F>
std::uint32_t StoredBits(const CoreData& record) noexcept {
    if constexpr (F::kIsNumber) {
        return static_cast<std::uint32_t>(Get<F>(record));
    } else {
        return 0;
    }
}

// One step of the table. The availability test comes first, so an option that the units can give
// is neither written nor listed, even when it differs from the default.
template <class F, ResetBy How>
void ResetWhenUnavailable(CoreData& record, const InstallableOptions& installed, ChangedFieldList& changes) {
    if (!ValueUnavailable<F>(StoredBits<F>(record), installed)) return;
    const CoreData& defaults = settings::DefaultCoreData();
    if constexpr (How == ResetBy::kCopy) {
        Copy<F>(record, FieldSource<F>(defaults), &changes);
    } else {
        const typename F::Value value = Get<F>(defaults);
        // The unavailable value can be the default itself, when the units cannot give that either.
        // Nothing is left to write then, and the setter is not called.
        if (Get<F>(record) == value) return;
        // Change takes a value with an unset flag, so the default is wrapped as a set one; Apply
        // takes the bare value. The null argument stands for the installed units.
        if constexpr (How == ResetBy::kChange) Change<F>(record, MakeOptionValue(value), &changes, nullptr);
        else Apply<F>(record, value, &changes, nullptr);
    }
}

// The field and the route are fixed inside the function pointer, so options of different value
// types fit into one array. `field` is not read when the steps run; it serves the compile-time
// check of the table.
struct ResetStep {
    std::uint32_t field;
    void (*reset)(CoreData& record, const InstallableOptions& installed, ChangedFieldList& changes);
};

// Takes the index and the function from the same F, so a row cannot be checked as one option and
// reset another.
template <class F, ResetBy How>
constexpr ResetStep Step() {
    return {F::kIndex, &ResetWhenUnavailable<F, How>};
}

constexpr ResetBy kChange = ResetBy::kChange;
constexpr ResetBy kApply = ResetBy::kApply;
constexpr ResetBy kCopy = ResetBy::kCopy;

// In this order: each step sees what the steps before it and their rules
// changed.
constexpr std::array kResetSteps = {
    Step<f::InputSlot, kChange>(),
    Step<f::OutputBin, kChange>(),
    Step<f::Staple, kChange>(),
    Step<f::Punch, kChange>(),
    Step<f::RingBinding, kCopy>(),
    Step<f::PrintedSideFirst, kCopy>(),
    Step<f::PrintedSideLast, kCopy>(),
    Step<f::DivideOutput, kCopy>(),
    Step<f::DivideOutputPages, kCopy>(),
    Step<f::OffsetCopies, kCopy>(),
    Step<f::OffsetCopiesCount, kCopy>(),
    Step<f::OffsetPages, kCopy>(),
    Step<f::OffsetPagesCount, kCopy>(),
    Step<f::Pile, kCopy>(),
    Step<f::ThirdPartyFinisherMode, kCopy>(),
    Step<f::Fold, kApply>(),
    Step<f::FoldDirection, kApply>(),
    Step<f::Stitch, kApply>(),
    Step<f::Trim, kApply>(),
    Step<f::SquareFold, kCopy>(),
    Step<f::SquareFoldStrength, kCopy>(),
    Step<f::Slit, kCopy>(),
    Step<f::SlitPositionTop, kCopy>(),
    Step<f::SlitPositionBottom, kCopy>(),
    Step<f::SlitMargin, kCopy>(),
    Step<f::Crease, kCopy>(),
    Step<f::CreaseSide, kCopy>(),
    Step<f::CreasePosition1Value, kCopy>(),
    Step<f::CreasePosition2Value, kCopy>(),
    Step<f::CreasePosition3Value, kCopy>(),
    Step<f::CreasePosition4Value, kCopy>(),
    Step<f::MediaTypeAuto, kCopy>(),
    Step<f::MediaWeightAuto, kCopy>(),
    Step<f::MediaTypeTray1, kApply>(),
    Step<f::MediaWeightTray1, kApply>(),
    Step<f::MediaTypeTray2, kApply>(),
    Step<f::MediaWeightTray2, kApply>(),
    Step<f::MediaTypeTray3, kApply>(),
    Step<f::MediaWeightTray3, kApply>(),
    Step<f::MediaTypeTray4, kApply>(),
    Step<f::MediaTypeTray5, kApply>(),
    Step<f::MediaWeightTray5, kApply>(),
    Step<f::MediaTypeTray6, kApply>(),
    Step<f::MediaWeightTray6, kApply>(),
    Step<f::MediaTypeTray7, kApply>(),
    Step<f::MediaTypeTray8, kApply>(),
    Step<f::MediaWeightTray8, kApply>(),
    Step<f::MediaTypeTray9, kApply>(),
    Step<f::MediaWeightTray9, kApply>(),
    Step<f::MediaTypeTray10, kApply>(),
    Step<f::MediaTypeTray11, kApply>(),
    Step<f::MediaWeightTray11, kApply>(),
    Step<f::MediaWeightRollFeeder, kApply>(),
    Step<f::HeaderPage, kCopy>(),
    Step<f::PIFrontCoverTray, kCopy>(),
    Step<f::PIFrontSheets, kCopy>(),
    Step<f::FrontCoverTray, kCopy>(),
    Step<f::BackCoverTray, kCopy>(),
    Step<f::PIBackCoverTray, kCopy>(),
    Step<f::PIBackSheets, kCopy>(),
    Step<f::PerfectBindMode, kCopy>(),
    Step<f::PerfectBindTrim, kCopy>(),
    Step<f::PerfectBindTrimSpine, kCopy>(),
    Step<f::PerfectBindDuplex, kCopy>(),
    Step<f::PerfectBindTray, kCopy>(),
    Step<f::PerfectBindPaperName, kCopy>(),
    Step<f::PerfectBindSlit, kCopy>(),
    Step<f::PerfectBindSlitPositionTop, kCopy>(),
    Step<f::PerfectBindSlitPositionBottom, kCopy>(),
    Step<f::PerfectBindCrease, kCopy>(),
    Step<f::Tab1Tray, kCopy>(),
    Step<f::Tab2Tray, kCopy>(),
};

// Every option that the installed units limit is reset, and no other.
constexpr bool StepsCoverTheTestedOptions() {
    // Counts the options that have an installation test, to be held against the length of the
    // table at the end.
    std::size_t tested = 0;
    for (std::uint32_t field = 0; field < settings::kCoreDataFieldCount; ++field) {
        std::size_t steps = 0;
        for (const ResetStep& step : kResetSteps)
            if (step.field == field) ++steps;
        const bool isTested = InstallationTestOf(field) != nullptr;
        // A tested option needs exactly one step and an untested one none: a forgotten row gives 0
        // where 1 is wanted, a doubled row gives 2, and both stop the build.
        if (steps != (isTested ? 1u : 0u)) return false;
        tested += isTested ? 1 : 0;
    }
    // The loop sees only indices below the field count. A step with an index beyond that would go
    // unnoticed there, but makes the table longer than the count: 73 rows against 72 tested
    // options, for example.
    return tested == kResetSteps.size();
}
// Adding or removing a step needs this number changed with it.
static_assert(kResetSteps.size() == 72);
static_assert(StepsCoverTheTestedOptions());

// The value one past the last of each media enumeration marks a tray that
// is not there.
static_assert(values::MediaTypeAuto::kCount == 10 && values::MediaWeightAuto::kCount == 11 &&
              values::MediaColorAuto::kCount == 7 && values::MediaPrepunchedAuto::kCount == 2);

// Skips the setter when the field already holds the value, so a tray that fits adds nothing to the
// list.
template <class F>
void ApplyWhenItDiffers(CoreData& record, std::uint8_t value, ChangedFieldList& changes) {
    if (Get<F>(record) != value) Apply<F>(record, value, &changes, nullptr);
}

// A present tray keeps a value in range and has any other value replaced by
// `inRangeFallback`; an absent tray holds the marker.
std::uint8_t TrayMediaValue(bool present, std::uint8_t value, std::uint8_t marker, std::uint8_t inRangeFallback) {
    if (!present) return marker;
    // With the media type's marker of 10, a present tray keeps 9, while 10 or 200 becomes the
    // fallback. A marker left from a time when the tray was absent is so replaced once the tray is
    // there.
    return value < marker ? value : inRangeFallback;
}

// Fits the four media fields of one tray. The ranges of the Auto enumerations serve for every
// tray. Each field is read just before its own setter runs, so it is judged with whatever the
// rules of the fields before it changed.
template <class Type, class Weight, class Color, class Prepunched>
void FitTrayMedia(CoreData& record, std::uint8_t tray, const InstallableOptions& installed, ChangedFieldList& changes) {
    namespace v = values;
    const bool present = !TrayUnavailable(tray, installed);
    ApplyWhenItDiffers<Type>(
        record, TrayMediaValue(present, Get<Type>(record), v::MediaTypeAuto::kCount, v::MediaTypeAuto::kNoSet),
        changes);
    ApplyWhenItDiffers<Weight>(
        record, TrayMediaValue(present, Get<Weight>(record), v::MediaWeightAuto::kCount, v::MediaWeightAuto::kNoSet),
        changes);
    ApplyWhenItDiffers<Color>(
        record, TrayMediaValue(present, Get<Color>(record), v::MediaColorAuto::kCount, v::MediaColorAuto::kNoSet),
        changes);
    // Prepunched falls back to kFalse where the other three fall back to kNoSet. Its count is 2,
    // so 0 and 1 are kept and 2 marks the absent tray.
    ApplyWhenItDiffers<Prepunched>(record,
                                   TrayMediaValue(present, Get<Prepunched>(record), v::MediaPrepunchedAuto::kCount,
                                                  v::MediaPrepunchedAuto::kFalse),
                                   changes);
}

// Tray1 to Tray11 and the roll feeder, by their InputSlot numbers; the Auto
// tray has no media of its own to fit.
void FitMediaOfEveryTray(CoreData& record, const InstallableOptions& installed, ChangedFieldList& changes) {
// The tray's name is pasted into four field names and one InputSlot constant, so a new TRAY row in
// the list needs all five to exist.
#define AUTO_TRAY(tray)
#define TRAY(tray)                                                                                         \
    FitTrayMedia<f::MediaType##tray, f::MediaWeight##tray, f::MediaColor##tray, f::MediaPrepunched##tray>( \
        record, values::InputSlot::k##tray, installed, changes);
#include "settings/paper/trays.def"
}

// With the envelope unit, Tray4 is the envelope tray, unless the paper
// sources are of kind 2; the entry point is given the installed units.
void LoadEnvelopesIntoTray4(CoreData& record, const InstallableOptions& installed, ChangedFieldList& changes) {
    // Tray4 already holds envelopes, so its setter and rules need not run again.
    if (Get<f::MediaTypeTray4>(record) == values::MediaTypeTray4::kEnvelope) return;
    if (installed[settings::InstalledUnit::EnvelopeUnit] != 1 || installed[settings::InstalledUnit::PaperSources] == 2)
        return;
    Apply<f::MediaTypeTray4>(record, values::MediaTypeTray4::kEnvelope, &changes, &installed);
}

bool Reset(const InstallableOptions& installed, CoreData& record, ChangedFieldList& changes) {
    const std::size_t sizeAtStart = changes.Size();
    for (const ResetStep& step : kResetSteps) step.reset(record, installed, changes);
    // Taken before the media phases, whose entries would otherwise count as resets. Only growth
    // matters: a list that arrives with 3 entries and still has 3 here gives true.
    const bool nothingReset = changes.Size() == sizeAtStart;
    FitMediaOfEveryTray(record, installed, changes);
    LoadEnvelopesIntoTray4(record, installed, changes);
    return nothingReset;
}

}  // namespace

bool ResetUnavailableOptions(const InstallableOptions& installed, CoreData& record, ChangedFieldList* changes) {
    // Stands in when the caller passes no list, because the result is worked out from the list's
    // size.
    ChangedFieldList ownChanges;
    ChangedFieldList& list = changes != nullptr ? *changes : ownChanges;
    // Taken before the first step, as this is what the handler below writes back.
    const RecordCopy recordAtEntry(record);
    const std::size_t sizeAtEntry = list.Size();
    // The resets are changes of the record one after the other: they share
    // one before-copy rather than each copying the record, unless the
    // caller runs them in a sequence of its own.
    std::optional<ChangeSequence> ownSequence;
    ChangeSequence* sequence = ChangeSequence::OpenFor(record);
    // The optional is declared outside the try block, so a sequence opened here is still alive in
    // the handler. A sequence that the caller already runs on this record is used as it is.
    if (sequence == nullptr) sequence = &ownSequence.emplace(record);
    try {
        return Reset(installed, record, list);
    } catch (...) {
        // The record is restored before the sequence is told of it. The list is cut to its size at
        // entry, which keeps the caller's earlier entries.
        record = recordAtEntry.Get();
        sequence->RecordPutBack();
        list.TruncateTo(sizeAtEntry);
        throw;
    }
}

}  // namespace rules
