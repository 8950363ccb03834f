// DeviceCapabilities: which of the core driver's answers the plug-in
// rewrites, and the guard that lets the workers ask the core driver for
// its own lists, which enters this operation again.
#pragma once

#include "winapi/com.h"
#include "winapi/types.h"

namespace varnel {

// Whether the plug-in rewrites the capability on the running Windows
// version (the bins from Vista on; the private capabilities 1000 and 1001,
// the core driver's first 13 bin numbers and names unfiltered, always).
bool RewritesCapability(WORD capability);

// The nesting guard: each thread counts its own calls in progress, so that
// the workers' own requests pass the core driver's answers through while a
// call of another thread is still rewritten.
bool CapabilityCallInProgress();

// Counts one call in progress on this thread for its scope.
class CapabilityCallGuard {
public:
    CapabilityCallGuard();
    ~CapabilityCallGuard();
    CapabilityCallGuard(const CapabilityCallGuard&) = delete;
    CapabilityCallGuard& operator=(const CapabilityCallGuard&) = delete;
};

HRESULT AnswerDeviceCapabilities(HANDLE printer, WORD capability, void* output, DWORD oldResult, DWORD* result);

}  // namespace varnel
