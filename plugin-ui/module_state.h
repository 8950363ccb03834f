// What the user-interface plug-in keeps once per process: its own module
// handle and the class factory's lock count.
#pragma once

#include "winapi/loader.h"
#include "winapi/types.h"

namespace varnel {

HINSTANCE ModuleHandle();
void SetModuleHandle(HINSTANCE module);

// Changed only through interlocked increments and decrements.
void LockModule();
void UnlockModule();
LONG ModuleLockCount();

}  // namespace varnel
