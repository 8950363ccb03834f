/*
 * Holds one module handle and one lock count for the process, reached through atomic operations,
 * so callers need no lock of their own.
 */
#include "plugin-ui/module_state.h"

#include <atomic>

#include "winapi/kernel.h"

namespace varnel {

namespace {

std::atomic<HINSTANCE> g_module{nullptr};
volatile LONG g_lockCount = 0;

}  // namespace

HINSTANCE ModuleHandle() { return g_module.load(); }
void SetModuleHandle(HINSTANCE module) { g_module.store(module); }

void LockModule() { InterlockedIncrement(&g_lockCount); }
void UnlockModule() { InterlockedDecrement(&g_lockCount); }
// Swapping 0 for 0 changes nothing, so this reads the count atomically.
LONG ModuleLockCount() { return InterlockedCompareExchange(&g_lockCount, 0, 0); }

}  // namespace varnel
