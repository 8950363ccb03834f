// Puts the simulated system's own files into the machine root of this
// process: "winspool.drv" into the system folder, and the system INF of the
// core PostScript driver with its modules into the INF folder, so that the
// installer can install a driver package and add its port there.
#pragma once

#include <string>

namespace simulatedsystem {

// False, with what failed in `error`, when a file cannot be put in place;
// files already there are replaced, each whole or not at all.
bool PutSystemFiles(std::string& error);

}  // namespace simulatedsystem
