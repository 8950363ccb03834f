// A trial change: a rule's way to learn what a change would lead to before
// it makes it. The trial runs setters on a scratch copy of the record under
// a nested tracker and is thrown away with everything it changed; nothing
// reaches the real record, the real tracker or the caller's list.
#pragma once

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/record_copy.h"
#include "settings/record/core_data.h"

namespace settings {

class Trial {
public:
    // `record` is the record that `parent` changes.
    Trial(const CoreData& record, const ChangeTracker& parent);

    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    CoreData& Scratch() noexcept { return scratch_.Get(); }
    ChangeTracker& Tracker() noexcept { return tracker_; }
    const ChangedFieldList& Changes() const noexcept { return changes_; }

private:
    RecordCopy scratch_;
    ChangedFieldList changes_;
    ChangeTracker tracker_;
};

}  // namespace settings
