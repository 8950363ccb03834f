/*
 * Tests the twelve candidate trays once against a record's media and the installed units, and
 * keeps the outcome as a bitmask plus a fallback, from which each pick is then answered. The
 * result is a snapshot: after a change to the tray media, the binding mode or the units, a new
 * choice must be built.
 */
#include "rules/options/perfect_bind_tray_choice.h"

#include <optional>

#include "rules/paper/media_rules.h"
#include "rules/units/unit_availability.h"
#include "settings/paper/tray_index_map.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"

using settings::CoreData;
using settings::InstallableOptions;

namespace rules {

namespace {

namespace tray = settings::values::PerfectBindTray;

bool AllComponentsGiven(const settings::TrayMedia& media) {
    return media.mediaColor != kMediaNotGiven.mediaColor && media.mediaPrepunched != kMediaNotGiven.mediaPrepunched &&
           media.mediaType != kMediaNotGiven.mediaType && media.mediaWeight != kMediaNotGiven.mediaWeight;
}

// Tray indices serve directly as bit numbers in the 32-bit mask, and a shift by a negative count
// or by 32 or more is undefined.
static_assert(tray::kTray1 == 0 && tray::kRollFeeder < 32);

bool Usable(const CoreData& record, const InstallableOptions* installed, std::int32_t index) {
    const settings::TrayMedia media = settings::GetTrayMedia(settings::TrayIdFromPerfectBindTray(index), record);
    if (!AllComponentsGiven(media)) return false;
    if (!MediaAllowedForFeature(media, media_feature::kPerfectBindCover, installed)) return false;
    // The null test must come first, since the installed options are dereferenced after it.
    return installed == nullptr || !PerfectBindTrayUnavailable(static_cast<std::uint8_t>(index), *installed);
}

std::int32_t NoUsableTray(const CoreData& record) {
    return settings::Get<settings::field::PerfectBindMode>(record) == settings::values::PerfectBindMode::kBlank
               ? tray::kPBTray
               : kNoPerfectBindTray;
}

}  // namespace

PerfectBindTrayChoice::PerfectBindTrayChoice(const CoreData& record, const InstallableOptions* installed) {
    std::optional<std::int32_t> firstUsable;
    for (std::int32_t index = tray::kTray1; index <= tray::kRollFeeder; ++index) {
        if (!Usable(record, installed, index)) continue;
        usable_ |= 1u << index;
        if (!firstUsable.has_value()) firstUsable = index;
    }
    // With only trays 2 and 5 usable, the mask is 4 + 32 = 36 and the fallback 2, so Pick(5) gives
    // 5 and Pick(3) gives 2.
    fallback_ = firstUsable.has_value() ? *firstUsable : NoUsableTray(record);
}

std::int32_t PerfectBindTrayChoice::Pick(std::int32_t preferred) const noexcept {
    // Checked before the shift below; inserter trays, the binder's tray and kNoPerfectBindTray lie
    // outside the range and get the fallback.
    const bool inRange = preferred >= tray::kTray1 && preferred <= tray::kRollFeeder;
    return inRange && (usable_ & (1u << preferred)) != 0 ? preferred : fallback_;
}

std::int32_t PickPerfectBindTray(const CoreData& record, const InstallableOptions* installed, std::int32_t preferred) {
    // Every call tests all twelve trays, even when the preferred one is usable.
    return PerfectBindTrayChoice(record, installed).Pick(preferred);
}

}  // namespace rules
