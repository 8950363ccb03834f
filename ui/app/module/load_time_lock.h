// A lock of the library that exists from load to unload: defined at
// namespace scope, it is created by the library's static initialisation,
// before any code of the library can take it, in the order of definition,
// and deleted when the library is unloaded. Each loaded copy of the
// library has its own.
#pragma once

#include "settings/util/critical_section_once.h"
#include "winapi/kernel.h"

namespace kestrum {

class LoadTimeLock {
public:
    LoadTimeLock() { settings::InitCriticalSectionOnce(section_, state_); }
    ~LoadTimeLock() { DeleteCriticalSection(&section_); }
    LoadTimeLock(const LoadTimeLock&) = delete;
    LoadTimeLock& operator=(const LoadTimeLock&) = delete;

    CRITICAL_SECTION& Section() { return section_; }

private:
    CRITICAL_SECTION section_{};
    volatile LONG state_ = 0;
};

// Holds a lock for a scope.
class LockHolder {
public:
    explicit LockHolder(CRITICAL_SECTION& section) : section_(section) { EnterCriticalSection(&section_); }
    ~LockHolder() { LeaveCriticalSection(&section_); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    CRITICAL_SECTION& section_;
};

}  // namespace kestrum
