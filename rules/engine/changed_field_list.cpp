/*
 * Holds field references in the order appended, in an inline array at first and in a heap vector
 * once that is full. size_ counts the entries in either store and spilled_ tells which one is in
 * use; shrinking the list does not switch it back. The media lookup turns the record's input slot
 * into a run of four field indexes.
 */
#include "rules/engine/changed_field_list.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "settings/record/core_data_fields.h"

namespace field = settings::field;

namespace rules {

namespace {

// The media fields of the trays lie in InputSlot order, four per tray, each
// tray's in the order type, weight, colour, prepunched.
constexpr std::uint32_t kMediaFieldsPerTray = 4;
constexpr std::uint8_t kLastInputSlot = 12;

// ContainsInputSlotMedia computes field indexes from this layout, so a reordered field table must
// fail to compile here.
static_assert(field::MediaTypeTray1::kIndex == field::MediaTypeAuto::kIndex + kMediaFieldsPerTray);
static_assert(field::MediaTypeRollFeeder::kIndex ==
              field::MediaTypeAuto::kIndex + kLastInputSlot * kMediaFieldsPerTray);
static_assert(field::MediaPrepunchedRollFeeder::kIndex == field::MediaTypeRollFeeder::kIndex + 3);
static_assert(field::MediaColorTray3::kIndex == field::MediaTypeAuto::kIndex + 3 * kMediaFieldsPerTray + 2);

}  // namespace

void ChangedFieldList::Append(FieldRef ref) {
    if (size_ >= maxSize_) throw std::length_error("list<T> too long");
    if (!spilled_ && size_ < kInlineCapacity) {
        inline_[size_++] = ref;
        return;
    }
    if (!spilled_) {
        // spilled_ is set only after the entries are copied, so a failed allocation leaves the
        // inline list in force.
        heap_.reserve(2 * kInlineCapacity);
        heap_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
        spilled_ = true;
    }
    heap_.push_back(ref);
    ++size_;
}

void ChangedFieldList::RemoveLast() noexcept {
    if (size_ > 0) TruncateTo(size_ - 1);
}

void ChangedFieldList::TruncateTo(std::size_t size) noexcept {
    // Only shrinks: a size at or above the present one changes nothing.
    if (size_ <= size) return;
    if (spilled_) heap_.erase(heap_.begin() + static_cast<std::ptrdiff_t>(size), heap_.end());
    size_ = size;
}

bool ChangedFieldList::Contains(FieldRef ref) const noexcept {
    // NoField counts as absent even if it was appended; Count makes no such exception.
    if (ref == NoField) return false;
    return std::find(begin(), end(), ref) != end();
}

std::size_t ChangedFieldList::Count(FieldRef ref) const noexcept {
    return static_cast<std::size_t>(std::count(begin(), end(), ref));
}

bool ChangedFieldList::ContainsInputSlotMedia(const settings::CoreData& record) const noexcept {
    const std::uint8_t inputSlot = settings::Get<field::InputSlot>(record);
    // A larger slot number would lead to indexes past the trays' media fields.
    if (inputSlot > kLastInputSlot) return false;
    // Slot 3 starts 12 fields after MediaTypeAuto, so the loop tries offsets 12 to 15.
    const std::uint32_t first = field::MediaTypeAuto::kIndex + inputSlot * kMediaFieldsPerTray;
    for (std::uint32_t index = first; index < first + kMediaFieldsPerTray; ++index)
        if (Contains(FieldRef(&record, index))) return true;
    return false;
}

}  // namespace rules
