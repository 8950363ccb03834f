// The machine root: the folder that holds the simulated machine's state
// (registry hives, printers and their data, drivers, forms, the Windows,
// system, spool, temporary and common application-data folders).
//
// It is named by the environment variable WINAPI_ROOT, read on each call
// that opens something, so a test can point each case at a fresh folder;
// an open handle keeps the root it was opened in. Without the variable the
// root is "printer-driver-addons/machine" in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share). A root is laid out on first use.
//
// These are this system's own administration functions, for the tools and
// tests that set a machine up; Windows code uses the Win32 functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "winapi/types.h"

namespace winapi {

// The root folder as a native path, and whether it could be laid out.
std::string MachineRootPath();
bool PrepareMachineRoot();

// The first of the root's machine-wide stores (the machine's, the registry
// hives, the printers, drivers, forms, ports, monitors and PnP-X devices)
// that does not read as a store, as a native path, so that a program that
// met ERROR_BADDB can name the damaged file; empty when all of them read.
std::string DamagedMachineStore();

// What the current user may do with a printer.
enum class PrinterUserAccess : std::uint32_t {
    None = 0,  // cannot open it at all
    Use = 1,   // PRINTER_ACCESS_USE and READ_CONTROL only
    Full = 2,  // every right (the default of a new printer)
};

// Win32 error codes: ERROR_INVALID_PRINTER_NAME for an unknown printer.
DWORD SetPrinterUserAccess(std::u16string_view printerName, PrinterUserAccess access);
DWORD GetPrinterUserAccess(std::u16string_view printerName, PrinterUserAccess& access);

}  // namespace winapi
