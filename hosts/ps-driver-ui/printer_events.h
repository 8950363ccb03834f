// What the driver's user interface does when the spooler tells it of a
// printer event or of a driver upgrade: it loads the printer's
// user-interface plug-in as the printing preferences do (the driver's
// files from the spooler, the helper interface over the PPD published to
// the plug-in), passes the call on and releases the plug-in. When a
// printer is initialised, the driver first records its own version as the
// printer data "InitDriverVersion".
#pragma once

#include "winapi/printer_driver_ui.h"

namespace psdriverui {

// The version of the simulated core driver.
inline constexpr DWORD kCoreDriverVersion = 0x0600;

// False when the printer, its driver's files or the plug-in cannot be
// had, or the plug-in fails the call.
bool PassPrinterEvent(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param);
// Also false for an upgrade record that names no printer.
bool PassUpgradePrinter(DWORD level, LPBYTE upgradeInfo);

}  // namespace psdriverui
