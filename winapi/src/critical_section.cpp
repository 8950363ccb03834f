// The critical sections of kernel.h over a recursive mutex kept in the section's own storage.
#include <mutex>
#include <new>

#include "winapi/kernel.h"

// The mutex lives inside Storage, so the build must stop on a platform where it would not fit.
static_assert(sizeof(std::recursive_mutex) <= sizeof(CRITICAL_SECTION::Storage));
static_assert(alignof(std::recursive_mutex) <= 8);

namespace {
std::recursive_mutex& LockOf(LPCRITICAL_SECTION criticalSection) {
    return *static_cast<std::recursive_mutex*>(criticalSection->Lock);
}
}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION criticalSection) {
    // Placement new allocates no memory for the mutex object. The other functions reach it through
    // Lock, so this call must come first.
    criticalSection->Lock = new (criticalSection->Storage) std::recursive_mutex;
}

void EnterCriticalSection(LPCRITICAL_SECTION criticalSection) { LockOf(criticalSection).lock(); }

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION criticalSection) {
    // The mutex is recursive: the owning thread may enter again, and each success needs its own
    // LeaveCriticalSection.
    return LockOf(criticalSection).try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION criticalSection) { LockOf(criticalSection).unlock(); }

void DeleteCriticalSection(LPCRITICAL_SECTION criticalSection) {
    // Placement new needs an explicit destructor call; no thread may still hold the lock.
    LockOf(criticalSection).~recursive_mutex();
    criticalSection->Lock = nullptr;
}
