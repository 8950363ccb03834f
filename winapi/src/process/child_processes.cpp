// Child processes: a program of the machine root started with its command
// line as its one argument, held stopped until it is resumed when asked,
// and waited for through a process file descriptor.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "files/errno_error.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "process/child_process_object.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/process.h"

// Starts programs with fork and execve and lets handles wait for them, resume, end and query them.
// CreateProcessW checks its arguments before the fork, then builds one ChildProcessState from the
// pid and a pidfd; the other calls reach that state through a handle. The first ReapIfEnded that
// sees the child ended stores the exit code, and later calls read it from there. The methods that
// call it hold the state's lock, except the destructor, which runs when no other user is left.
extern char** environ;

namespace winapi {

namespace {

constexpr DWORD kSignalExitBase = 128;
constexpr DWORD kSupportedFlags = CREATE_SUSPENDED | NORMAL_PRIORITY_CLASS | CREATE_NEW_PROCESS_GROUP |
                                  CREATE_BREAKAWAY_FROM_JOB | CREATE_PRESERVE_CODE_AUTHZ_LEVEL;

// A child ended by signal 9 gives 128 + 9 = 137.
DWORD ExitCodeOf(int status) {
    if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return kSignalExitBase + static_cast<DWORD>(WTERMSIG(status));
    return 0;
}

// Runs in the forked child, so only calls that are safe there: the
// signals the parent blocked or ignored are back to their defaults, no
// descriptor but the standard three is left, and a suspended child stops
// itself before the program replaces it.
[[noreturn]] void RunChild(const char* program, char* const* arguments, bool suspended) {
    // A signal mask and ignored signals survive execve, so without these resets the program would
    // start with the parent's.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGCHLD}) ::signal(signal, SIG_DFL);
    ::syscall(SYS_close_range, 3U, ~0U, 0U);
    if (suspended) ::raise(SIGSTOP);
    ::execve(program, arguments, environ);
    ::_exit(127);
}

// Asked in the parent before the fork, because a failed execve shows up only later, as exit code
// 127.
DWORD ProgramError(const std::string& program) {
    if (::access(program.c_str(), F_OK) != 0) return ERROR_FILE_NOT_FOUND;
    if (::access(program.c_str(), X_OK) != 0) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

}  // namespace

ChildProcessState::~ChildProcessState() {
    ReapIfEnded();
    ::close(pidfd_);
}

void ChildProcessState::ReapIfEnded() {
    // Once the child is reaped its pid may go to another process, so waitpid must not be asked
    // again.
    if (exitCode_) return;
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    if (reaped == pid_ && (WIFEXITED(status) || WIFSIGNALED(status))) {
        // A code given to Terminate wins over the real status, which would read as 137 after
        // SIGKILL. While the child still runs, waitpid returns 0 and neither branch is taken.
        exitCode_ = terminatedWith_ ? *terminatedWith_ : ExitCodeOf(status);
    } else if (reaped < 0 && errno == ECHILD) {
        exitCode_ = terminatedWith_.value_or(0);  // reaped elsewhere
    }
}

DWORD ChildProcessState::Wait(DWORD milliseconds) {
    {
        std::lock_guard guard(lock_);
        ReapIfEnded();
        if (exitCode_) return WAIT_OBJECT_0;
    }
    // A pidfd becomes readable when its process ends. The lock is not held during poll, so other
    // threads can resume, terminate or query the child while this one blocks.
    pollfd watch{pidfd_, POLLIN, 0};
    // poll takes a signed int in which -1 means no time limit, so longer finite waits are cut to
    // INT32_MAX milliseconds, nearly 25 days.
    const int timeout = milliseconds == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(milliseconds, INT32_MAX));
    int ready = 0;
    do {
        ready = ::poll(&watch, 1, timeout);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return FailWith(Win32ErrorFromErrno(errno), WAIT_FAILED);
    std::lock_guard guard(lock_);
    ReapIfEnded();
    // The stored code decides, not the result of poll, as another thread may have reaped the child
    // in the meantime.
    return exitCode_ ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

std::optional<DWORD> ChildProcessState::ExitCode() {
    std::lock_guard guard(lock_);
    ReapIfEnded();
    return exitCode_;
}

DWORD ChildProcessState::Resume() {
    std::lock_guard guard(lock_);
    // The suspend count is 1 or 0: the first call on a suspended child reports 1 and continues it,
    // later calls report 0 and send no signal.
    if (!suspended_) return 0;
    suspended_ = false;
    ::kill(pid_, SIGCONT);
    return 1;
}

bool ChildProcessState::Terminate(DWORD exitCode) {
    std::lock_guard guard(lock_);
    ReapIfEnded();
    // With the child already reaped, pid_ may name another process, so no signal is sent.
    if (exitCode_) return false;
    // The first code stays, even if a second call comes before the child is reaped.
    if (!terminatedWith_) terminatedWith_ = exitCode;
    return ::kill(pid_, SIGKILL) == 0;
}

}  // namespace winapi

using namespace winapi;

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation) {
    if (processInformation == nullptr || startupInfo == nullptr || applicationName == nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    if (environment != nullptr || currentDirectory != nullptr || (creationFlags & ~kSupportedFlags) != 0) {
        return FailWith(ERROR_NOT_SUPPORTED, FALSE);
    }
    const std::optional<std::string> program = NativePath(applicationName);
    if (!program) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (const DWORD error = ProgramError(*program)) return FailWith(error, FALSE);
    std::optional<std::string> line;
    if (commandLine != nullptr) {
        line = Utf8FromWide(WideView(commandLine));
        if (!line) return FailWith(ERROR_NO_UNICODE_TRANSLATION, FALSE);
    }
    std::string programArgument = *program;
    // Filled before the fork, because allocating memory is not safe in the child of a process with
    // several threads. The entries point into programArgument and line, which must stay unchanged
    // until then.
    std::vector<char*> arguments{programArgument.data()};
    if (line) arguments.push_back(line->data());
    arguments.push_back(nullptr);

    const bool suspended = (creationFlags & CREATE_SUSPENDED) != 0;
    const pid_t pid = ::fork();
    if (pid < 0) return FailWith(Win32ErrorFromErrno(errno), FALSE);
    if (pid == 0) RunChild(program->c_str(), arguments.data(), suspended);
    if (suspended) {
        int status = 0;
        // WUNTRACED lets waitpid return once the child has stopped itself. Without this wait a
        // quick ResumeThread could send SIGCONT before the SIGSTOP, and the child would then stay
        // stopped.
        while (::waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
        }
    }
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
        // Saved first, since kill and waitpid can overwrite errno. Without a pidfd the child could
        // not be waited for, so it is killed and reaped.
        const DWORD error = Win32ErrorFromErrno(errno);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return FailWith(error, FALSE);
    }
    // The state owns the pidfd from here on and closes it in its destructor.
    auto state = std::make_shared<ChildProcessState>(pid, pidfd, suspended);
    processInformation->hProcess = InsertHandle(std::make_shared<ChildProcessObject>(state));
    processInformation->hThread = InsertHandle(std::make_shared<ChildThreadObject>(state));
    processInformation->dwProcessId = static_cast<DWORD>(pid);
    // On Linux the first thread of a process has the pid as its thread id.
    processInformation->dwThreadId = static_cast<DWORD>(pid);
    return TRUE;
}

DWORD ResumeThread(HANDLE thread) {
    const auto child = FindHandleOf<ChildThreadObject>(thread);
    // 0 is a valid suspend count, so failure is reported as 0xFFFFFFFF.
    if (child == nullptr) return FailWith(ERROR_INVALID_HANDLE, DWORD{0xFFFFFFFF});
    return child->state->Resume();
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
    const auto child = FindHandleOf<ChildProcessObject>(process);
    if (child == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    return child->state->Terminate(exitCode) ? TRUE : FailWith(ERROR_ACCESS_DENIED, FALSE);
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    const auto child = FindHandleOf<ChildProcessObject>(process);
    if (child == nullptr || exitCode == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    *exitCode = child->state->ExitCode().value_or(STILL_ACTIVE);
    return TRUE;
}
