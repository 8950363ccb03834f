// The demo's printer with the driver package as this build made it.
#pragma once

#include <optional>
#include <string>

#include "hosts/demo/demo_printer.h"

namespace testing_support {

inline std::optional<demo::InstalledPrinter> InstallBuiltDemoPrinter(std::string& error) {
    return demo::InstallDemoPrinter({DRIVER_MODULE_FOLDER, RENDER_PLUGIN_PATH, DRIVER_PPD_FILE, CORE_UI_MODULE}, error);
}

}  // namespace testing_support
