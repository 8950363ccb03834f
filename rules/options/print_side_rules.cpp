// The rules of the print sides of a ring-bound job and of the print
// position: each checks the sheet again against the paper rules of the
// side or position chosen, and makes the sheet fit where it can.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace paper_feature = settings::paper_feature;
namespace values = settings::values;

namespace rules {

namespace {

void FitSheetToRingBindingSides(CoreData& record, ChangeTracker& tracker) {
    if (settings::Get<field::RingBinding>(record) != values::RingBinding::kTrue) return;
    const auto resolve = [&](settings::PaperFeature feature, std::function<bool()> when) {
        ResolvePaperForFeature(record, tracker, feature, kStandardTargetPapers, PaperSwitchOff::None, when);
    };
    resolve(paper_feature::kRingBindingFirstInside,
            Holds<field::PrintedSideFirst>(record, values::PrintedSideFirst::kInside));
    resolve(paper_feature::kRingBindingLastOutside,
            Holds<field::PrintedSideLast>(record, values::PrintedSideLast::kOutside));
    resolve(paper_feature::kRingBindingFirstOutside,
            Holds<field::PrintedSideFirst>(record, values::PrintedSideFirst::kOutside));
    resolve(paper_feature::kRingBindingLastInside,
            Holds<field::PrintedSideLast>(record, values::PrintedSideLast::kInside));
}

}  // namespace

template <>
void Rules<field::PrintedSideFirst>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    FitSheetToRingBindingSides(record, tracker);
}

template <>
void Rules<field::PrintedSideLast>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    FitSheetToRingBindingSides(record, tracker);
}

// A print position off the middle needs a wide sheet.
template <>
void Rules<field::PrintPosition>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    for (const std::uint8_t side : {values::PrintPosition::kLeft, values::PrintPosition::kRight})
        ResolvePaperForFeature(record, tracker, paper_feature::kOffCenterPrintPosition, kWideTargetPapers,
                               PaperSwitchOff::None, Holds<field::PrintPosition>(record, side));
}

}  // namespace rules
