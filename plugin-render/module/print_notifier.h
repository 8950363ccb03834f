// The optional notifier module beside the plug-in ("<base>_n.dll"), which
// is told the driver job id and the printer of every job it exists for.
#pragma once

#include <string>

#include "winapi/printer_driver_ps.h"

namespace ostrak {

inline constexpr char kNotifyPrintExport[] = "ZqlSetNotifyPrint";

// (job id, printer name as UTF-8), both NUL-terminated; the result is not
// used.
using NotifyPrintFunction = int (*)(const char* jobId, const char* printerName);

// Calls the notifier's export when the module loads beside the device's
// plug-in module, exports it, and the printer's information can be read;
// frees the module again in every case. Nothing is reported.
void NotifyPrintJob(const DEVOBJ& device, const std::string& jobId);

}  // namespace ostrak
