// A program of the demo that needs a display, run as a child of the demo
// with the machine root of this process: on a virtual display (xvfb-run)
// when there is none, its output captured.
#pragma once

#include <string>
#include <vector>

#include "hosts/process/child_process.h"

namespace demo {

hostprocess::ChildCommand DisplayCommand(const std::string& program, std::vector<std::string> arguments);

}  // namespace demo
