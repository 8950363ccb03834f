// The DEVMODE an application prints with, as it gets one from the
// spooler: the user's default DEVMODE of the printer, or a DEVMODE it
// keeps in a file, each validated and converted by the printer's driver
// (DocumentPropertiesW with DM_OUT_BUFFER).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "hosts/ps-driver/devmode/devmode_buffer.h"

namespace psdriver {

// The user's default DEVMODE (the printer's when the user has none, the
// driver's defaults when the printer has none either); nothing when the
// driver gives none.
std::optional<DevmodeBuffer> UserDefaultDevmode(const std::u16string& printerName);

// The file's DEVMODE as the driver takes it; nothing, with the reason,
// when the file cannot be read, holds no whole DEVMODE or the driver
// refuses it. When the file's DEVMODE has no plug-in part, or one of
// another plug-in (without the plug-in's signature), the driver gives the
// job the plug-in's defaults in its place, and `foreignPart` says why; it
// is empty when the file carries the plug-in's own part.
std::optional<DevmodeBuffer> DevmodeFromFile(const std::u16string& printerName, const std::filesystem::path& file,
                                             std::string& error, std::string& foreignPart);

}  // namespace psdriver
