// Which options, and which values of an option, the settings pages may
// offer at the moment: four lists of constraint entries that every change
// notification empties and refills, the two setters through which every
// rule writes into them, and the lookups of the pages.
//
// The lists come in two pairs, enabled/disabled and shown/hidden; in each
// pair the second list is the off list, and off always wins: once a field
// or a value is off, no later rule puts it on again, while turning it off
// takes it out of the on list.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrum {

// One field (by its address) and the enumeration indices concerned; no
// values stand for the field as a whole.
struct FieldConstraint {
    const void* field = nullptr;
    std::vector<std::uint64_t> values;

    friend bool operator==(const FieldConstraint&, const FieldConstraint&) = default;
};

// At most one entry per field: the setters extend an entry rather than add
// a second one.
using ConstraintList = std::vector<FieldConstraint>;

// Off: the field as a whole goes to the off list and leaves the on list.
// On: the field as a whole goes to the on list, unless the off list holds it
// as a whole.
void SetFieldState(const void* field, bool off, ConstraintList& onList, ConstraintList& offList);

// Off: the value goes to the field's off entry (which keeps standing for the
// whole field when it does) and every occurrence of it leaves the on entry;
// an on entry that loses its last value stands for the whole field. On: the
// value goes to the field's on entry, unless the off list holds the field as
// a whole or holds the value, or the on entry stands for the whole field.
void SetFieldValueState(const void* field, bool off, std::uint64_t value, ConstraintList& onList,
                        ConstraintList& offList);

class UiConstraints {
public:
    ConstraintList& Enabled() noexcept { return enabled_; }
    ConstraintList& Disabled() noexcept { return disabled_; }
    ConstraintList& Shown() noexcept { return shown_; }
    ConstraintList& Hidden() noexcept { return hidden_; }
    const ConstraintList& Enabled() const noexcept { return enabled_; }
    const ConstraintList& Disabled() const noexcept { return disabled_; }
    const ConstraintList& Shown() const noexcept { return shown_; }
    const ConstraintList& Hidden() const noexcept { return hidden_; }

    // Empties all four lists.
    void Clear() noexcept;

    // False only when the disabled (hidden) list holds the field as a whole.
    bool IsFieldEnabled(const void* field) const noexcept;
    bool IsFieldVisible(const void* field) const noexcept;
    // False when the disabled (hidden) list holds the field as a whole or
    // holds the value for it.
    bool IsValueEnabled(const void* field, std::uint64_t value) const noexcept;
    bool IsValueVisible(const void* field, std::uint64_t value) const noexcept;

private:
    ConstraintList enabled_;
    ConstraintList disabled_;
    ConstraintList shown_;
    ConstraintList hidden_;
};

}  // namespace kestrum
