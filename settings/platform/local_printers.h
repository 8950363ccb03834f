// The local printers of the spooler, and opening one by name.
#pragma once

#include <string>
#include <vector>

#include "winapi/spooler.h"

namespace settings {

// Their names in the spooler's order (level 5 on Windows 9x, else level 4);
// empty when the spooler lists none.
std::vector<std::u16string> LocalPrinterNames();

// Opens the printer with use or full access; null when it does not open.
// `lastError` receives the last error OpenPrinterW left.
HANDLE OpenPrinterNamed(const char16_t* printerName, bool useAccess, DWORD& lastError);

}  // namespace settings
