// The ordered list of field references that one change fills: as the
// caller's list of changed fields and as a tracker's list of the fields whose
// setters are running. Entries are appended at the end, the same field may
// stand several times, and searches run from the front.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "rules/engine/field_ref.h"
#include "settings/record/core_data.h"

namespace rules {

class ChangedFieldList {
public:
    using const_iterator = const FieldRef*;

    ChangedFieldList() = default;
    // A list that holds at most `maxSize` entries.
    explicit ChangedFieldList(std::size_t maxSize) noexcept : maxSize_(maxSize) {}
    // Copied, never moved: a moved-from list would keep a size without its
    // entries.
    ChangedFieldList(const ChangedFieldList&) = default;
    ChangedFieldList& operator=(const ChangedFieldList&) = default;

    // Throws std::length_error when the list already holds its maximum, and
    // std::bad_alloc when no entry can be made.
    void Append(FieldRef ref);
    // Removes the last entry; nothing when the list is empty.
    void RemoveLast() noexcept;
    // Drops the entries after the first `size`.
    void TruncateTo(std::size_t size) noexcept;

    std::size_t Size() const noexcept { return size_; }
    bool Empty() const noexcept { return size_ == 0; }
    const_iterator begin() const noexcept { return Data(); }
    const_iterator end() const noexcept { return Data() + size_; }
    const FieldRef& Front() const noexcept { return *Data(); }

    // False for NoField, without searching.
    bool Contains(FieldRef ref) const noexcept;
    std::size_t Count(FieldRef ref) const noexcept;
    // Whether the list holds one of the four media fields (type, weight,
    // colour, prepunched) of the tray that the record's InputSlot selects:
    // the Auto tray, Tray1 to Tray11 or the roll feeder. An InputSlot above
    // the roll feeder selects no tray.
    bool ContainsInputSlotMedia(const settings::CoreData& record) const noexcept;

private:
    // Most lists stay short, and a change opens one list per tracker: the
    // first entries stand in the list itself, and only a longer list moves
    // them to the heap.
    static constexpr std::size_t kInlineCapacity = 8;

    template <std::size_t... I>
    static constexpr std::array<FieldRef, sizeof...(I)> NoFields(std::index_sequence<I...>) noexcept {
        return {((void)I, NoField)...};
    }

    const FieldRef* Data() const noexcept { return spilled_ ? heap_.data() : inline_.data(); }

    std::array<FieldRef, kInlineCapacity> inline_ = NoFields(std::make_index_sequence<kInlineCapacity>());
    std::vector<FieldRef> heap_;
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::size_t maxSize_ = heap_.max_size();
};

}  // namespace rules
