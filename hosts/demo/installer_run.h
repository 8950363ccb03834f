// The demo's printer installed as a user installs it: the installer run
// from the built driver package's folder with its pages driven
// (tolvane-install), on a virtual display when there is no display.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "hosts/demo/demo_printer.h"

namespace demo {

struct InstallerRun {
    std::filesystem::path program;        // tolvane-install
    std::filesystem::path packageFolder;  // the built driver package
    std::string host;                     // the printer's network host
};

// Installs the demo's printer into the machine root of this process and
// finds its rendering plug-in as the driver record names it. Nothing, with
// the installer's output in `error`, when the installation fails.
std::optional<InstalledPrinter> InstallThroughInstaller(const InstallerRun& run, std::string& error);

}  // namespace demo
