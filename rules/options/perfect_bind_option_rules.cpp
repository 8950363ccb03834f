// The rules of the perfect-binding sub-options: trimming, a spine trim and
// two-sided body printing each call for a perfect-binding mode that gives
// them.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// 10 mm: the spine trim that the blank and 1-in-1 modes keep.
constexpr std::uint32_t kStandardSpineTrim = 100000;

}  // namespace

template <>
void Rules<field::PerfectBindTrim>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto on = [&] { return Get<field::PerfectBindTrim>(record) == values::PerfectBindTrim::kTrue; };
    GuardedRule<field::PerfectBindMode>(record, tracker, on, {values::PerfectBindMode::kNone},
                                        values::PerfectBindMode::kBlank);
}

template <>
void Rules<field::PerfectBindTrimSpine>(CoreData& record, std::uint32_t, ChangeTracker& tracker) {
    const auto trimmed = [&] { return Get<field::PerfectBindTrimSpine>(record) != kStandardSpineTrim; };
    namespace mode = values::PerfectBindMode;
    GuardedRule<field::PerfectBindMode>(record, tracker, trimmed,
                                        {mode::kBlank, mode::k1In1Portrait, mode::k1In1Landscape}, mode::k2In1);
}

template <>
void Rules<field::PerfectBindDuplex>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto on = [&] { return Get<field::PerfectBindDuplex>(record) == values::PerfectBindDuplex::kTrue; };
    GuardedRule<field::PerfectBindMode>(record, tracker, on,
                                        {values::PerfectBindMode::kNone, values::PerfectBindMode::kBlank},
                                        values::PerfectBindMode::k1In1Portrait);
}

}  // namespace rules
