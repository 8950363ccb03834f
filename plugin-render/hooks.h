// The hooks with a behaviour of their own; every other hook passes its
// call on to the driver's entry.
#pragma once

#include "plugin-render/device/oem_pdev.h"
#include "plugin-render/hook_table.h"
#include "winapi/gdi_driver.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

// The driver's saved entry of a row, as its function type; null without
// device state or when the driver offered none.
template <class Function>
Function DriverEntry(const OemPdev* state, HookRow row) {
    return state != nullptr ? reinterpret_cast<Function>(state->driverEntries[row]) : nullptr;
}

BOOL HookRealizeBrush(BRUSHOBJ* brush, SURFOBJ* target, SURFOBJ* pattern, SURFOBJ* mask, XLATEOBJ* translate,
                      ULONG hatch);
BOOL HookStartDoc(SURFOBJ* surface, LPWSTR documentName, DWORD jobId);
BOOL HookStartPage(SURFOBJ* surface);
BOOL HookEndDoc(SURFOBJ* surface, FLONG flags);
ULONG HookEscape(SURFOBJ* surface, ULONG escape, ULONG inputSize, void* input, ULONG outputSize, void* output);

// When the private part is valid and was there at the job's start, a
// DEVMODE changed during the document gets the job's N-up count and
// page-specific settings back, and the core driver's option bytes follow.
void RefreshJobSettings(DEVOBJ* device);

}  // namespace ostrak
