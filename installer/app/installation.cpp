#include "installer/wizard/installation.h"

#include <memory>

#include "installer/inf/driver_installation.h"
#include "installer/network/device_probe.h"
#include "installer/network/host_lookup.h"
#include "installer/ports/printer_installation.h"
#include "installer/system/os_class.h"

namespace installer {

InstallationSteps ProgramInstallationSteps() {
    // What Finish's driver step added, taken away again when the printer
    // step that follows fails.
    auto takeBack = std::make_shared<DriverTakeBack>();
    return {
        // The class library's pages have no system window to own SetupAPI's dialogs.
        [takeBack](mfc::CWnd*, const DriverGroup& driver, ProfileList& profiles) {
            takeBack->Forget();
            return InstallDriverFromInf(nullptr, driver, ClassifyOsVersion(), profiles, takeBack.get());
        },
        [takeBack](const PrinterGroup& printer, const ConnectionGroup& connection, const DriverGroup& driver,
                   ProfileList& profiles) {
            const DWORD error = InstallPrinter(printer, connection, driver, profiles, ClassifyOsVersion());
            if (error != 0) {
                takeBack->Run();
            } else {
                takeBack->Forget();
            }
            return error;
        },
        [](const ConnectionGroup& connection) { ProbeConnection(connection); },
        [](std::u16string_view typed, ConnectionGroup& connection) { ResolveHost(typed, connection); },
    };
}

}  // namespace installer
