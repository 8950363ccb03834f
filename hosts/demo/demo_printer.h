// The demo's printer: the whole driver package as built (the user-interface
// plug-in and library, the PPD, the core driver's user-interface module and
// the rendering plug-in) installed into the machine root's driver folder,
// and a printer of this system on it, through the spooler.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace demo {

inline constexpr char16_t kDemoPrinterName[] = u"731RX-4";

struct BuiltPackage {
    std::filesystem::path moduleFolder;  // the user-interface plug-in and library
    std::filesystem::path renderPlugin;
    std::filesystem::path ppd;
    std::filesystem::path coreUiModule;
};

struct InstalledPrinter {
    std::u16string printerName;
    // The rendering plug-in as installed in the driver folder.
    std::filesystem::path pluginPath;
};

// Puts the rundll32 stand-in into the machine root's system folder as
// "rundll32.exe", which the rendering plug-in starts for each tab sheet.
bool InstallRundll32(const std::filesystem::path& program, std::string& error);

// Installs the driver (again, when it is there) and adds the printer
// unless it exists. Nothing, with the reason in `error`, when a step fails.
std::optional<InstalledPrinter> InstallDemoPrinter(const BuiltPackage& package, std::string& error);

}  // namespace demo
