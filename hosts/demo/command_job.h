// A job printed as a user prints one with the plain command: the
// ps-driver program with a DEVMODE file, through the rendering plug-in of
// the printer's driver. Its output is what the user sees, and the job's
// spool file is the one it names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace demo {

struct CommandJob {
    std::string command;  // as a user types it
    std::string output;   // the program's standard output and error
    std::filesystem::path spoolFile;
    std::string text;  // the spool file's bytes
};

// Nothing, with the reason and the program's output in `error`, when it
// does not end well or names no spool file.
std::optional<CommandJob> PrintWithCommand(const std::filesystem::path& program, const std::string& printer,
                                           const std::filesystem::path& devmodeFile, const std::string& document,
                                           int pages, std::string& error);

}  // namespace demo
