// The two rule steps of a setter that switches a feature on: make the job's
// sheet acceptable for the feature's paper rules, and make the selected
// tray's media acceptable for its media rules or withdraw the option.
#pragma once

#include <functional>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/target_paper_search.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"

namespace rules {

// The other option that the paper step may switch off, where a rule names
// one.
enum class PaperSwitchOff { None, Staple, Crease, Fold, Stitch };

// While the sheet is refused and `when` holds (tested again before each
// step; an empty condition always holds): leave the feed direction to the
// device, else try the other binding edge, each when a trial shows it makes
// the sheet acceptable; then switch `switchOff` off when that leaves the
// sheet as it is; then store the target paper that the search finds.
// Each step keeps off the fields in progress; the option whose rule runs the
// step keeps its value.
void ResolvePaperForFeature(settings::CoreData& record, ChangeTracker& tracker, settings::PaperFeature feature,
                            TargetPaperKind kind = kStandardTargetPapers,
                            PaperSwitchOff switchOff = PaperSwitchOff::None, const std::function<bool()>& when = {});

// When the selected tray's media is refused: if InputSlot or a media field
// of the selected tray is being set in the same change, `fallback` withdraws
// the option. Otherwise the job moves to the Auto tray, and where the Auto
// tray's media is refused too, each of its components that is refused on its
// own is reset; the option stays.
void CheckTrayMediaForFeature(settings::CoreData& record, ChangeTracker& tracker, MediaFeature feature,
                              const OptionSetting& fallback);

}  // namespace rules
