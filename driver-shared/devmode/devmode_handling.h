// The user-interface plug-in's answers to the core driver's DevMode calls:
// the size of the private part, a default part, and the conversion or
// merge of a part handed in.
#pragma once

#include "winapi/printer_driver_oem.h"

namespace driver_shared {

// OEMDM_SIZE sets cbBufSize to 25580. OEMDM_DEFAULT writes a fresh part
// into an output buffer of at least 25580 bytes. OEMDM_CONVERT and
// OEMDM_MERGE need both parts and an output buffer of at least 25580
// bytes: a current input part is copied whole and its record validated; any
// other input fills an output part whose size field reads at least 25580
// with the defaults and migrates what it can; both then set the core
// driver's layout flag in the output DEVMODE. False for any other mode, a
// missing block, or a refused conversion.
bool HandleDevMode(DWORD mode, OEMDMPARAM* param);

}  // namespace driver_shared
