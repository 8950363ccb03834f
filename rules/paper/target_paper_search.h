// The search for a target paper on which a feature that is being switched
// on accepts the job's sheet. The search only tries: the record and the
// tracker are left as they were, and every trial runs on a scratch copy.
#pragma once

#include <cstdint>

#include "rules/engine/change_tracker.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"

namespace rules {

enum TargetPaperKind : std::int32_t {
    kStandardTargetPapers = 1,
    kWideTargetPapers = 2,  // for the off-centre print position
};

// The TargetPaperSize index to store: the candidates of the kind in the order
// of the job's unit system (inch or metric), the first that passes, or the
// first candidate given when none does. Any other kind gives 0 (Auto).
std::int32_t FindTargetPaperForFeature(const settings::CoreData& record, ChangeTracker& tracker, std::int32_t kind,
                                       settings::PaperFeature feature);

// Auto first (the page size alone), then the candidates in argument order;
// c1 when none passes.
std::int32_t FindStandardTargetPaper(const settings::CoreData& record, ChangeTracker& tracker,
                                     settings::PaperFeature feature, std::int32_t c1, std::int32_t c2, std::int32_t c3,
                                     std::int32_t c4);

// The same, followed by the remaining wide papers but TNTabloidExtraW.
std::int32_t FindWideTargetPaper(const settings::CoreData& record, ChangeTracker& tracker,
                                 settings::PaperFeature feature, std::int32_t c1, std::int32_t c2, std::int32_t c3,
                                 std::int32_t c4, std::int32_t c5);

}  // namespace rules
