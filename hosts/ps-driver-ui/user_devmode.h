// The user's printing preferences of a printer: the whole DEVMODE as the
// REG_BINARY value named after the printer under
// HKEY_CURRENT_USER\Printers\DevModePerUser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psdriverui {

std::optional<std::vector<std::uint8_t>> ReadUserDevmode(const std::u16string& printerName);
bool WriteUserDevmode(const std::u16string& printerName, const std::vector<std::uint8_t>& devmode);

}  // namespace psdriverui
