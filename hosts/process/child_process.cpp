/*
 * Starts a program with posix_spawnp and follows it by its process id and, when output is
 * captured, the read end of one pipe. Start prepares the streams, signals, arguments and
 * environment before the spawn. Each way of waiting ends in Reap, which turns the wait status into
 * an exit code and forgets the process id. With captured output, ReadOutput belongs before Wait: a
 * child that fills the pipe blocks until it is read.
 */
#include "hosts/process/child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <thread>

extern char** environ;

namespace hostprocess {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

// Every signal unblocked, and those a parent commonly ignores or catches
// at their default.
class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t signals;
        sigemptyset(&signals);
        // The set is still empty here, so nothing is blocked in the child; the same set is then
        // filled for the defaults. An ignored signal stays ignored across exec, which is why
        // SIGTERM has to be reset.
        posix_spawnattr_setsigmask(&attributes_, &signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes_, &signals);
        // The mask and the defaults take effect only when their flags are set.
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// Where the child's standard streams lead.
class StreamActions {
public:
    StreamActions() { posix_spawn_file_actions_init(&actions_); }
    ~StreamActions() { posix_spawn_file_actions_destroy(&actions_); }
    StreamActions(const StreamActions&) = delete;
    StreamActions& operator=(const StreamActions&) = delete;

    void Detach() {
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }

    void SendOutputTo(int descriptor) {
        // The copies made by dup2 stay open across exec, while the pipe's own ends, made with
        // O_CLOEXEC, close there.
        posix_spawn_file_actions_adddup2(&actions_, descriptor, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions_, descriptor, STDERR_FILENO);
    }

    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// "NAME=" of an entry "NAME=value".
std::string VariablePrefix(const std::string& entry) { return entry.substr(0, entry.find('=')) + "="; }

// The set entries first, then the inherited ones that are neither set nor
// removed, in their order.
std::vector<std::string> ChildEnvironment(const ChildCommand& command) {
    std::vector<std::string> replacedPrefixes;
    for (const std::string& entry : command.setVariables) replacedPrefixes.push_back(VariablePrefix(entry));
    for (const std::string& name : command.removedVariables) replacedPrefixes.push_back(name + "=");
    std::vector<std::string> environment = command.setVariables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        // The "=" that ends a prefix makes it match whole names: "PATH=" fits "PATH=/bin" but not
        // "PATHS=/bin".
        const auto replaces = [&](const std::string& prefix) { return entry.starts_with(prefix); };
        if (std::ranges::none_of(replacedPrefixes, replaces)) environment.emplace_back(entry);
    }
    return environment;
}

std::vector<std::string> ArgumentVector(const ChildCommand& command) {
    std::vector<std::string> arguments = {command.program};
    arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
    return arguments;
}

// The texts as exec takes them, ending with a null pointer.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    // The pointers lead into the given strings, which must stay alive and unchanged until the
    // spawn is over.
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::~ChildProcess() {
    if (Running()) Kill();
    CloseOutput();
}

bool ChildProcess::Start(const ChildCommand& command) {
    if (Running()) return false;
    // Output of an earlier child that was not read is dropped here, or its descriptor would leak.
    CloseOutput();
    const bool captured = command.streams == ChildStreams::CapturedOutput;
    int pipeEnds[2] = {-1, -1};
    if (captured && ::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    StreamActions streams;
    if (captured) {
        streams.SendOutputTo(pipeEnds[1]);
    } else {
        streams.Detach();
    }
    const SpawnAttributes attributes;
    std::vector<std::string> arguments = ArgumentVector(command);
    std::vector<std::string> environment = ChildEnvironment(command);
    // The two pointer arrays are temporaries that live until this full expression ends, which
    // covers the call.
    const int spawned = posix_spawnp(&pid_, command.program.c_str(), streams.Get(), attributes.Get(),
                                     NullTerminated(arguments).data(), NullTerminated(environment).data());
    // The parent's write end must go whether or not the spawn worked: read reports the end only
    // when no write end is open.
    if (captured) {
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    if (spawned == 0) return true;
    // A failed spawn leaves the process id unspecified, and Running goes by it.
    pid_ = -1;
    CloseOutput();
    return false;
}

std::string ChildProcess::ReadOutput() {
    std::string text;
    if (output_ < 0) return text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    CloseOutput();
    return text;
}

// Without WNOHANG waitpid does not return 0, so Reap gives a value here.
int ChildProcess::Wait() { return Running() ? Reap(0).value_or(-1) : -1; }

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds limit) {
    if (!Running()) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // The child is checked before the deadline, so a limit of 0 still polls once, and a child
        // that ended during the last sleep is still reaped.
        if (const std::optional<int> exitCode = Reap(WNOHANG)) return exitCode;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (!Running()) return;
    ::kill(pid_, SIGTERM);
    // Any exit code, 0 included, counts as a value; only a grace that ran out leads to Kill.
    if (!WaitFor(grace)) Kill();
}

// The exit code once the child has ended, which reaps it; nothing while it
// runs (only with WNOHANG).
std::optional<int> ChildProcess::Reap(int options) {
    int status = 0;
    pid_t reaped = 0;
    // A signal handled in the parent can interrupt the wait while the child still runs, so it is
    // asked again.
    do {
        reaped = ::waitpid(pid_, &status, options);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return std::nullopt;
    // Cleared after a failed wait as well, since the system may give the id to another process
    // that Stop must not signal.
    pid_ = -1;
    // A child that calls exit(3) yields 3; one ended by SIGKILL has not exited in this sense and
    // yields -1.
    return reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored; waiting for the end leaves no zombie.
    Reap(0);
}

void ChildProcess::CloseOutput() {
    if (output_ < 0) return;
    ::close(output_);
    output_ = -1;
}

}  // namespace hostprocess
