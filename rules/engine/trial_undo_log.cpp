/*
 * Keeps the replaced bytes of all trials in one buffer, with an entry list that says which field
 * each stretch belongs to. Saving appends to both, and restoring copies back and then cuts both at
 * the mark, so an inner trial must end before the one around it.
 */
#include "rules/engine/trial_undo_log.h"

#include <algorithm>
#include <cstring>

#include "settings/record/core_data_fields.h"

namespace rules {

void TrialUndoLog::SaveField(const settings::CoreData& record, std::size_t mark, std::uint32_t field) {
    if (SavedBytesOf(mark, field) != nullptr) return;
    const settings::FieldInfo& info = settings::kCoreDataFields[field];
    const std::uint8_t* bytes = record.Bytes() + info.offset;
    const std::size_t savedAt = bytes_.size();
    // Room for the entry is taken before the bytes go in, so the push_back below cannot throw and
    // leave bytes without an entry.
    entries_.reserve(entries_.size() + 1);
    bytes_.insert(bytes_.end(), bytes, bytes + info.size);
    entries_.push_back({field, savedAt});
}

std::span<const TrialUndoLog::Entry> TrialUndoLog::EntriesFrom(std::size_t mark) const noexcept {
    return std::span<const Entry>(entries_).subspan(mark);
}

const std::uint8_t* TrialUndoLog::SavedBytesOf(std::size_t mark, std::uint32_t field) const noexcept {
    const std::span<const Entry> entries = EntriesFrom(mark);
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.field == field; });
    return found != entries.end() ? SavedBytes(*found) : nullptr;
}

void TrialUndoLog::RestoreFrom(settings::CoreData& record, std::size_t mark) noexcept {
    const std::span<const Entry> entries = EntriesFrom(mark);
    if (entries.empty()) return;
    for (const Entry& entry : entries) {
        const settings::FieldInfo& info = settings::kCoreDataFields[entry.field];
        std::memcpy(record.Bytes() + info.offset, SavedBytes(entry), info.size);
    }
    // Must be read before entries_ is cut, as the span points into it.
    bytes_.resize(entries.front().savedAt);
    entries_.resize(mark);
}

}  // namespace rules
