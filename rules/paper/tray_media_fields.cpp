/*
 * Links each paper source number to the setters of its media fields, and uses them to clear a
 * media description or to settle a cover tray whose media is refused. Changes go through the
 * setters with the tracker, so fields in progress can be recognised and left alone.
 */
#include "rules/paper/tray_media_fields.h"

#include <iterator>

#include "rules/engine/rule_setters.h"
#include "rules/paper/media_rules.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// By the source's number.
constexpr TrayMediaTargets kTrayMediaTargets[] = {
#define TRAY(name)                                                                               \
    TrayMediaTargets{kRuleTarget<field::MediaType##name>, kRuleTarget<field::MediaWeight##name>, \
                     kRuleTarget<field::MediaColor##name>, kRuleTarget<field::MediaPrepunched##name>},
#include "settings/paper/trays.def"
};
// The table is indexed directly by source number, so trays.def must keep the InputSlot order. This
// check catches a missing or extra entry, but not two swapped ones.
static_assert(std::size(kTrayMediaTargets) == values::InputSlot::kCount);

void ClearUnlessUnsetOrInProgress(CoreData& record, ChangeTracker& tracker, const RuleTarget& option) {
    if (option.Read(record) != 0 && !IsFieldInProgress(record, tracker, option.field)) option.set(record, 0, tracker);
}

}  // namespace

const TrayMediaTargets& MediaFieldsOfTray(std::int32_t tray) noexcept {
    const bool ownFields = tray > values::InputSlot::kAuto && tray <= values::InputSlot::kRollFeeder;
    return ownFields ? kTrayMediaTargets[static_cast<std::size_t>(tray)] : kTrayMediaTargets[values::InputSlot::kAuto];
}

void FitCoverTrayToItsMedia(CoreData& record, ChangeTracker& tracker, std::uint8_t cover) {
    // The cover value must name a paper tray, because it is shifted by one without a check: value
    // 0 gives source 1.
    const std::int32_t source = TrayOfPerfectBindTray(cover);
    if (MediaAllowedForFeature(settings::GetTrayMedia(source, record), media_feature::kPerfectBindCover,
                               tracker.Installed()))
        return;
    // A tray being set in this change keeps its value, so its media description gives way instead,
    // except for media fields that are in progress themselves.
    if (!tracker.IsInProgress<field::PerfectBindTray>()) SetPerfectBindTray(record, CoverTrayInsteadOf(cover), tracker);
    else ClearMediaDescription(record, tracker, MediaFieldsOfTray(source));
}

void ClearMediaDescription(CoreData& record, ChangeTracker& tracker, const TrayMediaTargets& fields) {
    ClearUnlessUnsetOrInProgress(record, tracker, fields.type);
    ClearUnlessUnsetOrInProgress(record, tracker, fields.weight);
    ClearUnlessUnsetOrInProgress(record, tracker, fields.color);
    ClearUnlessUnsetOrInProgress(record, tracker, fields.prepunched);
}

}  // namespace rules
