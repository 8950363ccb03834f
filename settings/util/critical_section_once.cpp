#include "settings/util/critical_section_once.h"

namespace settings {

namespace {

constexpr LONG kUninitialised = 0;
constexpr LONG kInitialising = 1;

// A short pause between two looks at the state.
void WaitBriefly() {
    for (int round = 0; round < 20; ++round) {
        CRITICAL_SECTION scratch{};
        InitializeCriticalSection(&scratch);
        DeleteCriticalSection(&scratch);
    }
}

// An atomic read, so that seeing the final state also makes the
// initialiser's writes to the critical section visible.
LONG ReadState(volatile LONG& state) { return InterlockedExchangeAdd(&state, 0); }

}  // namespace

CRITICAL_SECTION& InitCriticalSectionOnce(CRITICAL_SECTION& cs, volatile LONG& state) {
    const LONG found = InterlockedCompareExchange(&state, kInitialising, kUninitialised);
    if (found == kUninitialised) {
        InitializeCriticalSection(&cs);
        InterlockedIncrement(&state);
        return cs;
    }
    while (ReadState(state) == kInitialising) WaitBriefly();
    return cs;
}

}  // namespace settings
