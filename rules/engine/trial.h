// A trial change: a rule's way to learn what a change would lead to before
// it makes it. The trial runs setters on the record itself under a nested
// tracker, which saves what each write replaces; when the trial ends the
// record gets those bytes back, and everything the trial changed is thrown
// away: nothing stays in the record, the real tracker or the caller's list.
// While a trial is open its record shows the trial's changes, so a rule
// reads what the record held before from the trial (BytesBefore).
#pragma once

#include <cstdint>
#include <span>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/trial_undo_log.h"
#include "settings/record/core_data.h"

namespace rules {

class Trial {
public:
    // `record` is the record that `parent` changes.
    Trial(const settings::CoreData& record, const ChangeTracker& parent);
    ~Trial();

    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    settings::CoreData& Scratch() noexcept { return tracker_.Record(); }
    const settings::CoreData& Scratch() const noexcept { return tracker_.Record(); }
    ChangeTracker& Tracker() noexcept { return tracker_; }
    const ChangeTracker& Tracker() const noexcept { return tracker_; }
    const ChangedFieldList& Changes() const noexcept { return changes_; }

    // The fields the trial wrote, each once in the order first written.
    std::span<const TrialUndoLog::Entry> Writes() const noexcept { return tracker_.TrialWrites(); }
    // The bytes a written field had when the trial began.
    const std::uint8_t* BytesBefore(const TrialUndoLog::Entry& write) const noexcept {
        return tracker_.BytesBeforeTrial(write);
    }

private:
    ChangedFieldList changes_;
    ChangeTracker tracker_;
};

}  // namespace rules
