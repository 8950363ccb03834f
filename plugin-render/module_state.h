// The state the rendering plug-in keeps once per process: its own module
// handle, the class factory's lock count and the tab-job flag.
#pragma once

#include "winapi/loader.h"
#include "winapi/types.h"

namespace ostrak {

HINSTANCE ModuleHandle();
void SetModuleHandle(HINSTANCE module);

// Changed only through interlocked increments and decrements.
void LockModule();
void UnlockModule();
LONG ModuleLockCount();

// Set once this process has rendered a tab-sheet job, or a job whose tab
// sheets are printed as jobs of their own; never cleared.
bool TabJobSeen();
void MarkTabJobSeen();

}  // namespace ostrak
