/*
 * Supplies the installation steps as functions without state of their own; probing a connection
 * and resolving a typed host pass straight to the network helpers.
 */
#include "installer/installation.h"

#include "installer/network/device_probe.h"
#include "installer/network/host_lookup.h"
#include "winapi/format_message.h"

namespace installer {

InstallationSteps ProgramInstallationSteps() {
    // The functions are matched by position, so their order must follow InstallationSteps.
    return {
        [](mfc::CWnd*, const DriverGroup&, ProfileList&) -> DWORD { return ERROR_CALL_NOT_IMPLEMENTED; },
        [](const PrinterGroup&, const ConnectionGroup&, const DriverGroup&, ProfileList&) -> DWORD {
            return ERROR_CALL_NOT_IMPLEMENTED;
        },
        [](const ConnectionGroup& connection) { ProbeConnection(connection); },
        [](std::u16string_view typed, ConnectionGroup& connection) { ResolveHost(typed, connection); },
    };
}

}  // namespace installer
