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

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ui/app/engine/constraints/address_map.h"

namespace kestrum {

// One field (by its address) and the enumeration indices concerned; no
// values stand for the field as a whole.
struct FieldConstraint {
    const void* field = nullptr;
    std::vector<std::uint64_t> values;

    friend bool operator==(const FieldConstraint&, const FieldConstraint&) = default;
};

// The entries of one list in the order they were made, at most one per
// field: the setters extend an entry rather than add a second one. An index
// by field keeps the setters' lookups from walking the list, and Clear
// keeps the entries' value buffers for the next rebuild.
class ConstraintList {
public:
    using value_type = FieldConstraint;
    using const_iterator = std::vector<FieldConstraint>::const_iterator;
    using iterator = const_iterator;

    ConstraintList() = default;
    // The first entry of a field is the one its lookups find.
    ConstraintList(std::initializer_list<FieldConstraint> entries);

    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    const FieldConstraint& operator[](std::size_t at) const noexcept { return entries_[at]; }

    // The field's entry; null without one.
    const FieldConstraint* Find(const void* field) const noexcept;
    FieldConstraint* Find(const void* field) noexcept;
    // A new last entry for a field that has none.
    FieldConstraint& Append(const void* field);
    // Takes the field's entry out; nothing without one.
    void Erase(const void* field);
    // Empties the list; the value buffers stay for new entries.
    void Clear() noexcept;

    friend bool operator==(const ConstraintList& a, const ConstraintList& b) { return a.entries_ == b.entries_; }

private:
    static constexpr std::uint32_t kNoEntry = 0;

    void Reindex();

    std::vector<FieldConstraint> entries_;
    // One more than each field's position in `entries_`; kNoEntry for a
    // field whose entry was erased.
    AddressMap<std::uint32_t> positions_;
    // The value buffers of cleared entries, emptied, for new entries.
    std::vector<std::vector<std::uint64_t>> spareValues_;
};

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
