// The name the new printer gets: the one the completion page shows and the
// printer creation gives it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "installer/wizard/wizard_state.h"

namespace installer {

// The wanted name fitted to the system's rules and, when a local printer
// has it already, numbered ("Name(2)", "Name(3)", ...).
std::u16string NewLocalPrinterName(std::u16string_view wanted, std::int32_t osClass);

// The name a printer of these choices is created with: the shared printer's
// own when the chosen UNC path names a complete one on a system that takes
// it, else NewLocalPrinterName of `PrinterName`.
std::u16string NewPrinterName(const PrinterGroup& printer, std::int32_t osClass);

}  // namespace installer
