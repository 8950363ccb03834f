// Putting the driver into a machine root the way the tests and the demo
// need it: its files in the root's driver folder, the driver added to the
// spooler, and printers of it.
#pragma once

#include <filesystem>
#include <string>

namespace psdriverui {

inline constexpr char16_t kDriverName[] = u"Tarvik Nolbern 731RX-4 PS";
inline constexpr char16_t kCoreUiModuleName[] = u"ps5ui.dll";
// The module a graphics engine loads for the driver's printers.
inline constexpr char16_t kCoreDriverModule[] = u"pscript5.dll";

struct DriverPackage {
    std::filesystem::path moduleFolder;  // the system's modules, "<base>_ui.dll", "<base>.dll" ...
    std::filesystem::path ppd;
    std::filesystem::path coreUiModule;  // the driver's user-interface module
};

// The machine root's driver folder, as the spooler gives it; empty when it
// gives none.
std::filesystem::path DriverFolder();

// Copies every module of the folder, the PPD, the driver's user-interface
// module and its core driver module (the simulated driver's render side,
// as the build made it) into the driver folder and adds the driver, the
// modules of the folder as its dependent files. False when a file cannot
// be copied or the spooler refuses.
bool InstallDriverPackage(const DriverPackage& package);

// Adds a printer of the driver on a standard TCP/IP port with the driver's
// default DEVMODE; true when it exists afterwards.
bool AddDriverPrinter(const std::u16string& name);

}  // namespace psdriverui
