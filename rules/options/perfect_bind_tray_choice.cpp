#include "rules/options/perfect_bind_tray_choice.h"

#include <optional>

#include "rules/paper/media_rules.h"
#include "rules/units/unit_availability.h"
#include "settings/paper/tray_index_map.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"

namespace settings {

namespace {

namespace tray = values::PerfectBindTray;

bool AllComponentsGiven(const TrayMedia& media) {
    return media.mediaColor != kMediaNotGiven.mediaColor && media.mediaPrepunched != kMediaNotGiven.mediaPrepunched &&
           media.mediaType != kMediaNotGiven.mediaType && media.mediaWeight != kMediaNotGiven.mediaWeight;
}

bool Usable(const CoreData& record, const InstallableOptions* installed, std::int32_t index) {
    const TrayMedia media = GetTrayMedia(TrayIdFromPerfectBindTray(index), record);
    if (!AllComponentsGiven(media)) return false;
    if (!MediaAllowedForFeature(media, media_feature::kPerfectBindCover, installed)) return false;
    return installed == nullptr || !PerfectBindTrayUnavailable(static_cast<std::uint8_t>(index), *installed);
}

}  // namespace

std::int32_t PickPerfectBindTray(const CoreData& record, const InstallableOptions* installed, std::int32_t preferred) {
    std::optional<std::int32_t> firstUsable;
    for (std::int32_t index = tray::kTray1; index <= tray::kRollFeeder; ++index) {
        if (!Usable(record, installed, index)) continue;
        if (index == preferred || preferred == kNoPerfectBindTray) return index;
        if (!firstUsable.has_value()) firstUsable = index;
    }
    if (firstUsable.has_value()) return *firstUsable;
    return Get<field::PerfectBindMode>(record) == values::PerfectBindMode::kBlank ? tray::kPBTray : kNoPerfectBindTray;
}

}  // namespace settings
