// CommonUIProp: the plug-in's callback for the core driver's own items of
// document and printer properties.
#pragma once

#include "winapi/printer_driver_ui.h"

namespace varnel {

// The help index and level of the core driver's printer items that the
// plug-in disables.
inline constexpr DWORD kDisabledPrinterItemHelpIndex = 1032;
inline constexpr BYTE kDisabledPrinterItemLevel = 2;

HRESULT InstallItemCallbacks(DWORD mode, POEMCUIPPARAM param);

}  // namespace varnel
