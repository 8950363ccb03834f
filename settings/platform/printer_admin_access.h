// Whether the current user can open a printer with full access.
#pragma once

namespace settings {

// Decided at the first call for each printer name and kept for the
// process: true when the printer opened with full access and its
// information could be read.
bool HasPrinterAdminAccess(const char16_t* printerName);

}  // namespace settings
