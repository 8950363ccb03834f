// The schema description of each record layout ever used, kept as printer
// data "CoreDataDescription." followed by the layout's schema signature in
// upper-case hexadecimal (leading zero bytes dropped): REG_BINARY, the
// Base64 description text and one zero byte. Values of all versions stay
// side by side, so a part of any earlier version can be migrated.
#pragma once

#include <cstdint>
#include <string>

#include "settings/platform/printer_handle.h"

namespace driver_shared {

std::u16string CoreDataDescriptionValueName(std::uint32_t version);

// Stores the description of the current layout on the named printer. The
// printer is opened with full access where the user has it (storing
// printer data needs it), else with use access. False when the printer
// does not open or the value is not stored (no access, a full disk), with
// the spooler's reason as the last error.
bool WriteSchemaDescription(const char16_t* printerName);

// The stored description text of the version, up to its first zero byte;
// empty when the printer cannot answer, the value is missing or empty, or
// it is not REG_BINARY.
std::string ReadStoredSchemaDescription(settings::PrinterHandle* printer, std::uint32_t version);

}  // namespace driver_shared
