// The plug-in's part in the driver's enabling and disabling of a device
// context: the hook table, the device state and the page metrics.
#pragma once

#include "winapi/printer_driver_ps.h"

namespace ostrak {

inline constexpr ULONG kHookTableVersion = 0x10000;

// Version 0x10000, 27 rows, the hook table; S_OK also without a structure.
HRESULT EnableDriver(PDRVENABLEDATA enableData);

// A fresh device state with the driver's entry of every hooked function;
// with a private part and a GDIINFO of full size, the page metrics shaped
// by the part's settings. E_FAIL without an out pointer or memory.
HRESULT EnablePDEV(PDEVOBJ device, ULONG gdiInfoSize, GDIINFO* gdiInfo, const DRVENABLEDATA* driverEnableData,
                   PDEVOEM* deviceState);

// The new device context takes over the old one's state, field by field.
HRESULT ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice);

HRESULT DisablePDEV(PDEVOBJ device);

// PDEV_ADJUST_PAPER_MARGIN_TYPE with a 16-byte rectangle: the imageable
// area shaped by the private part's settings (untouched without a part);
// S_FALSE for anything else.
HRESULT GetPDEVAdjustment(PDEVOBJ device, DWORD adjustType, void* buffer, DWORD size, BOOL* adjustmentDone);

}  // namespace ostrak
