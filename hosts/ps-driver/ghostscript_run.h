// Running Ghostscript on a job's PostScript, to prove that it runs.
#pragma once

#include <string>
#include <string_view>

namespace psdriver {

struct GhostscriptRun {
    bool started = false;
    // The exit status of gs; 0 when every file ran without error.
    int exitStatus = -1;
    // What gs wrote to its standard output and error.
    std::string output;
};

// Whether a "gs" program is on the search path.
bool GhostscriptAvailable();

// gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage on the prologue file, then the
// PostScript (written to a temporary file that is removed afterwards).
GhostscriptRun RunGhostscript(std::string_view postscript, const std::string& prologuePath);

}  // namespace psdriver
