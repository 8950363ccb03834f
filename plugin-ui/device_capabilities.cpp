/*
 * Routes a capability request either straight back with the core driver's result or to the paper
 * or bin worker. A worker's own queries come back through this code on the same thread, where the
 * per-thread counter makes them pass through instead of recursing.
 */
#include "plugin-ui/device_capabilities.h"

#include "driver-shared/printer/printer_bins.h"
#include "plugin-ui/device_capability_workers.h"
#include "settings/platform/os_class.h"
#include "winapi/devmode.h"

namespace varnel {

namespace {

// A counter rather than a flag, so that an inner guard's end does not clear an outer one.
thread_local int t_callsInProgress = 0;

}  // namespace

bool RewritesCapability(WORD capability) {
    if (IsPaperCapability(capability)) return true;
    if (capability == driver_shared::kAllBinNumbersCapability || capability == driver_shared::kAllBinNamesCapability)
        return true;
    return (capability == DC_BINS || capability == DC_BINNAMES) && settings::GetOsClass() >= settings::kOsClassVista;
}

bool CapabilityCallInProgress() { return t_callsInProgress > 0; }

CapabilityCallGuard::CapabilityCallGuard() { ++t_callsInProgress; }
CapabilityCallGuard::~CapabilityCallGuard() { --t_callsInProgress; }

HRESULT AnswerDeviceCapabilities(HANDLE printer, WORD capability, void* output, DWORD oldResult, DWORD* result) {
    if (!RewritesCapability(capability) || CapabilityCallInProgress()) {
        if (result != nullptr) *result = oldResult;
        return S_OK;
    }
    CapabilityAnswer answer{S_OK, oldResult};
    {
        // Declared before the handle, so the guard still counts while the handle is destroyed.
        const CapabilityCallGuard inProgress;
        settings::PrinterHandle handle(printer);
        answer = IsPaperCapability(capability) ? DevCapsPapers(handle, capability, oldResult, output)
                                               : DevCapsBins(handle, capability, oldResult, output);
    }
    if (result != nullptr) *result = answer.count;
    return answer.result;
}

}  // namespace varnel
