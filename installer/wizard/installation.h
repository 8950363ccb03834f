// What Finish does and what the pages ask of the network: the driver from
// the INF, then the port and printer, the look-up of the host the user
// names and the probe of the chosen device. The wizard is handed one set of
// these steps; tests hand their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "installer/wizard/wizard_state.h"
#include "winapi/types.h"

namespace mfc {
class CWnd;
}

namespace installer {

// The colour-profile files of the driver, which the driver installation
// fills and the printer installation associates with the new printer.
using ProfileList = std::vector<std::u16string>;

struct InstallationSteps {
    // A Win32 or SetupAPI error code, 0 on success.
    std::function<DWORD(mfc::CWnd* page, const DriverGroup& driver, ProfileList& profiles)> installDriver;
    std::function<DWORD(const PrinterGroup& printer, const ConnectionGroup& connection, const DriverGroup& driver,
                        ProfileList& profiles)>
        installPrinter;
    // Sent when the network page accepts a host and each time the
    // completion page shows; its outcome is not used.
    std::function<void(const ConnectionGroup& connection)> probeConnection;
    // Fills the connection from the look-up of the typed host.
    std::function<void(std::u16string_view typed, ConnectionGroup& connection)> resolveHost;
};

// The steps the program runs: the driver from the INF, the port and
// printer, the host look-up and the device probe of the network helpers.
InstallationSteps ProgramInstallationSteps();

}  // namespace installer
