// The usage of a host program and how the program answers its command line
// with it: --help shows the usage on standard output and the program
// succeeds, without a display or a machine root; arguments that do not fit
// are named on standard error above the usage, and the program ends with 2.
#pragma once

#include <string>

namespace hostprogram {

class ProgramUsage {
public:
    // `program` starts the program's messages; `text` is the usage, each
    // line ending in a newline, the first one beginning "usage: ".
    constexpr ProgramUsage(const char* program, const char* text) : program_(program), text_(text) {}

    // Whether the first argument is --help.
    static bool AsksForHelp(int argc, char** argv);

    // The usage on standard output; returns 0.
    int Help() const;
    // "program: problem" and the usage on standard error; returns 2.
    int Misused(const std::string& problem) const;

    const char* Program() const { return program_; }

private:
    const char* program_;
    const char* text_;
};

}  // namespace hostprogram
