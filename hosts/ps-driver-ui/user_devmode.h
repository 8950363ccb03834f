// The user's printing preferences of a printer as the driver reaches
// them through the spooler: the user's default DEVMODE (GetPrinterW and
// SetPrinterW level 9), which is the printer's default DEVMODE (level 8)
// until the user stores one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psdriverui {

// Nothing when the printer cannot be opened or has neither DEVMODE.
std::optional<std::vector<std::uint8_t>> ReadUserDevmode(const std::u16string& printerName);
std::optional<std::vector<std::uint8_t>> ReadPrinterDefaultDevmode(const std::u16string& printerName);
bool WriteUserDevmode(const std::u16string& printerName, const std::vector<std::uint8_t>& devmode);

}  // namespace psdriverui
