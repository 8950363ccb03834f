// The plug-in's answer at the driver's PostScript injection points.
#pragma once

#include "winapi/printer_driver_ps.h"

namespace ostrak {

// Sets the result to 0 at the points the plug-in serves and to
// ERROR_NOT_SUPPORTED at every other one, and keeps the device state's page
// count: reset at the stream's begin and end (with the restore-pending
// flag) and raised at each page set-up.
void HandleInjection(PDEVOBJ device, DWORD point, DWORD* result);

}  // namespace ostrak
