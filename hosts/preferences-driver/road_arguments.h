// The command line of preferences-walk after the printer's name: the steps
// of the road to walk, each an option with its words, and where to save
// the window's picture.
//
//   --tick PAGE CONTROL        --pick PAGE CONTROL ITEM
//   --type PAGE CONTROL TEXT   --select PAGE LIST ROW
//   --click PAGE BUTTON        --screenshot FILE
//
// PAGE is the name of the page strip's button; a command line without
// steps walks the demo's road.
#pragma once

#include <string>
#include <vector>

#include "hosts/preferences-driver/users_road.h"

namespace prefsdriver {

struct RoadArguments {
    std::vector<RoadStep> steps;
    std::string screenshot;
};

// Reads the arguments (they live as long as the steps, which point into
// them); what does not fit, or an empty text when everything does.
std::string ReadRoadArguments(int count, char** arguments, RoadArguments& out);

}  // namespace prefsdriver
