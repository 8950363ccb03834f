/*
 * Looks for gs on the search path and runs it as a child process on a prologue file and a job. The
 * job goes through a temporary file, and both output streams of the child come back through one
 * pipe, which is read to its end before the child is reaped.
 */
#include "hosts/ps-driver/ghostscript_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace psdriver {

namespace {

constexpr char kGhostscript[] = "gs";

// A temporary file holding the text, removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view text) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ps-job-XXXXXX").string();
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0) return;
        ::close(descriptor);
        // Set only once mkstemp has made the file, so an empty path tells RunGhostscript of the
        // failure and leaves the destructor nothing to remove.
        path_ = pattern;
        std::ofstream(path_, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::string readAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

bool GhostscriptAvailable() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        // A PATH of "/usr/bin:/bin" tries "/usr/bin/gs", then "/bin/gs"; an empty entry between
        // two colons gives plain "gs", in the current directory.
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / kGhostscript;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return false;
}

GhostscriptRun RunGhostscript(std::string_view postscript, const std::string& prologuePath) {
    GhostscriptRun run;
    const TemporaryFile job(postscript);
    int pipeEnds[2];
    if (job.Path().empty() || ::pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> arguments = {kGhostscript,      "-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage",
                                          prologuePath, job.Path()};
    // The pointers lead into the strings of arguments, so that vector must stay unchanged until
    // the spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, kGhostscript, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        run.started = true;
        // Reading ends only when no write end is open, which is why the parent closed its own
        // first. Waiting before reading could hang, since a child that faces a full pipe does not
        // exit.
        run.output = readAll(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and counts as -1.
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(pipeEnds[0]);
    return run;
}

}  // namespace psdriver
