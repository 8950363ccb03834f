// What a plug-in module keeps once per process: its own module handle and
// the lock count that its class factory's LockServer changes.
//
// `Module` is a tag type that each plug-in declares for itself, so that two
// plug-ins never share a state, not even in a program that links both. The
// state is constant-initialised: it is ready before DllMain runs.
#pragma once

#include <atomic>

#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/types.h"

namespace driver_shared {

template <class Module>
class ModuleState {
public:
    ModuleState() = delete;

    static HINSTANCE Handle() { return handle_.load(); }
    static void SetHandle(HINSTANCE module) { handle_.store(module); }

    // Changed only through interlocked increments and decrements.
    static void Lock() { InterlockedIncrement(&lockCount_); }
    static void Unlock() { InterlockedDecrement(&lockCount_); }
    static LONG LockCount() { return InterlockedCompareExchange(&lockCount_, 0, 0); }

private:
    static inline std::atomic<HINSTANCE> handle_{nullptr};
    static inline volatile LONG lockCount_ = 0;
};

}  // namespace driver_shared
