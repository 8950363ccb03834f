// The form of the constraint rules. A rule names its targets (fields as a
// whole, or values of fields), a condition over the record, the installed
// units and the device's authentication capability, and the pair of lists it
// writes: each target goes to the off list when the condition holds and to
// the on list otherwise. A rule table is an array of such rows, evaluated in
// row order; a row stands for one rule per target, or several when a clause
// of its condition is tested value by value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "rules/engine/rule_table.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/constraints/field_states.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

// What the conditions read.
struct ConstraintInputs {
    const settings::CoreData& record;
    const settings::InstallableOptions& installed;
    const settings::DeviceAuthCapability* capability = nullptr;  // null: none given
    std::uint8_t capabilityKept = 0;
};

// The lists a rule writes. With `states` the writes go there instead, and
// reach the lists once the last rule is written.
struct ListPair {
    ConstraintList& on;
    ConstraintList& off;
    FieldStates* states = nullptr;
};

// A short list held in place, so that rule rows are constant data. Too many
// items do not compile in a constant table.
template <class T, std::size_t N>
class FixedList {
public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) {
        for (const T& item : items) Append(item);
    }

    constexpr void Append(const T& item) {
        if (count_ == N) throw std::length_error("a rule row names too many items");
        items_[count_++] = item;
    }

    constexpr const T* begin() const noexcept { return items_.data(); }
    constexpr const T* end() const noexcept { return items_.data() + count_; }
    constexpr std::size_t size() const noexcept { return count_; }
    constexpr bool empty() const noexcept { return count_ == 0; }

private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};

// Enumeration indices in the order a rule names them.
using IndexList = FixedList<std::uint8_t, 16>;

constexpr IndexList IndexRange(std::uint8_t first, std::uint8_t last) {
    IndexList list;
    for (unsigned index = first; index <= last; ++index) list.Append(static_cast<std::uint8_t>(index));
    return list;
}

// The targets of a row, field by field and, within a field, value by value.
struct Targets {
    FixedList<std::uint32_t, 16> fields;  // field indices of the record
    IndexList values;                     // none: each field as a whole
};

template <class... F>
constexpr Targets Fields() {
    return {{F::kIndex...}, {}};
}

template <class... F>
constexpr Targets Values(IndexList values) {
    return {{F::kIndex...}, values};
}

using Reader = std::uint32_t (*)(const ConstraintInputs& in) noexcept;
using Predicate = bool (*)(const ConstraintInputs& in) noexcept;

// One part of a condition: a value read from the inputs against a set of
// values, or a predicate of the inputs.
struct Clause {
    enum class Kind : std::uint8_t {
        OneOf,     // holds when the value is in the set
        NoneOf,    // holds when it is not, also for an index beyond the enumeration
        PerValue,  // one rule per value of the set, in index order, each holding when the value is that one
        Computed,  // holds when the predicate does
    };
    Kind kind = Kind::OneOf;
    Reader read = nullptr;
    rules::ValueSet values{};
    Predicate test = nullptr;
};

// Every clause holds; no clauses always hold.
using Condition = FixedList<Clause, 4>;

struct ConstraintRule {
    Targets targets;
    Condition when{};
    Predicate guard = nullptr;  // when set, the row adds nothing at all unless it holds
};

template <class F>
std::uint32_t ReadField(const ConstraintInputs& in) noexcept {
    return settings::Get<F>(in.record);
}

template <settings::InstalledUnit U>
std::uint32_t ReadUnit(const ConstraintInputs& in) noexcept {
    return in.installed[U];
}

template <settings::InstalledUnit... U>
bool AllUnitsAbsent(const ConstraintInputs& in) noexcept {
    return ((in.installed[U] == 0) && ...);
}

constexpr Clause ValueIs(Reader read, std::uint8_t value) {
    return {.kind = Clause::Kind::OneOf, .read = read, .values = {value}};
}
constexpr Clause ValueIsEach(Reader read, rules::ValueSet values) {
    return {.kind = Clause::Kind::PerValue, .read = read, .values = values};
}
constexpr Clause Holds(Predicate test) { return {.kind = Clause::Kind::Computed, .test = test}; }

template <class F>
constexpr Clause Is(std::uint8_t value) {
    return ValueIs(&ReadField<F>, value);
}
template <class F>
constexpr Clause IsNot(std::uint8_t value) {
    return {.kind = Clause::Kind::NoneOf, .read = &ReadField<F>, .values = {value}};
}
template <class F>
constexpr Clause IsEach(rules::ValueSet values) {
    return ValueIsEach(&ReadField<F>, values);
}
template <settings::InstalledUnit U>
constexpr Clause UnitIs(std::uint8_t value) {
    return ValueIs(&ReadUnit<U>, value);
}
template <settings::InstalledUnit... U>
constexpr Clause NoUnit() {
    return Holds(&AllUnitsAbsent<U...>);
}

// The first byte of a field of the record: the address the lists name it by.
const void* FieldAddress(const settings::CoreData& record, std::uint32_t field) noexcept;

template <class F>
const void* FieldAddress(const settings::CoreData& record) noexcept {
    return FieldAddress(record, F::kIndex);
}

// SetFieldState and SetFieldValueState on the pair, for a field of the
// record by its index.
inline void WriteFieldState(ListPair lists, const settings::CoreData& record, std::uint32_t field, bool off) {
    if (lists.states != nullptr) lists.states->SetField(field, off);
    else SetFieldState(FieldAddress(record, field), off, lists.on, lists.off);
}
inline void WriteFieldValueState(ListPair lists, const settings::CoreData& record, std::uint32_t field, bool off,
                                 std::uint64_t value) {
    if (lists.states != nullptr) lists.states->SetValue(field, off, value);
    else SetFieldValueState(FieldAddress(record, field), off, value, lists.on, lists.off);
}

void EvaluateRules(std::span<const ConstraintRule> rules, const ConstraintInputs& in, ListPair lists);

}  // namespace kestrum
