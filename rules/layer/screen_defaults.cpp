// The device's screening defaults against the record's two screening sets.
#include "rules/layer/screen_defaults.h"

#include <cstring>

#include "settings/record/core_data_fields.h"
#include "settings/util/text.h"

using settings::CoreData;
using settings::Get;
using settings::ScreenDefaults;
using settings::ScreenDefaultSet;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// Compared like any other name, so a record whose tone-curve field is empty does not equal a set
// that holds this text.
constexpr char kNoToneCurve[] = "OFF";

// Does not write `valid`, which keeps the initial value that ScreenDefaultSet gives it.
ScreenDefaultSet BuiltInSet(std::uint8_t frequency) noexcept {
    ScreenDefaultSet set;
    set.method = values::Screening::kPhoto;
    set.frequency = frequency;
    set.angle = values::ScreenAngle::k45;
    set.dot = values::ScreenDot::kRound;
    settings::CopyBoundedString(set.toneCurve, kNoToneCurve, sizeof set.toneCurve);
    return set;
}

// Equal up to and including the end of the name, within the field's size.
template <class ToneCurve>
bool SameToneCurve(const CoreData& record, const ScreenDefaultSet& set) noexcept {
    // The loop below indexes both names up to the record field's size, so the set's array must be
    // at least as long.
    static_assert(ToneCurve::kSize <= settings::kScreenDefaultToneCurveSize);
    const char* stored = reinterpret_cast<const char*>(settings::FieldBytes<ToneCurve>(record).data());
    for (std::size_t i = 0; i < ToneCurve::kSize; ++i) {
        // The difference is tested before the end, so at the end test both names hold the same
        // byte. "A" against "AB" fails at index 1, where one has ended and the other has not.
        if (stored[i] != set.toneCurve[i]) return false;
        if (stored[i] == '\0') return true;
    }
    return false;
}

// The five fields are parameters so that the current and the other set are compared by the same
// code.
template <class Method, class Frequency, class Angle, class Dot, class ToneCurve>
bool RecordSetEquals(const CoreData& record, const ScreenDefaultSet& set) noexcept {
    return Get<Method>(record) == set.method && Get<Frequency>(record) == set.frequency &&
           Get<Angle>(record) == set.angle && Get<Dot>(record) == set.dot && SameToneCurve<ToneCurve>(record, set);
}

// A set that is not valid gives nothing to compare with, so it counts as matching.
bool CurrentSetMatches(const CoreData& record, const ScreenDefaultSet& set) noexcept {
    return !set.valid ||
           RecordSetEquals<field::Screening, field::ScreenFreq, field::ScreenAngle, field::ScreenDot, field::ToneCurve>(
               record, set);
}

bool OtherSetMatches(const CoreData& record, const ScreenDefaultSet& set) noexcept {
    return !set.valid || RecordSetEquals<field::OtherScreening, field::OtherScreenFreq, field::OtherScreenAngle,
                                         field::OtherScreenDot, field::OtherToneCurve>(record, set);
}

std::optional<ScreeningGroupValue> ValidSetChange(const ScreenDefaultSet& set) noexcept {
    if (!set.valid) return std::nullopt;
    return ScreeningGroupOf(set);
}

// Narrows an index to the one byte an option stores: 0x102 becomes 2, and -1 becomes 255.
std::uint8_t LowByte(std::int32_t index) noexcept { return static_cast<std::uint8_t>(index & 0xFF); }

}  // namespace

ScreenDefaults BuiltInScreenDefaults() noexcept {
    return ScreenDefaults{BuiltInSet(kBuiltInScreenFreq600), BuiltInSet(kBuiltInScreenFreq1200), false};
}

// The pairing holds references into `defaults`, which must therefore outlive it; a temporary
// passed here would leave them dangling.
std::optional<ScreenDefaultsPairing> PairScreenDefaults(const ScreenDefaults& defaults,
                                                        const CoreData& record) noexcept {
    switch (Get<field::Resolution>(record)) {
    case values::Resolution::k600dpi: return ScreenDefaultsPairing{defaults.dpi600, defaults.dpi1200};
    case values::Resolution::k1200dpi: return ScreenDefaultsPairing{defaults.dpi1200, defaults.dpi600};
    default: return std::nullopt;
    }
}

ScreeningGroupValue ScreeningGroupOf(const ScreenDefaultSet& set) noexcept {
    return ScreeningGroupValue{
        MakeOptionValue(LowByte(set.method)),        MakeOptionValue(LowByte(set.frequency)),
        MakeOptionValue(LowByte(set.angle)),         MakeOptionValue(LowByte(set.dot)),
        MakeOptionValue<const char*>(set.toneCurve),
    };
}

// The values point at the tone-curve names inside `defaults`, so that object must live until the
// changes are made. At 1200 dpi with only the 600 dpi set valid, `current` is empty and `other`
// carries the 600 dpi set.
ScreenDefaultsChanges ScreenDefaultsChangesFor(const ScreenDefaults& defaults, const CoreData& record) noexcept {
    const std::optional<ScreenDefaultsPairing> pairing = PairScreenDefaults(defaults, record);
    if (!pairing) return {};
    return ScreenDefaultsChanges{ValidSetChange(pairing->current), ValidSetChange(pairing->other)};
}

// A finished query is not enough by itself: with both sets invalid there is still nothing known.
bool ScreenDefaultsKnown(const ScreenDefaults& defaults) noexcept {
    return defaults.gathered && (defaults.dpi600.valid || defaults.dpi1200.valid);
}

// At 1200 dpi the current fields are held against the 1200 dpi set and the Other fields against
// the 600 dpi set. With neither set valid the answer is true, so callers that need real defaults
// must also ask ScreenDefaultsKnown.
bool RecordMatchesScreenDefaults(const CoreData& record, const ScreenDefaults& defaults) noexcept {
    const std::optional<ScreenDefaultsPairing> pairing = PairScreenDefaults(defaults, record);
    if (!pairing) return true;
    return CurrentSetMatches(record, pairing->current) && OtherSetMatches(record, pairing->other);
}

}  // namespace rules
