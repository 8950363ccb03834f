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
    // The pages the PostScript printed; -1 when gs did not say.
    int pages = -1;
};

// Whether a "gs" program is on the search path.
bool GhostscriptAvailable();

// gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage on the prologue file, then the
// PostScript (written to a temporary file that is removed afterwards), then
// a line that tells the page count, which is taken out of the output.
GhostscriptRun RunGhostscript(std::string_view postscript, const std::string& prologuePath);

}  // namespace psdriver
