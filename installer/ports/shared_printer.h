// Whether a UNC path names a shared printer that brings its own name,
// port and driver.
#pragma once

#include <cstdint>
#include <string>

#include "installer/system/printer_holder.h"
#include "installer/wizard/wizard_state.h"
#include "winapi/spooler.h"

namespace installer {

inline constexpr std::int32_t kNoSharedPrinter = 0;          // not a UNC path, or it does not open
inline constexpr std::int32_t kSharedPrinterIncomplete = 1;  // opened, a name is missing
inline constexpr std::int32_t kSharedPrinterComplete = 2;    // driver, printer and port named

struct SharedPrinterLookUp {
    std::int32_t kind = kNoSharedPrinter;
    DWORD error = 0;  // of a failed open
};

// 2 when the record names its driver, printer and port, else 1.
std::int32_t SharedPrinterKind(const PRINTER_INFO_2W& info);

// Opens the printer of the whole path in `holder` (a holder of its own,
// released at the end, when none is given; the caller's stays open).
SharedPrinterLookUp LookUpSharedPrinter(const std::u16string& path, PrinterHolder* holder = nullptr);

// Whether the printer of these choices is the shared printer that the
// chosen UNC path names, with that printer's own name, port and driver:
// from Windows Vista on, when the path names a complete one (left open in
// `holder`).
bool TakesSharedPrinter(const PrinterGroup& printer, std::int32_t osClass, PrinterHolder& holder);

}  // namespace installer
