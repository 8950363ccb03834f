#include "rules/paper/tray_media_fields.h"

#include <array>

#include "rules/engine/rule_setters.h"
#include "rules/paper/media_rules.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

#define SETTINGS_TRAY_MEDIA_FIELDS(tray)                                                    \
    TrayMediaTargets {                                                                      \
        kRuleTarget<field::MediaType##tray>, kRuleTarget<field::MediaWeight##tray>,         \
            kRuleTarget<field::MediaColor##tray>, kRuleTarget<field::MediaPrepunched##tray> \
    }

constexpr std::array<TrayMediaTargets, values::InputSlot::kCount> kTrayMediaTargets{
    SETTINGS_TRAY_MEDIA_FIELDS(Auto),   SETTINGS_TRAY_MEDIA_FIELDS(Tray1),  SETTINGS_TRAY_MEDIA_FIELDS(Tray2),
    SETTINGS_TRAY_MEDIA_FIELDS(Tray3),  SETTINGS_TRAY_MEDIA_FIELDS(Tray4),  SETTINGS_TRAY_MEDIA_FIELDS(Tray5),
    SETTINGS_TRAY_MEDIA_FIELDS(Tray6),  SETTINGS_TRAY_MEDIA_FIELDS(Tray7),  SETTINGS_TRAY_MEDIA_FIELDS(Tray8),
    SETTINGS_TRAY_MEDIA_FIELDS(Tray9),  SETTINGS_TRAY_MEDIA_FIELDS(Tray10), SETTINGS_TRAY_MEDIA_FIELDS(Tray11),
    SETTINGS_TRAY_MEDIA_FIELDS(RollFeeder),
};

#undef SETTINGS_TRAY_MEDIA_FIELDS

void ClearUnlessUnsetOrInProgress(CoreData& record, ChangeTracker& tracker, const RuleTarget& option) {
    if (option.get(record) != 0 && !IsFieldInProgress(record, tracker, option.field)) option.set(record, 0, tracker);
}

}  // namespace

const TrayMediaTargets& MediaFieldsOfTray(std::int32_t tray) noexcept {
    const bool ownFields = tray > values::InputSlot::kAuto && tray <= values::InputSlot::kRollFeeder;
    return ownFields ? kTrayMediaTargets[static_cast<std::size_t>(tray)] : kTrayMediaTargets[values::InputSlot::kAuto];
}

void FitCoverTrayToItsMedia(CoreData& record, ChangeTracker& tracker, std::uint8_t cover) {
    const std::int32_t source = TrayOfPerfectBindTray(cover);
    if (MediaAllowedForFeature(GetTrayMedia(source, record), media_feature::kPerfectBindCover, tracker.Installed()))
        return;
    if (!tracker.IsInProgress<field::PerfectBindTray>())
        SetPerfectBindTray(record, CoverTrayInsteadOf(cover), tracker);
    else
        ClearMediaDescription(record, tracker, MediaFieldsOfTray(source));
}

void ClearMediaDescription(CoreData& record, ChangeTracker& tracker, const TrayMediaTargets& fields) {
    ClearUnlessUnsetOrInProgress(record, tracker, fields.type);
    ClearUnlessUnsetOrInProgress(record, tracker, fields.weight);
    ClearUnlessUnsetOrInProgress(record, tracker, fields.color);
    ClearUnlessUnsetOrInProgress(record, tracker, fields.prepunched);
}

}  // namespace settings
