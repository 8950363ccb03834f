#include "rules/engine/trial.h"

namespace settings {

Trial::Trial(const CoreData& record, const ChangeTracker& parent)
    : scratch_(record), tracker_(ChangeTracker::OpenNested(parent, scratch_.Get(), changes_)) {}

}  // namespace settings
