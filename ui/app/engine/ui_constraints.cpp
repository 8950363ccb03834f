/*
 * Keeps pairs of on and off lists consistent while rules write to them, and answers the lookups
 * from the off lists alone. Each setter hands over to one helper for off and one for on; the on
 * helpers consult the off list first and change nothing when it already covers the field or value.
 * An empty value list means the whole field, so emptying a list widens its entry, while appending
 * to an empty one would narrow it.
 */
#include "ui/app/engine/ui_constraints.h"

#include <algorithm>

namespace kestrum {

namespace {

// The lists are short and hold one entry per field, so the first entry of
// the field is its only one.
template <class List>
auto* EntryOf(List& list, const void* field) noexcept {
    const auto entry = std::find_if(list.begin(), list.end(), [field](const auto& e) { return e.field == field; });
    // The pointer leads into the vector's own storage, so adding or erasing entries of that list
    // can invalidate it; look the entry up again after such a change.
    return entry == list.end() ? nullptr : &*entry;
}

bool StandsForWholeField(const FieldConstraint* entry) noexcept { return entry != nullptr && entry->values.empty(); }

bool Holds(const FieldConstraint& entry, std::uint64_t value) noexcept {
    return std::find(entry.values.begin(), entry.values.end(), value) != entry.values.end();
}

bool HoldsWholeFieldOrValue(const FieldConstraint* entry, std::uint64_t value) noexcept {
    return entry != nullptr && (entry->values.empty() || Holds(*entry, value));
}

void TurnFieldOff(const void* field, ConstraintList& onList, ConstraintList& offList) {
    // Clearing widens the existing entry: {2, 5} becomes {}, the whole field, without a second
    // entry for it.
    if (FieldConstraint* off = EntryOf(offList, field)) off->values.clear();
    else offList.push_back({field, {}});
    std::erase_if(onList, [field](const FieldConstraint& e) { return e.field == field; });
}

void TurnFieldOn(const void* field, ConstraintList& onList, const ConstraintList& offList) {
    if (StandsForWholeField(EntryOf(offList, field))) return;
    if (FieldConstraint* on = EntryOf(onList, field)) on->values.clear();
    else onList.push_back({field, {}});
}

void TurnValueOff(const void* field, std::uint64_t value, ConstraintList& onList, ConstraintList& offList) {
    if (FieldConstraint* off = EntryOf(offList, field)) {
        // An empty list already covers the value; appending 4 to it would shrink the entry from
        // the whole field to 4 alone.
        if (!off->values.empty() && !Holds(*off, value)) off->values.push_back(value);
    } else {
        offList.push_back({field, {value}});
    }
    if (FieldConstraint* on = EntryOf(onList, field)) std::erase(on->values, value);
}

void TurnValueOn(const void* field, std::uint64_t value, ConstraintList& onList, const ConstraintList& offList) {
    if (HoldsWholeFieldOrValue(EntryOf(offList, field), value)) return;
    if (FieldConstraint* on = EntryOf(onList, field)) {
        if (!on->values.empty() && !Holds(*on, value)) on->values.push_back(value);
    } else {
        onList.push_back({field, {value}});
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
    enabled_.clear();
    disabled_.clear();
    shown_.clear();
    hidden_.clear();
}

bool UiConstraints::IsFieldEnabled(const void* field) const noexcept {
    // An off entry {2} leaves the field itself enabled and only makes IsValueEnabled false for 2.
    return !StandsForWholeField(EntryOf(disabled_, field));
}

bool UiConstraints::IsFieldVisible(const void* field) const noexcept {
    return !StandsForWholeField(EntryOf(hidden_, field));
}

bool UiConstraints::IsValueEnabled(const void* field, std::uint64_t value) const noexcept {
    return !HoldsWholeFieldOrValue(EntryOf(disabled_, field), value);
}

bool UiConstraints::IsValueVisible(const void* field, std::uint64_t value) const noexcept {
    return !HoldsWholeFieldOrValue(EntryOf(hidden_, field), value);
}

}  // namespace kestrum
