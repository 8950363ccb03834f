// The rules of the page size and of the two custom widths. A change of a
// custom height alone runs no paper rules: the width setter runs them for a
// size given as a whole.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_enforcement.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

bool IsWidePageSize(std::int32_t pageSize) {
    return pageSize >= values::PageSize::kTNA3W && pageSize <= values::PageSize::kTNStatementW;
}

void EnforcePaperOfSheet(CoreData& record, ChangeTracker& tracker) {
    EnforcePaperRules(record, tracker);
    SyncFullBleedWithPaper(record, tracker);
}

}  // namespace

// A wide target paper stays only over a wide page size or a custom one.
template <>
void Rules<field::PageSize>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    EnforcePaperOfSheet(record, tracker);
    const std::int32_t pageSize = settings::Get<field::PageSize>(record);
    const std::int32_t targetPageSize =
        settings::PageSizeFromTargetPaperSize(settings::Get<field::TargetPaperSize>(record));
    if (!IsWidePageSize(pageSize) && pageSize != settings::kCustomPaperId && IsWidePageSize(targetPageSize))
        GuardedSet<field::TargetPaperSize>(record, tracker, values::TargetPaperSize::kAuto);
}

template <>
void Rules<field::CustomPageSizeWidth>(CoreData& record, std::uint32_t, ChangeTracker& tracker) {
    EnforcePaperOfSheet(record, tracker);
}

template <>
void Rules<field::CustomTargetPaperSizeWidth>(CoreData& record, std::uint32_t, ChangeTracker& tracker) {
    EnforcePaperOfSheet(record, tracker);
}

}  // namespace rules
