/*
 * Builds the command for a child program, wrapping it in xvfb-run when DISPLAY is unset or empty.
 */
#include "hosts/demo/display_command.h"

#include <cstdlib>

#include "winapi/machine_root.h"

namespace demo {

hostprocess::ChildCommand DisplayCommand(const std::string& program, std::vector<std::string> arguments) {
    hostprocess::ChildCommand command;
    command.arguments = std::move(arguments);
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        command.program = "xvfb-run";
        // Inserted in front, so the program's own arguments still follow it: "-a", program,
        // arguments. With -a, xvfb-run picks a free display number.
        command.arguments.insert(command.arguments.begin(), {"-a", program});
    } else {
        command.program = program;
    }
    command.setVariables = {"WINAPI_ROOT=" + winapi::MachineRootPath()};
    command.streams = hostprocess::ChildStreams::CapturedOutput;
    return command;
}

}  // namespace demo
