// The port and printer queue of what the pages chose: the port made or
// picked by its kind, a printer name no local printer bears, the printer
// added with the chosen driver, then its colour profiles and the hooks of
// the driver's files.
#pragma once

#include <cstdint>
#include <string>

#include "installer/wizard/installation.h"
#include "installer/wizard/wizard_state.h"
#include "winapi/types.h"

namespace installer {

// Attributes of the new printer: a network printer (URL ports, printers
// taken over from a share), or a local one.
inline constexpr DWORD kNetworkPrinterAttributes = 0x850;  // NETWORK | LOCAL | ENABLE_BIDI
inline constexpr DWORD kLocalPrinterAttributes = 0x240;    // LOCAL | DO_COMPLETE_FIRST

// Adds the printer on `port` with the driver (print processor "WinPrint"),
// associates the profiles and calls the hook of each dependent file of its
// driver with the printer name, the model and the INF path. Returns 0, or
// the error of AddPrinterW, after which nothing else happens.
DWORD AddPrinterAndNotify(const std::u16string& driverName, const std::u16string& port,
                          const std::u16string& printerName, const ProfileList& profiles, const DriverGroup& driver,
                          bool network, std::int32_t osClass);

// The port by the printer's port kind (a Standard TCP/IP port of the host
// when the pages named none), a printer name made unique among the local
// printers, and the printer added. A UNC path whose shared printer names
// its driver, printer and port (OS class 6 on) is added under that
// printer's name and port. Returns 0, the error of a TCP/IP port that
// could not be added, or that of adding the printer.
DWORD InstallPrinter(const PrinterGroup& printer, const ConnectionGroup& connection, const DriverGroup& driver,
                     const ProfileList& profiles, std::int32_t osClass);

}  // namespace installer
