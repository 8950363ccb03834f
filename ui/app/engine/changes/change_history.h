// The history of the user's changes to the live settings record: before a
// top-level user change of a field the record is recorded as a snapshot;
// when the user changes the same field again and the previous change
// altered more than that field, the record is first put back to the
// snapshot, so that the rules of one tried value never pile up on those of
// the next.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"
#include "ui/app/engine/changes/change_scope.h"

namespace kestrum {

struct ChangeSnapshot {
    // The field the change was for: a field of the live record or a byte of
    // the installed options.
    const void* field = nullptr;
    // The whole live record as it was before the change.
    settings::CoreData settings;
    // The entries that the change, and everything counted with it, recorded.
    std::uint64_t changeCount = 0;
};

class ChangeHistory {
public:
    // `depth` is the change depth of the running change (1 at top level).
    // Only a top-level user change does anything: a repeated change of the
    // newest snapshot's field first restores `live` from that snapshot when
    // it altered more than its own field (each restored field is appended to
    // `changes`) and drops it; then a new snapshot of `live` is pushed. The
    // record of the new snapshot, which stays put until the history changes
    // again; null when none was pushed.
    const settings::CoreData* BeginChange(ChangeScope scope, std::int64_t depth, const void* field,
                                          settings::CoreData& live, rules::ChangedFieldList& changes);
    // `entries` is the number of entries the change recorded. A user change
    // sets the newest snapshot's count, a compound change (and any change
    // below the top level) adds to it.
    void EndChange(ChangeScope scope, std::int64_t depth, std::uint64_t entries);

    // Runs `change(record, changes)` on every snapshot's record, oldest
    // first, each time with a fresh list, and adds what it recorded to that
    // snapshot's count.
    template <class Change>
    void ApplyToEverySnapshot(Change&& change) {
        for (ChangeSnapshot& snapshot : snapshots_) {
            rules::ChangedFieldList changes;
            change(snapshot.settings, changes);
            snapshot.changeCount += changes.Size();
        }
    }

    // A whole record was loaded: no change can be undone across it.
    void Clear() noexcept { snapshots_.clear(); }

    const std::vector<ChangeSnapshot>& Snapshots() const noexcept { return snapshots_; }

private:
    std::vector<ChangeSnapshot> snapshots_;
};

// Copies into `live` every field whose value differs from `snapshot`, in
// record order, appending each to `changes`: numbers and indices compared
// as stored, texts up to their NUL and copied whole, byte blocks whole. The
// header is left alone and no rule runs.
void RestoreChangedFields(settings::CoreData& live, const settings::CoreData& snapshot,
                          rules::ChangedFieldList& changes);

}  // namespace kestrum
