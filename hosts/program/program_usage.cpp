/*
 * Recognizes --help as the first argument and prints the stored usage to the stream that suits the
 * case, handing back the exit code.
 */
#include "hosts/program/program_usage.h"

#include <cstdio>
#include <string_view>

namespace hostprogram {

bool ProgramUsage::AsksForHelp(int argc, char** argv) { return argc > 1 && std::string_view(argv[1]) == "--help"; }

int ProgramUsage::Help() const {
    std::fputs(text_, stdout);
    return 0;
}

int ProgramUsage::Misused(const std::string& problem) const {
    std::fprintf(stderr, "%s: %s\n", program_, problem.c_str());
    std::fputs(text_, stderr);
    return 2;
}

}  // namespace hostprogram
