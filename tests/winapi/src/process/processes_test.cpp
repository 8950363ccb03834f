/*
 * Runs a probe program as a real child process and checks how it is started, suspended, waited
 * for, terminated and refused. The fixture copies the probe into the temporary machine root and
 * passes the path of a record file in the environment; the command line tells the probe what to
 * do. A test starts the child, waits for its exit code, reads the record if there is one and then
 * closes both handles. The last test does the same for a thread within this process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/process.h"

namespace {

// The probe program installed in the machine root's system folder.
class ChildProcesses : public testing::Test {
protected:
    // The record path goes into this process's own environment, and the child inherits it because
    // Start passes no environment block. It must therefore be set before Start and removed
    // afterwards.
    void SetUp() override {
        program_ = root_.path() / "Windows" / "System32" / "probe.exe";
        std::filesystem::copy_file(PROCESS_PROBE_PATH, program_);
        record_ = root_.path() / "Temp" / "record.txt";
        ::setenv("PROBE_RECORD", record_.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("PROBE_RECORD"); }

    // The child's handles, or none with the last error.
    bool Start(const char16_t* commandLine, DWORD flags = 0) {
        // CreateProcessW takes a writable command line, so the text is copied first. The program
        // is named separately, which lets the command line begin with the probe's instruction
        // instead of a path.
        std::u16string line = commandLine != nullptr ? commandLine : u"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        const std::u16string application = program_.u16string();
        return CreateProcessW(application.c_str(), commandLine != nullptr ? line.data() : nullptr, nullptr, nullptr,
                              FALSE, flags, nullptr, nullptr, &startup, &child_) != FALSE;
    }

    DWORD WaitAndExitCode() {
        // The wait is limited to ten seconds so that a stuck child fails the test instead of
        // blocking it. The exit code is final only after the process has ended; before that it
        // reads STILL_ACTIVE.
        EXPECT_EQ(WaitForSingleObject(child_.hProcess, 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(child_.hProcess, &code));
        return code;
    }

    // Both handles belong to the caller. They have to be closed before the next Start, which
    // overwrites them.
    void CloseChild() {
        CloseHandle(child_.hThread);
        CloseHandle(child_.hProcess);
    }

    testing_support::TemporaryMachineRoot root_;
    std::filesystem::path program_;
    std::filesystem::path record_;
    PROCESS_INFORMATION child_{};
};

TEST_F(ChildProcesses, TheChildGetsItsCommandLineWholeAndEndsWithItsCode) {
    ASSERT_TRUE(Start(u"exit 7"));
    EXPECT_NE(child_.dwProcessId, 0u);
    EXPECT_EQ(WaitAndExitCode(), 7u);
    CloseChild();

    ASSERT_TRUE(Start(u"record \"C:\\x y\\rundll32.exe\" a,b c"));
    EXPECT_EQ(WaitAndExitCode(), 0u);
    // Quotes, backslashes and the comma come back unchanged, so the line was not split and joined
    // again on the way.
    EXPECT_EQ(testing_support::ReadFileText(record_), "2 record \"C:\\x y\\rundll32.exe\" a,b c");
    CloseChild();
}

TEST_F(ChildProcesses, ASuspendedChildRunsOnlyOnceResumed) {
    ASSERT_TRUE(Start(u"record", CREATE_SUSPENDED | NORMAL_PRIORITY_CLASS | CREATE_NEW_PROCESS_GROUP |
                                     CREATE_BREAKAWAY_FROM_JOB | CREATE_PRESERVE_CODE_AUTHZ_LEVEL));
    // A child that ran would finish this instruction and signal its handle; the timeout, the
    // STILL_ACTIVE code and the absent record together show that it has not begun.
    EXPECT_EQ(WaitForSingleObject(child_.hProcess, 50), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child_.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_FALSE(std::filesystem::exists(record_));
    // ResumeThread returns the suspend count from before the call: 1 for the suspended child, then
    // 0 because it already runs.
    EXPECT_EQ(ResumeThread(child_.hThread), 1u);
    EXPECT_EQ(ResumeThread(child_.hThread), 0u);
    EXPECT_EQ(WaitAndExitCode(), 0u);
    EXPECT_EQ(testing_support::ReadFileText(record_), "2 record");
    CloseChild();
}

TEST_F(ChildProcesses, AChildThatDoesNotEndIsTerminatedWithTheCodeGiven) {
    ASSERT_TRUE(Start(u"hang"));
    EXPECT_EQ(WaitForSingleObject(child_.hProcess, 20), WAIT_TIMEOUT);
    EXPECT_TRUE(TerminateProcess(child_.hProcess, 9));
    // The code passed to TerminateProcess becomes the exit code, and waiting first makes sure the
    // process has ended.
    EXPECT_EQ(WaitAndExitCode(), 9u);
    EXPECT_EQ(WaitForSingleObject(child_.hThread, 0), WAIT_OBJECT_0) << "its thread ended with it";
    EXPECT_FALSE(TerminateProcess(child_.hProcess, 1)) << "it has ended already";
    CloseChild();
}

TEST_F(ChildProcesses, NoDescriptorOfTheParentReachesTheChild) {
    // Opened without O_CLOEXEC, so a plain fork and exec would hand this descriptor to the child.
    // It stays open until the child has answered.
    const int open = ::open(program_.c_str(), O_RDONLY);
    ASSERT_GE(open, 0);
    ASSERT_TRUE(Start(u"descriptors"));
    EXPECT_EQ(WaitAndExitCode(), 0u);
    CloseChild();
    ::close(open);
}

TEST_F(ChildProcesses, RefusesWhatCannotBeStarted) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const std::u16string missing = (root_.path() / "missing.exe").u16string();
    EXPECT_FALSE(
        CreateProcessW(missing.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child_));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    const std::u16string text = (root_.path() / "Temp" / "plain.txt").u16string();
    // The file exists but is created without execute permission, which separates this error from
    // the one for a missing file.
    std::ofstream(root_.path() / "Temp" / "plain.txt") << "no program";
    EXPECT_FALSE(
        CreateProcessW(text.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child_));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    const std::u16string program = program_.u16string();
    // A custom environment block is refused outright; the program itself is the valid probe.
    char16_t environment[] = u"A=1\0";
    EXPECT_FALSE(
        CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, environment, nullptr, &startup, &child_));
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    // With neither a program nor a command line there is nothing to start.
    EXPECT_FALSE(CreateProcessW(nullptr, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child_));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// Holds the thread back until the test has seen it running. It is atomic because two threads use
// it, and it stays true once set.
std::atomic<bool> g_release{false};

// The parameter is read after the release, so the value it points to must live until the thread
// has ended.
DWORD WaitForRelease(LPVOID parameter) {
    while (!g_release) Sleep(1);
    return *static_cast<DWORD*>(parameter);
}

TEST(Threads, AThreadsHandleIsSignalledWithItsRoutinesAnswer) {
    DWORD answer = 42;
    DWORD id = 0;
    const HANDLE thread = CreateThread(nullptr, 0, WaitForRelease, &answer, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(WaitForSingleObject(thread, 10), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    g_release = true;
    // Waiting without a limit is fine once the flag is set, and it keeps the local answer alive
    // until the thread has read it.
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_TRUE(CloseHandle(thread));
    // Creating a suspended thread is refused, unlike creating a suspended process.
    EXPECT_EQ(CreateThread(nullptr, 0, WaitForRelease, &answer, CREATE_SUSPENDED, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
}

}  // namespace
