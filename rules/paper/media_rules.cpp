/*
 * Walks a feature's deny list row by row and refuses the tray's media at the first row that shares
 * a given component with it.
 */
#include "rules/paper/media_rules.h"

namespace rules {

namespace {

// A row's own unset components need no check: they equal notGiven, which a component past the
// first test cannot equal.
bool Matches(std::int32_t component, std::int32_t refused, std::int32_t notGiven) {
    return component != notGiven && component == refused;
}

bool Refuses(const MediaDenyRow& row, const settings::TrayMedia& media) {
    return Matches(media.mediaType, row.mediaType, kMediaNotGiven.mediaType) ||
           Matches(media.mediaWeight, row.mediaWeight, kMediaNotGiven.mediaWeight) ||
           Matches(media.mediaColor, row.mediaColor, kMediaNotGiven.mediaColor) ||
           Matches(media.mediaPrepunched, row.mediaPrepunched, kMediaNotGiven.mediaPrepunched);
}

}  // namespace

bool MediaAllowedForFeature(const settings::TrayMedia& media, MediaFeature code,
                            const settings::InstallableOptions* installed) noexcept {
    if (media == kMediaNotGiven) return true;
    const MediaDenyRow* list = MediaDenyList(code, installed);
    if (list == nullptr) return true;
    // The list carries no length; the row with all four components not given ends it.
    for (const MediaDenyRow* row = list; *row != kMediaNotGiven; ++row)
        if (Refuses(*row, media)) return false;
    return true;
}

}  // namespace rules
