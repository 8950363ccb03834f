// The rules of the media type, weight and prepunched fields of every paper
// source. After the store the selected input tray's media is checked
// against every option in use; then a source's type and weight must not form
// a pair that the device refuses, and the source that PerfectBindTray names
// must hold media that covers allow. An envelope in Tray4 also steers the
// input tray and the output method.
#include <array>
#include <cstdint>

#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/media_enforcement.h"
#include "rules/paper/tray_media_fields.h"
#include "rules/units/unit_conditions.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace type = values::MediaTypeAuto;
namespace weight = values::MediaWeightAuto;

// A media type and the weights that the device refuses with it.
struct RefusedPair {
    std::uint8_t type;
    ValueSet weights;
};

constexpr ValueSet kHeaviest{weight::kThick5, weight::kThick6, weight::kThick7};

constexpr std::array<RefusedPair, 4> kRefusedPairs{{
    {type::kBook, kHeaviest},
    {type::kRough, kHeaviest},
    {type::kEnvelope, ValueSet{weight::kThin2, weight::kThin, weight::kThick3, weight::kThick4} | kHeaviest},
    {type::kEmbossed, ValueSet{weight::kThin2, weight::kThin, weight::kNormal} | kHeaviest},
}};

// Tray9 to Tray11 and the roll feeder take embossed media of weight Thin.
constexpr std::array<RefusedPair, 4> kRefusedPairsKeepingThinEmbossed{{
    kRefusedPairs[0],
    kRefusedPairs[1],
    kRefusedPairs[2],
    {type::kEmbossed, ValueSet{weight::kThin2, weight::kNormal} | kHeaviest},
}};

constexpr std::int32_t kEnvelopeTray = values::InputSlot::kTray4;
constexpr std::int32_t kFirstTrayKeepingThinEmbossed = values::InputSlot::kTray9;

const std::array<RefusedPair, 4>& RefusedPairsOfType(std::int32_t tray) {
    return tray >= kFirstTrayKeepingThinEmbossed ? kRefusedPairsKeepingThinEmbossed : kRefusedPairs;
}

void ResetWeightRefusedWithType(CoreData& record, ChangeTracker& tracker, std::int32_t tray) {
    const TrayMediaTargets& fields = MediaFieldsOfTray(tray);
    for (const RefusedPair& pair : RefusedPairsOfType(tray))
        SetWhenHolds(
            record, tracker, [&] { return fields.type.Read(record) == pair.type; }, fields.weight, pair.weights,
            weight::kNoSet);
}

void ResetTypeRefusedWithWeight(CoreData& record, ChangeTracker& tracker, std::int32_t tray) {
    const TrayMediaTargets& fields = MediaFieldsOfTray(tray);
    for (const RefusedPair& pair : kRefusedPairs)
        SetWhenHolds(
            record, tracker, [&] { return pair.weights.Has(fields.weight.Read(record)); }, fields.type, {pair.type},
            type::kNoSet);
}

// The tray that feeds the covers must hold media that covers allow: the
// covers move to another tray, or, while the cover tray is being set in this
// change, the tray keeps its role and its media description is cleared.
void CheckCoverTrayMedia(CoreData& record, ChangeTracker& tracker, std::int32_t tray) {
    const std::uint8_t cover = Get<field::PerfectBindTray>(record);
    if (Get<field::PerfectBindMode>(record) != values::PerfectBindMode::kNone && NamesPaperTray(cover) &&
        TrayOfPerfectBindTray(cover) == tray)
        FitCoverTrayToItsMedia(record, tracker, cover);
}

// Envelopes in Tray4 without the envelope unit are kept in the user box
// unless the job is a secure print; tested for each output method and wait
// mode in turn.
void KeepEnvelopeJobsInTheUserBox(CoreData& record, ChangeTracker& tracker) {
    namespace method = values::OutputMethod;
    namespace wait = values::WaitMode;
    const settings::InstallableOptions* installed = tracker.Installed();
    for (const std::uint8_t output : {method::kPrint, method::kSaveInUBAndP, method::kForm})
        for (const std::uint8_t waitMode :
             {wait::kNone, wait::kProofMode, wait::kProofMode1st, wait::kWait, wait::kHoldPrint})
            if (Get<field::MediaTypeTray4>(record) == type::kEnvelope && Get<field::WaitMode>(record) == waitMode &&
                EnvelopeUnitMissing(installed) && !tracker.IsInProgress<field::OutputMethod>() &&
                Get<field::OutputMethod>(record) == output)
                SetOutputMethod(record, method::kSaveInUB, tracker);
}

// Envelopes in Tray4 are fed from Tray4; the roll feeder stays.
void FeedEnvelopesFromTray4(CoreData& record, ChangeTracker& tracker) {
    namespace slot = values::InputSlot;
    const auto envelopes = [&] { return Get<field::MediaTypeTray4>(record) == type::kEnvelope; };
    SetWhenHolds(record, tracker, envelopes, kRuleTarget<field::InputSlot>,
                 ValueRange(slot::kAuto, slot::kTray3) | ValueRange(slot::kTray5, slot::kTray11), slot::kTray4);
}

// The Auto tray feeds no covers: it never names a paper tray in
// CheckCoverTrayMedia.
void MediaTypeRules(CoreData& record, ChangeTracker& tracker, std::int32_t tray) {
    EnforceMediaRules(record, tracker);
    ResetWeightRefusedWithType(record, tracker, tray);
    if (tray == kEnvelopeTray) KeepEnvelopeJobsInTheUserBox(record, tracker);
    CheckCoverTrayMedia(record, tracker, tray);
    if (tray == kEnvelopeTray) FeedEnvelopesFromTray4(record, tracker);
}

void MediaWeightRules(CoreData& record, ChangeTracker& tracker, std::int32_t tray) {
    EnforceMediaRules(record, tracker);
    ResetTypeRefusedWithWeight(record, tracker, tray);
    CheckCoverTrayMedia(record, tracker, tray);
}

void MediaPrepunchedRules(CoreData& record, ChangeTracker& tracker, std::int32_t tray) {
    EnforceMediaRules(record, tracker);
    CheckCoverTrayMedia(record, tracker, tray);
}

}  // namespace

// Makes Rules<field::MediaType<Tray>>, Rules<field::MediaWeight<Tray>> and Rules<field::MediaPrepunched<Tray>>
// for each row of settings/paper/trays.def.
#define SETTINGS_MEDIA_TYPE_AND_WEIGHT_RULES(source)                                                   \
    template <>                                                                                        \
    void Rules<field::MediaType##source>(CoreData & record, std::uint8_t, ChangeTracker & tracker) {   \
        MediaTypeRules(record, tracker, values::InputSlot::k##source);                                 \
    }                                                                                                  \
    template <>                                                                                        \
    void Rules<field::MediaWeight##source>(CoreData & record, std::uint8_t, ChangeTracker & tracker) { \
        MediaWeightRules(record, tracker, values::InputSlot::k##source);                               \
    }
#define SETTINGS_MEDIA_PREPUNCHED_RULES(source)                                                            \
    template <>                                                                                            \
    void Rules<field::MediaPrepunched##source>(CoreData & record, std::uint8_t, ChangeTracker & tracker) { \
        MediaPrepunchedRules(record, tracker, values::InputSlot::k##source);                               \
    }

// The Auto tray's prepunched flag has no rules: its setter only records and stores.
#define AUTO_TRAY(source) SETTINGS_MEDIA_TYPE_AND_WEIGHT_RULES(source)
#define TRAY(source) SETTINGS_MEDIA_TYPE_AND_WEIGHT_RULES(source) SETTINGS_MEDIA_PREPUNCHED_RULES(source)
#include "settings/paper/trays.def"

#undef SETTINGS_MEDIA_PREPUNCHED_RULES
#undef SETTINGS_MEDIA_TYPE_AND_WEIGHT_RULES

}  // namespace rules
