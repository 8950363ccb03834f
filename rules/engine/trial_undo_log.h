// The bytes that the writes of trials replaced. A trial runs its setters on
// the record itself and, when it ends, puts back the bytes it saved, so that
// a trial costs the fields it writes rather than a copy of the record.
//
// Trials nest, so the log is a stack shared by a change and all its trials:
// a trial owns the entries from the mark it opened at, each field it wrote
// once, in the order first written, and drops them when it ends, before the
// trial around it goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/engine/wiping_allocator.h"
#include "settings/record/core_data.h"

namespace rules {

class TrialUndoLog {
public:
    struct Entry {
        std::uint32_t field;
        std::size_t savedAt;  // where the field's bytes start in the log
    };

    // Where a trial opened now starts.
    std::size_t Mark() const noexcept { return entries_.size(); }

    // Saves the bytes of `field` of `record` unless an entry from `mark` on
    // already holds them. Throws std::bad_alloc when they cannot be saved.
    void SaveField(const settings::CoreData& record, std::size_t mark, std::uint32_t field);

    std::span<const Entry> EntriesFrom(std::size_t mark) const noexcept;
    const std::uint8_t* SavedBytes(const Entry& entry) const noexcept { return bytes_.data() + entry.savedAt; }
    // The bytes `field` had when the trial at `mark` first wrote it; null
    // when that trial has not written it.
    const std::uint8_t* SavedBytesOf(std::size_t mark, std::uint32_t field) const noexcept;

    // Puts the saved bytes of the entries from `mark` on back into `record`
    // and drops the entries.
    void RestoreFrom(settings::CoreData& record, std::size_t mark) noexcept;

private:
    std::vector<Entry> entries_;
    std::vector<std::uint8_t, WipingAllocator<std::uint8_t>> bytes_;
};

}  // namespace rules
