// The current user's own default DEVMODE of a printer, as the spooler
// keeps it: the REG_BINARY value named after the printer under
// HKEY_CURRENT_USER\Printers\DevModePerUser, sealed with the user's data
// protection (a value stored before it was sealed is still read).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "winapi/types.h"

namespace winapi {

// Nothing when the user has none.
std::optional<std::vector<BYTE>> ReadUserDevmodeValue(const std::u16string& printerName);
// An empty DEVMODE removes the value.
DWORD WriteUserDevmodeValue(const std::u16string& printerName, const std::vector<BYTE>& devMode);

// The DEVMODE a printer's user prints with: the user's own when it is a
// whole DEVMODE (its header's dmSize and dmDriverExtra within the stored
// bytes, whatever its size or version), else the printer-wide one; empty
// when there is neither.
std::vector<BYTE> EffectiveUserDevmode(const std::u16string& printerName, const std::vector<BYTE>& printerDevMode);

}  // namespace winapi
