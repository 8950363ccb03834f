// A child process as its handles see it: the process handle and the handle
// of its first thread share one state, which the first wait that sees the
// child end reaps.
#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>

#include "handles/waitable_object.h"

namespace winapi {

class ChildProcessState {
public:
    ChildProcessState(pid_t pid, int pidfd, bool suspended) : pid_(pid), pidfd_(pidfd), suspended_(suspended) {}
    ~ChildProcessState();
    ChildProcessState(const ChildProcessState&) = delete;
    ChildProcessState& operator=(const ChildProcessState&) = delete;

    DWORD Wait(DWORD milliseconds);
    // Nothing while the child runs.
    std::optional<DWORD> ExitCode();
    // The suspend count before the call.
    DWORD Resume();
    bool Terminate(DWORD exitCode);

private:
    // Reaps the child when it has ended, without waiting.
    void ReapIfEnded();

    std::mutex lock_;
    const pid_t pid_;
    const int pidfd_;
    bool suspended_;
    std::optional<DWORD> exitCode_;
    std::optional<DWORD> terminatedWith_;
};

class ChildProcessObject final : public WaitableObject {
public:
    explicit ChildProcessObject(std::shared_ptr<ChildProcessState> state) : state(std::move(state)) {}
    DWORD Wait(DWORD milliseconds) override { return state->Wait(milliseconds); }
    const std::shared_ptr<ChildProcessState> state;
};

// The child's one thread: it ends with the child.
class ChildThreadObject final : public WaitableObject {
public:
    explicit ChildThreadObject(std::shared_ptr<ChildProcessState> state) : state(std::move(state)) {}
    DWORD Wait(DWORD milliseconds) override { return state->Wait(milliseconds); }
    const std::shared_ptr<ChildProcessState> state;
};

}  // namespace winapi
