// What the device's screening defaults mean for a record: which of the
// record's two screening sets each belongs to, the changes that write them,
// and whether the record still matches them.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/layer/screening_group_changes.h"
#include "settings/lists/screen_defaults.h"
#include "settings/record/core_data.h"
#include "settings/record/enum_values.h"

namespace rules {

// The frequency each resolution screens at until the device says otherwise.
inline constexpr std::uint8_t kBuiltInScreenFreq600 = settings::values::ScreenFreq::k100;
inline constexpr std::uint8_t kBuiltInScreenFreq1200 = settings::values::ScreenFreq::k120;

// Before any query: Photo, 45.0 degrees, Round and no tone curve at both
// resolutions, 100 lpi at 600 dpi and 120 lpi at 1200 dpi; neither set
// valid, nothing gathered.
settings::ScreenDefaults BuiltInScreenDefaults() noexcept;

// The defaults that the record's current set and its other set belong to,
// by the record's Resolution.
struct ScreenDefaultsPairing {
    const settings::ScreenDefaultSet& current;
    const settings::ScreenDefaultSet& other;
};
// None for a Resolution that is neither 600dpi nor 1200dpi.
std::optional<ScreenDefaultsPairing> PairScreenDefaults(const settings::ScreenDefaults& defaults,
                                                        const settings::CoreData& record) noexcept;

// The whole-set value that writes `set`: the low byte of each index and the
// set's own tone-curve name, which must outlive the value.
ScreeningGroupValue ScreeningGroupOf(const settings::ScreenDefaultSet& set) noexcept;

// What a successful query writes into the record: the valid defaults of the
// selected resolution into the current set, those of the other resolution
// into the other set. Nothing for an unknown Resolution.
struct ScreenDefaultsChanges {
    std::optional<ScreeningGroupValue> current;
    std::optional<ScreeningGroupValue> other;
};
ScreenDefaultsChanges ScreenDefaultsChangesFor(const settings::ScreenDefaults& defaults,
                                               const settings::CoreData& record) noexcept;

// Whether there is anything to say about the defaults: gathered, and at
// least one set valid.
bool ScreenDefaultsKnown(const settings::ScreenDefaults& defaults) noexcept;

// Whether each valid set equals the record's set it belongs to: the four
// indices equal and the tone-curve names equal up to their end within the
// record field's size (a name that fills the field without ending differs).
// An unknown Resolution matches.
bool RecordMatchesScreenDefaults(const settings::CoreData& record, const settings::ScreenDefaults& defaults) noexcept;

}  // namespace rules
