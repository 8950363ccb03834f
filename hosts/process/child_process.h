// A child process of a host: a program started with arguments, with
// changes to the environment it inherits and its standard streams either
// detached or captured; waited for with or without a time limit, and
// stopped. A child starts with every signal unblocked and SIGTERM, SIGINT
// and SIGPIPE at their default, whatever its parent does with them, so
// that Stop's SIGTERM ends it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hostprocess {

enum class ChildStreams {
    // Standard input, output and error on /dev/null: a server in the
    // background.
    Detached,
    // Standard output and error into one pipe that ReadOutput drains;
    // standard input is the parent's.
    CapturedOutput,
};

struct ChildCommand {
    // A path, or a name looked up in PATH; also the child's argv[0].
    std::string program{};
    std::vector<std::string> arguments{};
    // "NAME=value" entries the child gets in place of inherited variables
    // of the same names.
    std::vector<std::string> setVariables{};
    // Names of inherited variables the child does not get.
    std::vector<std::string> removedVariables{};
    ChildStreams streams = ChildStreams::Detached;
};

class ChildProcess {
public:
    ChildProcess() = default;
    // Kills and reaps a child that still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False when a child of this object still runs, or when the pipe or
    // the process cannot be made.
    bool Start(const ChildCommand& command);
    // Started and not yet reaped.
    bool Running() const { return pid_ > 0; }

    // What the child writes to its standard output and error until it
    // closes them; empty unless they are captured.
    std::string ReadOutput();

    // The child's exit code once it has ended; -1 when a signal ended it or
    // no child runs.
    int Wait();
    // The same, waiting at most `limit`; nothing while the child still runs.
    std::optional<int> WaitFor(std::chrono::milliseconds limit);
    // SIGTERM, then SIGKILL when the child has not ended within `grace`.
    void Stop(std::chrono::milliseconds grace);

private:
    std::optional<int> Reap(int options);
    void Kill();
    void CloseOutput();

    pid_t pid_ = -1;
    int output_ = -1;
};

}  // namespace hostprocess
