// Threads of the own process: the routine runs on a thread of its own,
// whose handle is signalled once the routine has returned.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "handles/waitable_object.h"
#include "last_error_result.h"
#include "winapi/kernel.h"
#include "winapi/process.h"

namespace winapi {

namespace {

// Runs each routine on a detached thread and lets others wait for its return value. The new thread
// and the handle are given the same ThreadObject; the thread stores the result there through
// Finish, which wakes the waiters. An empty exit code means that the routine has not returned yet,
// and GetExitCodeThread reports that as STILL_ACTIVE.
class ThreadObject final : public WaitableObject {
public:
    DWORD Wait(DWORD milliseconds) override {
        std::unique_lock guard(lock_);
        // Waiting on this condition covers spurious wakeups as well as a routine that ended before
        // the wait began.
        const auto ended = [this] { return exitCode_.has_value(); };
        if (milliseconds == INFINITE) {
            finished_.wait(guard, ended);
            return WAIT_OBJECT_0;
        }
        return finished_.wait_for(guard, std::chrono::milliseconds(milliseconds), ended) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    }

    void Finish(DWORD exitCode) {
        {
            std::lock_guard guard(lock_);
            exitCode_ = exitCode;
        }
        // Called after the lock is released, so a woken waiter does not run straight into a held
        // mutex.
        finished_.notify_all();
    }

    std::optional<DWORD> ExitCode() {
        std::lock_guard guard(lock_);
        return exitCode_;
    }

private:
    std::mutex lock_;
    std::condition_variable finished_;
    std::optional<DWORD> exitCode_;
};

std::atomic<DWORD> g_nextThreadId{1};

}  // namespace

}  // namespace winapi

using namespace winapi;

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE startAddress, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId) {
    if (startAddress == nullptr) return FailWith(ERROR_INVALID_PARAMETER, HANDLE{nullptr});
    if (creationFlags != 0) return FailWith(ERROR_NOT_SUPPORTED, HANDLE{nullptr});
    auto thread = std::make_shared<ThreadObject>();
    try {
        // The lambda's own shared_ptr keeps the object alive for Finish, even if the handle is
        // closed first.
        std::thread([thread, startAddress, parameter] { thread->Finish(startAddress(parameter)); }).detach();
    } catch (const std::system_error&) {
        return FailWith(ERROR_NOT_ENOUGH_MEMORY, HANDLE{nullptr});
    }
    // Ids come from a counter that starts at 1, not from the system; a thread that failed to start
    // uses none up.
    if (threadId != nullptr) *threadId = g_nextThreadId++;
    return InsertHandle(thread);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    const auto object = FindHandleOf<ThreadObject>(thread);
    if (object == nullptr || exitCode == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    *exitCode = object->ExitCode().value_or(STILL_ACTIVE);
    return TRUE;
}
