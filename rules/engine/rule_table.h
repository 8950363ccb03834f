// The pieces of the rules that a table gives row by row: an option as the
// target of a rule, a condition that an option holds one of some values, and
// a setter call that gives an option a fixed value. In the tabled form of a
// rule, when the row's condition holds and its target option is free and
// holds one of the values that fire, the target's setter is called with the
// row's value. The values that fire are tried one by one in index order,
// each with the condition read again, so that each stands for a guarded rule
// of its own.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "rules/engine/change_tracker.h"
#include "rules/engine/field_ref.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

// A set of enumeration indices below 32.
class ValueSet {
public:
    constexpr ValueSet() noexcept = default;
    constexpr ValueSet(std::initializer_list<std::uint8_t> values) noexcept {
        for (const std::uint8_t value : values) bits_ |= Bit(value);
    }

    // Every index of an enumeration of `count` values.
    static constexpr ValueSet All(std::uint8_t count) noexcept {
        ValueSet set;
        for (std::uint8_t value = 0; value < count; ++value) set.bits_ |= Bit(value);
        return set;
    }
    // Every index of an enumeration of `count` values but `value`.
    static constexpr ValueSet AllBut(std::uint8_t value, std::uint8_t count) noexcept {
        ValueSet set = All(count);
        set.bits_ &= ~Bit(value);
        return set;
    }

    constexpr bool Has(std::uint32_t value) const noexcept { return value < kLimit && (bits_ & Bit(value)) != 0; }
    constexpr bool Empty() const noexcept { return bits_ == 0; }

    friend constexpr ValueSet operator|(ValueSet a, ValueSet b) noexcept {
        ValueSet set;
        set.bits_ = a.bits_ | b.bits_;
        return set;
    }

    static constexpr std::uint32_t kLimit = 32;

private:
    static constexpr std::uint32_t Bit(std::uint32_t value) noexcept { return value < kLimit ? 1u << value : 0u; }

    std::uint32_t bits_ = 0;
};

// The option that a tabled rule guards and sets: a one-byte enumeration
// field with its setter. The tables read their options on every pass, so
// the byte is read where it lies rather than through a call.
struct RuleTarget {
    std::uint32_t field;
    std::uint32_t offset;
    void (*set)(settings::CoreData& record, std::uint8_t value, ChangeTracker& tracker);

    std::uint8_t Read(const settings::CoreData& record) const noexcept { return record.Bytes()[offset]; }
};

template <class F>
    requires(F::kSize == 1)
inline constexpr RuleTarget kRuleTarget{F::kIndex, F::kOffset, &CallSetter<F>};

inline bool IsFieldInProgress(const settings::CoreData& record, const ChangeTracker& tracker,
                              std::uint32_t field) noexcept {
    return tracker.InProgress().Contains(FieldRef(&record, field));
}

// A condition that an option holds one of some values; one without an
// option always holds.
struct OptionHolds {
    RuleTarget option{};
    ValueSet values;

    bool Holds(const settings::CoreData& record) const noexcept {
        return option.set == nullptr || values.Has(option.Read(record));
    }
};

template <class F>
constexpr OptionHolds Is(std::uint8_t value) {
    return {kRuleTarget<F>, {value}};
}

template <class F>
constexpr OptionHolds In(ValueSet values) {
    return {kRuleTarget<F>, values};
}

// A setter call that gives an option a fixed value.
struct OptionSetting {
    RuleTarget option;
    std::uint8_t value;

    bool InProgress(const settings::CoreData& record, const ChangeTracker& tracker) const noexcept {
        return IsFieldInProgress(record, tracker, option.field);
    }
    void Apply(settings::CoreData& record, ChangeTracker& tracker) const { option.set(record, value, tracker); }
};

template <class F>
constexpr OptionSetting SetTo(std::uint8_t value) {
    return {kRuleTarget<F>, value};
}

// Of the values that fire, tried in index order, only the one the target
// holds can set it, so the loop goes straight to that value; after a set the
// target may hold a later value that fires. `when` only reads.
template <class Condition>
void SetWhenHolds(settings::CoreData& record, ChangeTracker& tracker, Condition&& when, const RuleTarget& target,
                  ValueSet fires, std::uint8_t value) {
    for (std::uint32_t next = 0; next < ValueSet::kLimit;) {
        const std::uint32_t held = target.Read(record);
        if (held < next || !fires.Has(held)) return;
        if (!when() || IsFieldInProgress(record, tracker, target.field)) return;
        target.set(record, value, tracker);
        next = held + 1;
    }
}

}  // namespace rules
