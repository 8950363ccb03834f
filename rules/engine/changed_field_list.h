// The ordered list of field references that one change fills: as the
// caller's list of changed fields and as a tracker's list of the fields whose
// setters are running. Entries are appended at the end, the same field may
// stand several times, and searches run from the front.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/engine/field_ref.h"
#include "settings/record/core_data.h"

namespace settings {

class ChangedFieldList {
public:
    using const_iterator = std::vector<FieldRef>::const_iterator;

    ChangedFieldList() = default;
    // A list that holds at most `maxSize` entries.
    explicit ChangedFieldList(std::size_t maxSize) noexcept : maxSize_(maxSize) {}

    // Throws std::length_error when the list already holds its maximum, and
    // std::bad_alloc when no entry can be made.
    void Append(FieldRef ref);
    // Removes the last entry; nothing when the list is empty.
    void RemoveLast() noexcept;
    // Drops the entries after the first `size`.
    void TruncateTo(std::size_t size) noexcept;

    std::size_t Size() const noexcept { return entries_.size(); }
    bool Empty() const noexcept { return entries_.empty(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const FieldRef& Front() const noexcept { return entries_.front(); }

    // False for NoField, without searching.
    bool Contains(FieldRef ref) const noexcept;
    std::size_t Count(FieldRef ref) const noexcept;
    // Whether the list holds one of the four media fields (type, weight,
    // colour, prepunched) of the tray that the record's InputSlot selects:
    // the Auto tray, Tray1 to Tray11 or the roll feeder. An InputSlot above
    // the roll feeder selects no tray.
    bool ContainsInputSlotMedia(const CoreData& record) const noexcept;

private:
    static constexpr std::size_t kFirstCapacity = 8;

    std::vector<FieldRef> entries_;
    std::size_t maxSize_ = entries_.max_size();
};

}  // namespace settings
