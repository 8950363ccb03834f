// Telling a driver's configuration module what happened to the driver's
// printers, as the print system does: the module is loaded for the call,
// its entry called when it exports one, and the module freed. Nothing the
// module does or answers is reported back; the change it is told of has
// been stored before.
#pragma once

#include <string>

#include "machine/machine_layout.h"
#include "spooler/driver_records.h"

namespace winapi {

// DrvPrinterEvent with PRINTER_EVENT_INITIALIZE for a printer just added.
void TellPrinterAdded(const DriverRecord& driver, const std::u16string& printerName);

// DrvUpgradePrinter at level 1 for each printer of a driver that `driver`
// has just replaced; `replaced` is the record it replaced.
void TellDriverReplaced(const MachineLayout& layout, const DriverRecord& driver, const DriverRecord& replaced);

}  // namespace winapi
