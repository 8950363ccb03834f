// The rules of the resolution. The record keeps one screening set for each
// resolution: the current one and the other. A user's change of the
// resolution swaps the two sets, so that changing back restores the first
// exactly; a resolution set by another option's rule swaps nothing.
#include <array>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/defaults/field_defaults.h"
#include "settings/record/enum_values.h"
#include "settings/util/text.h"

using settings::CoreData;
using settings::FieldBytes;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

static_assert(field::ToneCurve::kSize == 253 && field::OtherToneCurve::kSize == 253);

// The current field goes through its setter, so it is recorded (and the
// screen angle's rules run); the other field is written directly, unrecorded,
// though the tracker is told, so that a trial can put it back.
template <class Current, class Other>
void ExchangeScreeningPair(CoreData& record, ChangeTracker& tracker) {
    const typename Current::Value current = Get<Current>(record);
    CallSetter<Current>(record, Get<Other>(record), tracker);
    tracker.WillWrite(Other::kIndex);
    settings::Set<Other>(record, current);
}

void ExchangeToneCurves(CoreData& record, ChangeTracker& tracker) {
    std::array<char, field::ToneCurve::kSize> current;
    settings::CopyBoundedString(
        current.data(), reinterpret_cast<const char*>(FieldBytes<field::ToneCurve>(record).data()), current.size());
    SetToneCurve(record, reinterpret_cast<const char*>(FieldBytes<field::OtherToneCurve>(record).data()), tracker);
    tracker.WillWrite(field::OtherToneCurve::kIndex);
    settings::CopyBoundedString(reinterpret_cast<char*>(FieldBytes<field::OtherToneCurve>(record).data()),
                                current.data(), field::OtherToneCurve::kSize);
}

void ExchangeScreeningSets(CoreData& record, ChangeTracker& tracker) {
    ExchangeScreeningPair<field::Screening, field::OtherScreening>(record, tracker);
    ExchangeScreeningPair<field::ScreenFreq, field::OtherScreenFreq>(record, tracker);
    ExchangeScreeningPair<field::ScreenAngle, field::OtherScreenAngle>(record, tracker);
    ExchangeScreeningPair<field::ScreenDot, field::OtherScreenDot>(record, tracker);
    ExchangeToneCurves(record, tracker);
}

// A chosen form made for another resolution is given up.
template <class Form, class FormResolution>
void DropFormOfOtherResolution(CoreData& record, ChangeTracker& tracker) {
    if (Get<Form>(record) != settings::kNoForm && Get<FormResolution>(record) != Get<field::Resolution>(record))
        GuardedSet<Form>(record, tracker, settings::kNoForm);
}

}  // namespace

template <>
void Rules<field::Resolution>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    if (tracker.RootStartValue<field::Resolution>(value) != value) ExchangeScreeningSets(record, tracker);
    GuardedRule<field::CopyProtection>(record, tracker, Holds<field::Resolution>(record, values::Resolution::k600dpi),
                                       {values::CopyProtection::kTrue}, values::CopyProtection::kFalse);
    GuardedRule<field::Smoothing>(record, tracker, Holds<field::Resolution>(record, values::Resolution::k1200dpi),
                                  {values::Smoothing::kDark, values::Smoothing::kMedium, values::Smoothing::kLight},
                                  values::Smoothing::kNone);
    DropFormOfOtherResolution<field::JobForm, field::JobFormResolution>(record, tracker);
    DropFormOfOtherResolution<field::Append, field::AppendResolution>(record, tracker);
    DropFormOfOtherResolution<field::Prepend, field::PrependResolution>(record, tracker);
}

}  // namespace rules
