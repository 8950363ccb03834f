#include "installer/wizard/installation.h"

#include "installer/inf/driver_installation.h"
#include "installer/network/device_probe.h"
#include "installer/network/host_lookup.h"
#include "installer/ports/printer_installation.h"
#include "installer/system/os_class.h"

namespace installer {

InstallationSteps ProgramInstallationSteps() {
    return {
        // The class library's pages have no system window to own SetupAPI's dialogs.
        [](mfc::CWnd*, const DriverGroup& driver, ProfileList& profiles) {
            return InstallDriverFromInf(nullptr, driver, ClassifyOsVersion(), profiles);
        },
        [](const PrinterGroup& printer, const ConnectionGroup& connection, const DriverGroup& driver,
           ProfileList& profiles) { return InstallPrinter(printer, connection, driver, profiles, ClassifyOsVersion()); },
        [](const ConnectionGroup& connection) { ProbeConnection(connection); },
        [](std::u16string_view typed, ConnectionGroup& connection) { ResolveHost(typed, connection); },
    };
}

}  // namespace installer
