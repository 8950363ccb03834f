/*
 * Holds the process-wide module handle, lock count and tab-job flag, each read and changed
 * atomically, so callers need no lock.
 */
#include "plugin-render/module_state.h"

#include <atomic>

#include "winapi/kernel.h"

namespace ostrak {

namespace {

std::atomic<HINSTANCE> g_module{nullptr};
volatile LONG g_lockCount = 0;
std::atomic<bool> g_tabJobSeen{false};

}  // namespace

HINSTANCE ModuleHandle() { return g_module.load(); }
void SetModuleHandle(HINSTANCE module) { g_module.store(module); }

void LockModule() { InterlockedIncrement(&g_lockCount); }
void UnlockModule() { InterlockedDecrement(&g_lockCount); }
// Exchanging 0 for 0 leaves the count as it is and returns it.
LONG ModuleLockCount() { return InterlockedCompareExchange(&g_lockCount, 0, 0); }

bool TabJobSeen() { return g_tabJobSeen.load(); }
void MarkTabJobSeen() { g_tabJobSeen.store(true); }

}  // namespace ostrak
