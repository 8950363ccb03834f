// The rules of the target paper and of full bleed: a new target paper is a
// new sheet, which every paper-dependent option and full bleed must suit.
#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_enforcement.h"

namespace rules {

template <>
void Rules<settings::field::TargetPaperSize>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    EnforcePaperRules(record, tracker);
    SyncFullBleedWithPaper(record, tracker);
}

// FullBleed is in progress here, so this keeps the value being set.
template <>
void Rules<settings::field::FullBleed>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    SyncFullBleedWithPaper(record, tracker);
}

}  // namespace rules
