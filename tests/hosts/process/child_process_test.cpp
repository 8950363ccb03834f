#include "hosts/process/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using hostprocess::ChildCommand;
using hostprocess::ChildProcess;
using hostprocess::ChildStreams;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

ChildCommand Shell(const std::string& script, ChildStreams streams = ChildStreams::CapturedOutput) {
    return {.program = "sh", .arguments = {"-c", script}, .streams = streams};
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A file name in a fresh temporary folder, removed with the object.
class ScratchFile {
public:
    ScratchFile() {
        char pattern[] = "/tmp/child-process-XXXXXX";
        folder_ = ::mkdtemp(pattern);
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::filesystem::path Path() const { return folder_ / "file"; }

private:
    std::filesystem::path folder_;
};

// Whether a "Sig...:" line of /proc/PID/status has the signal's bit set.
bool SignalInMask(const std::string& status, const std::string& mask, int signal) {
    const std::size_t line = status.find(mask + ":\t");
    if (line == std::string::npos) return true;
    const unsigned long long bits = std::stoull(status.substr(line + mask.size() + 2, 16), nullptr, 16);
    return (bits & (1ull << (signal - 1))) != 0;
}

bool AppearsWithin(const std::filesystem::path& path, milliseconds limit) {
    const auto deadline = steady_clock::now() + limit;
    while (!std::filesystem::exists(path)) {
        if (steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

TEST(ChildProcess, CapturesOutputAndErrorInOrderAndGivesTheExitCode) {
    ChildProcess child;
    ASSERT_TRUE(child.Start(Shell("echo out; echo err >&2; echo more; exit 3")));
    EXPECT_TRUE(child.Running());
    EXPECT_EQ(child.ReadOutput(), "out\nerr\nmore\n");
    EXPECT_EQ(child.Wait(), 3);
    EXPECT_FALSE(child.Running());
}

TEST(ChildProcess, GivesMinusOneForAChildEndedBySignal) {
    ChildProcess child;
    ASSERT_TRUE(child.Start(Shell("kill -KILL $$")));
    EXPECT_EQ(child.Wait(), -1);
}

TEST(ChildProcess, SetsReplacesAndRemovesInheritedVariables) {
    ::setenv("HOST_PROCESS_KEPT", "kept", 1);
    ::setenv("HOST_PROCESS_REPLACED", "old", 1);
    ::setenv("HOST_PROCESS_REMOVED", "gone", 1);
    ChildCommand command = Shell("env | grep ^HOST_PROCESS_ | sort");
    command.setVariables = {"HOST_PROCESS_REPLACED=new", "HOST_PROCESS_ADDED=added"};
    command.removedVariables = {"HOST_PROCESS_REMOVED"};
    ChildProcess child;
    ASSERT_TRUE(child.Start(command));
    EXPECT_EQ(child.ReadOutput(), "HOST_PROCESS_ADDED=added\nHOST_PROCESS_KEPT=kept\nHOST_PROCESS_REPLACED=new\n");
    EXPECT_EQ(child.Wait(), 0);
}

TEST(ChildProcess, PassesTheArgumentsAfterTheProgramName) {
    ChildProcess child;
    ASSERT_TRUE(child.Start({.program = "sh",
                             .arguments = {"-c", "printf '%s|' \"$0\" \"$@\"", "zero", "one two", ""},
                             .streams = ChildStreams::CapturedOutput}));
    EXPECT_EQ(child.ReadOutput(), "zero|one two||");
    EXPECT_EQ(child.Wait(), 0);
}

TEST(ChildProcess, DetachesTheStandardStreamsOntoDevNull) {
    const ScratchFile links;
    ChildProcess child;
    // The pipeline runs in children of the shell, whose own streams it reads.
    ASSERT_TRUE(child.Start(Shell("readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2 | cat > " + links.Path().string(),
                                  ChildStreams::Detached)));
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(ReadText(links.Path()), "/dev/null\n/dev/null\n/dev/null\n");
}

TEST(ChildProcess, RefusesAProgramThatCannotBeStarted) {
    ChildProcess child;
    EXPECT_FALSE(child.Start({.program = "/nonexistent/program"}));
    EXPECT_FALSE(child.Running());
    EXPECT_FALSE(child.Start({.program = "host-process-no-such-program", .streams = ChildStreams::CapturedOutput}));
    EXPECT_FALSE(child.Running());
    EXPECT_EQ(child.ReadOutput(), "");
}

TEST(ChildProcess, RefusesASecondStartWhileTheChildRuns) {
    ChildProcess child;
    ASSERT_TRUE(child.Start({.program = "sleep", .arguments = {"30"}}));
    EXPECT_FALSE(child.Start({.program = "true"}));
    EXPECT_TRUE(child.Running());
    child.Stop(milliseconds(2000));
    EXPECT_FALSE(child.Running());
}

TEST(ChildProcess, WaitForGivesNothingWhileTheChildRunsAndTheExitCodeAfter) {
    ChildProcess child;
    ASSERT_TRUE(child.Start(Shell("sleep 0.3; exit 5", ChildStreams::Detached)));
    EXPECT_EQ(child.WaitFor(milliseconds(20)), std::nullopt);
    EXPECT_TRUE(child.Running());
    EXPECT_EQ(child.WaitFor(milliseconds(5000)), 5);
    EXPECT_FALSE(child.Running());
}

TEST(ChildProcess, StopEndsAChildWithTermBeforeTheGraceRunsOut) {
    ChildProcess child;
    ASSERT_TRUE(child.Start({.program = "sleep", .arguments = {"30"}}));
    const auto started = steady_clock::now();
    child.Stop(milliseconds(5000));
    EXPECT_FALSE(child.Running());
    EXPECT_LT(steady_clock::now() - started, milliseconds(4000));
}

TEST(ChildProcess, StopKillsAChildThatIgnoresTermOnceTheGraceRunsOut) {
    const ScratchFile ready;
    ChildProcess child;
    ASSERT_TRUE(
        child.Start(Shell("trap '' TERM; : > " + ready.Path().string() + "; exec sleep 30", ChildStreams::Detached)));
    ASSERT_TRUE(AppearsWithin(ready.Path(), milliseconds(5000)));
    const auto stopping = steady_clock::now();
    child.Stop(milliseconds(300));
    const auto took = steady_clock::now() - stopping;
    EXPECT_FALSE(child.Running());
    EXPECT_GE(took, milliseconds(300));
    EXPECT_LT(took, milliseconds(4000));
}

TEST(ChildProcess, StartsTheChildWithTermUnblockedAndIntAtItsDefaultWhateverTheParentDoes) {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigset_t before;
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
    const auto previous = ::signal(SIGINT, SIG_IGN);
    ChildProcess child;
    const bool started = child.Start(Shell("exec grep -E '^Sig(Blk|Ign)' /proc/self/status"));
    ::signal(SIGINT, previous);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_TRUE(started);
    const std::string masks = child.ReadOutput();
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_FALSE(SignalInMask(masks, "SigBlk", SIGTERM)) << masks;
    EXPECT_FALSE(SignalInMask(masks, "SigIgn", SIGINT)) << masks;
}

TEST(ChildProcess, DestructionKillsAChildThatStillRuns) {
    const ScratchFile pidFile;
    const std::string path = pidFile.Path().string();
    {
        ChildProcess child;
        ASSERT_TRUE(child.Start(Shell("echo $$ > " + path + ".part; mv " + path + ".part " + path + "; exec sleep 30",
                                      ChildStreams::Detached)));
        ASSERT_TRUE(AppearsWithin(pidFile.Path(), milliseconds(5000)));
    }
    const pid_t pid = static_cast<pid_t>(std::stol(ReadText(pidFile.Path())));
    EXPECT_NE(::kill(pid, 0), 0);
}

}  // namespace
