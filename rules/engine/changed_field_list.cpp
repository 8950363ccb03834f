#include "rules/engine/changed_field_list.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "settings/record/core_data_fields.h"

namespace settings {

namespace {

// The media fields of the trays lie in InputSlot order, four per tray, each
// tray's in the order type, weight, colour, prepunched.
constexpr std::uint32_t kMediaFieldsPerTray = 4;
constexpr std::uint8_t kLastInputSlot = 12;

static_assert(field::MediaTypeTray1::kIndex == field::MediaTypeAuto::kIndex + kMediaFieldsPerTray);
static_assert(field::MediaTypeRollFeeder::kIndex == field::MediaTypeAuto::kIndex + kLastInputSlot * kMediaFieldsPerTray);
static_assert(field::MediaPrepunchedRollFeeder::kIndex == field::MediaTypeRollFeeder::kIndex + 3);
static_assert(field::MediaColorTray3::kIndex == field::MediaTypeAuto::kIndex + 3 * kMediaFieldsPerTray + 2);

}  // namespace

void ChangedFieldList::Append(FieldRef ref) {
    if (entries_.size() >= maxSize_) throw std::length_error("list<T> too long");
    // Most lists stay short: room for the first few entries at once spares
    // the growth steps of one entry at a time.
    if (entries_.capacity() == 0) entries_.reserve(kFirstCapacity);
    entries_.push_back(ref);
}

void ChangedFieldList::RemoveLast() noexcept {
    if (!entries_.empty()) entries_.pop_back();
}

void ChangedFieldList::TruncateTo(std::size_t size) noexcept {
    if (entries_.size() > size) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(size), entries_.end());
}

bool ChangedFieldList::Contains(FieldRef ref) const noexcept {
    if (ref == NoField) return false;
    return std::find(entries_.begin(), entries_.end(), ref) != entries_.end();
}

std::size_t ChangedFieldList::Count(FieldRef ref) const noexcept {
    return static_cast<std::size_t>(std::count(entries_.begin(), entries_.end(), ref));
}

bool ChangedFieldList::ContainsInputSlotMedia(const CoreData& record) const noexcept {
    const std::uint8_t inputSlot = Get<field::InputSlot>(record);
    if (inputSlot > kLastInputSlot) return false;
    const std::uint32_t first = field::MediaTypeAuto::kIndex + inputSlot * kMediaFieldsPerTray;
    for (std::uint32_t index = first; index < first + kMediaFieldsPerTray; ++index)
        if (Contains(FieldRef(&record, index))) return true;
    return false;
}

}  // namespace settings
