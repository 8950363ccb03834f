/*
 * Keeps each constraint list's entries reachable by field address and makes off win over on
 * whenever a rule writes. The two setters consult or change the off list first and the on list
 * after it, working through Find, Append and Erase so that the entries and the index of their
 * positions stay in step. The enabled and visible answers come from the off lists alone, so a
 * field that no rule has mentioned counts as enabled and visible.
 */
#include "ui/app/engine/constraints/ui_constraints.h"

#include <algorithm>
#include <utility>

namespace kestrum {

ConstraintList::ConstraintList(std::initializer_list<FieldConstraint> entries) : entries_(entries) { Reindex(); }

// The null address is no key of the index: an entry for it is searched for.
const FieldConstraint* ConstraintList::Find(const void* field) const noexcept {
    if (field == nullptr) {
        const auto entry =
            std::find_if(entries_.begin(), entries_.end(), [](const FieldConstraint& e) { return e.field == nullptr; });
        return entry == entries_.end() ? nullptr : &*entry;
    }
    const std::uint32_t* position = positions_.Find(field);
    // Positions are stored one too high, which leaves zero free for "no entry": a stored 1 leads
    // to entries_[0].
    return position == nullptr || *position == kNoEntry ? nullptr : &entries_[*position - 1];
}

FieldConstraint* ConstraintList::Find(const void* field) noexcept {
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting the const away is sound because the list itself is not const here.
    return const_cast<FieldConstraint*>(std::as_const(*this).Find(field));
}

// The reference points into the vector, so it must be used before the next Append or Erase, either
// of which may move the entries.
FieldConstraint& ConstraintList::Append(const void* field) {
    FieldConstraint& entry = entries_.emplace_back();
    entry.field = field;
    // A reused buffer was emptied by Clear, so the new entry stands for the whole field until the
    // caller adds a value.
    if (!spareValues_.empty()) {
        entry.values = std::move(spareValues_.back());
        spareValues_.pop_back();
    }
    if (field != nullptr) {
        std::uint32_t& position = positions_[field];
        if (position == kNoEntry) position = static_cast<std::uint32_t>(entries_.size());
    }
    return entry;
}

void ConstraintList::Erase(const void* field) {
    if (Find(field) == nullptr) return;
    // Entries behind the erased one move down, which makes their stored positions wrong: with A,
    // B, C stored as 1, 2, 3, erasing A must give B 1 and C 2. Hence the full Reindex.
    std::erase_if(entries_, [field](const FieldConstraint& e) { return e.field == field; });
    Reindex();
}

void ConstraintList::Clear() noexcept {
    for (FieldConstraint& entry : entries_) {
        // Emptying keeps the capacity, and the move then hands that capacity to the spares.
        entry.values.clear();
        spareValues_.push_back(std::move(entry.values));
    }
    entries_.clear();
    positions_.Clear();
}

// The first entry of each field is the one its lookups find.
void ConstraintList::Reindex() {
    positions_.Clear();
    for (std::size_t at = 0; at < entries_.size(); ++at) {
        if (entries_[at].field == nullptr) continue;
        std::uint32_t& position = positions_[entries_[at].field];
        if (position == kNoEntry) position = static_cast<std::uint32_t>(at + 1);
    }
}

namespace {

bool StandsForWholeField(const FieldConstraint* entry) noexcept { return entry != nullptr && entry->values.empty(); }

bool Holds(const FieldConstraint& entry, std::uint64_t value) noexcept {
    return std::find(entry.values.begin(), entry.values.end(), value) != entry.values.end();
}

bool HoldsWholeFieldOrValue(const FieldConstraint* entry, std::uint64_t value) noexcept {
    return entry != nullptr && (entry->values.empty() || Holds(*entry, value));
}

void TurnFieldOff(const void* field, ConstraintList& onList, ConstraintList& offList) {
    // Dropping the values widens an entry: one that held 2 and 5 now covers the entire field.
    if (FieldConstraint* off = offList.Find(field)) off->values.clear();
    else offList.Append(field);
    onList.Erase(field);
}

void TurnFieldOn(const void* field, ConstraintList& onList, const ConstraintList& offList) {
    // An off entry with single values does not block the field. If only value 3 is off, the field
    // still goes on as a whole, and lookups keep refusing 3.
    if (StandsForWholeField(offList.Find(field))) return;
    if (FieldConstraint* on = onList.Find(field)) on->values.clear();
    else onList.Append(field);
}

void TurnValueOff(const void* field, std::uint64_t value, ConstraintList& onList, ConstraintList& offList) {
    if (FieldConstraint* off = offList.Find(field)) {
        // An off entry without values already covers this one. Adding it would narrow the entry to
        // a single value and so release all the others.
        if (!off->values.empty() && !Holds(*off, value)) off->values.push_back(value);
    } else {
        offList.Append(field).values.push_back(value);
    }
    if (FieldConstraint* on = onList.Find(field)) std::erase(on->values, value);
}

void TurnValueOn(const void* field, std::uint64_t value, ConstraintList& onList, const ConstraintList& offList) {
    if (HoldsWholeFieldOrValue(offList.Find(field), value)) return;
    if (FieldConstraint* on = onList.Find(field)) {
        if (!on->values.empty() && !Holds(*on, value)) on->values.push_back(value);
    } else {
        onList.Append(field).values.push_back(value);
    }
}

}  // namespace

void SetFieldState(const void* field, bool off, ConstraintList& onList, ConstraintList& offList) {
    if (off) TurnFieldOff(field, onList, offList);
    else TurnFieldOn(field, onList, offList);
}

void SetFieldValueState(const void* field, bool off, std::uint64_t value, ConstraintList& onList,
                        ConstraintList& offList) {
    if (off) TurnValueOff(field, value, onList, offList);
    else TurnValueOn(field, value, onList, offList);
}

void UiConstraints::Clear() noexcept {
    enabled_.Clear();
    disabled_.Clear();
    shown_.Clear();
    hidden_.Clear();
}

bool UiConstraints::IsFieldEnabled(const void* field) const noexcept {
    // With value 3 alone in the disabled entry, the field is enabled, IsValueEnabled is false for
    // 3 and true for 4.
    return !StandsForWholeField(disabled_.Find(field));
}

bool UiConstraints::IsFieldVisible(const void* field) const noexcept {
    return !StandsForWholeField(hidden_.Find(field));
}

bool UiConstraints::IsValueEnabled(const void* field, std::uint64_t value) const noexcept {
    return !HoldsWholeFieldOrValue(disabled_.Find(field), value);
}

bool UiConstraints::IsValueVisible(const void* field, std::uint64_t value) const noexcept {
    return !HoldsWholeFieldOrValue(hidden_.Find(field), value);
}

}  // namespace kestrum
