// The four media fields of each paper source, with their setters, by the
// source's number: 0 the Auto tray, 1 to 11 Tray1 to Tray11, 12 the roll
// feeder (the numbering of InputSlot and GetTrayMedia).
#pragma once

#include <cstdint>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_table.h"
#include "settings/record/core_data.h"
#include "settings/record/enum_values.h"

namespace rules {

// The four media fields of one source as rule targets: each read, set
// through its setter and named by its field.
struct TrayMediaTargets {
    RuleTarget type;
    RuleTarget weight;
    RuleTarget color;
    RuleTarget prepunched;
};

// Any number outside 0 to 12 gives the Auto tray's fields, as GetTrayMedia
// reads them.
const TrayMediaTargets& MediaFieldsOfTray(std::int32_t tray) noexcept;

// Whether a PerfectBindTray value names a paper tray (Tray1 to Tray11, the
// roll feeder), and which source it names.
constexpr bool NamesPaperTray(std::uint8_t perfectBindTray) noexcept {
    return perfectBindTray <= settings::values::PerfectBindTray::kRollFeeder;
}
constexpr std::int32_t TrayOfPerfectBindTray(std::uint8_t perfectBindTray) noexcept { return perfectBindTray + 1; }

// Where the covers go when the paper tray that feeds them cannot: from
// Tray1 to Tray2, from any other tray to Tray1.
constexpr std::uint8_t CoverTrayInsteadOf(std::uint8_t perfectBindTray) noexcept {
    return perfectBindTray == settings::values::PerfectBindTray::kTray1 ? settings::values::PerfectBindTray::kTray2
                                                                        : settings::values::PerfectBindTray::kTray1;
}

// When the media of the paper tray that `cover` (a PerfectBindTray value
// naming a paper tray) names cannot feed covers: the covers move to another
// tray, or, while PerfectBindTray is being set in this change, the tray
// keeps its role and its media description is cleared.
void FitCoverTrayToItsMedia(settings::CoreData& record, ChangeTracker& tracker, std::uint8_t cover);

// Clears a source's media description: type, weight, colour and
// prepunched, in this order, each through its setter unless it already
// holds its first value (NoSet, or False) or is in progress. Each field is
// read just before its own test.
void ClearMediaDescription(settings::CoreData& record, ChangeTracker& tracker, const TrayMediaTargets& fields);

}  // namespace rules
