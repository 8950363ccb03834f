// Telling a driver's configuration module what happened to the driver's
// printers, as the print system does: the module is loaded for the call,
// its entry called when it exports one, and the module freed. The change it
// is told of has been stored before; only the initialisation of a new
// printer reports its failure back.
#pragma once

#include <string>

#include "machine/machine_layout.h"
#include "spooler/drivers/driver_records.h"

namespace winapi {

// DrvPrinterEvent with PRINTER_EVENT_INITIALIZE for a printer just added:
// ERROR_SUCCESS, also without the module or its entry; for a FALSE answer
// the last error the module set (ERROR_GEN_FAILURE when it set none).
DWORD TellPrinterAdded(const DriverRecord& driver, const std::u16string& printerName);

// DrvUpgradePrinter at level 1 for each printer of a driver that `driver`
// has just replaced; `replaced` is the record it replaced.
void TellDriverReplaced(const MachineLayout& layout, const DriverRecord& driver, const DriverRecord& replaced);

}  // namespace winapi
