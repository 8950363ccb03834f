#include "rules/engine/trial.h"

namespace settings {

Trial::Trial(const CoreData&, const ChangeTracker& parent) : tracker_(ChangeTracker::OpenNested(parent, changes_)) {}

Trial::~Trial() { tracker_.UndoTrialWrites(); }

}  // namespace settings
