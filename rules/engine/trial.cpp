/*
 * Opens a nested tracker over the parent and undoes its writes at destruction.
 */
#include "rules/engine/trial.h"

namespace rules {

Trial::Trial(const settings::CoreData&, const ChangeTracker& parent)
    : tracker_(ChangeTracker::OpenNested(parent, changes_)) {}

Trial::~Trial() { tracker_.UndoTrialWrites(); }

}  // namespace rules
