// The files of a printer's driver as the simulated driver reads them from
// the spooler: the PPD (the driver's data file), its own
// configuration module and the user-interface plug-in, the dependent file
// whose name ends in "_ui.dll".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "winapi/types.h"

namespace psdriverui {

struct PrinterDriverFiles {
    std::u16string ppd;
    std::u16string configModule;
    std::u16string plugin;
};

// A path of a driver record as this system's file functions take it: the
// record may separate with either slash.
std::filesystem::path NativeDriverFilePath(std::u16string_view recordPath);

// Nothing when the spooler gives no driver for the printer, or the driver
// names no PPD or no plug-in. The paths are native ones.
std::optional<PrinterDriverFiles> ReadPrinterDriverFiles(HANDLE printer);

// The printer's PPD (its driver's data file) as a native path; nothing
// when the driver names none.
std::optional<std::filesystem::path> ReadPrinterPpdFile(HANDLE printer);

}  // namespace psdriverui
