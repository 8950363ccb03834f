/*
 * Starts the given program through a display command with the printer's name as its one argument
 * and turns its end into the result. Exit code zero hands back the collected output; otherwise the
 * caller gets nothing and a message in `error`.
 */
#include "hosts/demo/preferences_run.h"

#include <chrono>

#include "hosts/demo/display_command.h"
#include "hosts/process/child_process.h"
#include "settings/util/wide_text.h"

namespace demo {

namespace {

constexpr auto kWalkTime = std::chrono::minutes(2);

}  // namespace

std::optional<std::string> WalkThePreferences(const std::filesystem::path& program, const std::u16string& printer,
                                              std::string& error) {
    hostprocess::ChildCommand command = DisplayCommand(program.string(), {settings::WideToUtf8Text(printer)});
    // The walk picks the items by their English texts.
    command.setVariables.push_back("LC_ALL=C.UTF-8");
    hostprocess::ChildProcess walk;
    if (!walk.Start(command)) {
        error = "the printing preferences cannot be started";
        return std::nullopt;
    }
    std::string output = walk.ReadOutput();
    const std::optional<int> exit = walk.WaitFor(kWalkTime);
    // No exit code and a nonzero one count alike as failure.
    if (!exit || *exit != 0) {
        error = "walking the printing preferences failed:\n" + output;
        return std::nullopt;
    }
    return output;
}

}  // namespace demo
