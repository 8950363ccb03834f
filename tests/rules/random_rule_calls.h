// What the property tests of the rules share: random in-range records and
// installed units, a run of random calls under random guards in which every
// call is checked, and a measure of the stack such a run uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "rules/engine/change_tracker.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"
#include "tests/rules/rules_harness.h"

namespace settings::testing {

using Random = std::mt19937;

// Far beyond any real cascade, so that only a runaway one reaches it.
inline constexpr std::size_t kMaxChanges = 20000;

int Uniform(Random& random, int low, int high);

bool IsEnumByte(const FieldInfo& info);
bool IsTrayMediaField(const FieldInfo& info);

// The highest value a rule may write: the custom papers lie one past the
// value lists of PageSize and TargetPaperSize.
std::uint32_t UpperBound(const FieldInfo& info);

// The default record with every one-byte enumeration at a random value up
// to its bound; now and then a tray's media holds its value count, as an
// absent tray does.
CoreData RandomRecord(Random& random);

// No installed options one time in four, else random kinds of every unit.
std::optional<InstallableOptions> RandomUnits(Random& random);

// The header is untouched, and every enumeration byte that changed holds a
// value up to its bound.
void ExpectOnlyInRangeWrites(const CoreData& before, const CoreData& after, const std::string& what);

// One random call on the record under the tracker; it names what it calls
// in `what` before it calls.
using RandomCall =
    std::function<void(Random& random, CoreData& record, rules::ChangeTracker& tracker, std::string& what)>;

// A random call of a setter by field name: `pick` chooses the field and the
// value.
RandomCall RandomSetterCalls(FieldValue (*pick)(Random& random));

// For each seed from 1 to `records`: the record `makeRecord` gives, random
// units and up to three random fields in progress, then `callsPerRecord`
// calls, each checked to end within kMaxChanges, to write only in-range
// values and to leave the in-progress list as it found it. Returns the
// most changes one call made.
std::size_t RunRandomCalls(int records, int callsPerRecord, const std::function<CoreData(Random&)>& makeRecord,
                           const RandomCall& call);

// Runs `body` on a thread whose stack of `stackSize` bytes is painted and
// ends in a guard page, and returns how much of the stack it used: the
// depth of the deepest cascade.
std::size_t StackUsedBy(const std::function<void()>& body, std::size_t stackSize);

// RunRandomCalls on such a stack, which it must use less than `stackBound`
// of; the stack used and the longest cascade are recorded with the test.
void ExpectRandomCallsWithinBounds(int records, int callsPerRecord, const std::function<CoreData(Random&)>& makeRecord,
                                   const RandomCall& call, std::size_t stackSize, std::size_t stackBound);

}  // namespace settings::testing
