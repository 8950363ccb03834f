// One-time initialisation of a critical section shared by threads that may
// all arrive first.
#pragma once

#include "winapi/kernel.h"

namespace settings {

// `state` starts at 0 (next to a zero-initialised `cs`). The first caller
// moves it to 1, initialises `cs` and raises it to 2; callers that arrive
// while it is 1 wait for 2. Every caller gets back `cs`, ready to enter.
CRITICAL_SECTION& InitCriticalSectionOnce(CRITICAL_SECTION& cs, volatile LONG& state);

}  // namespace settings
