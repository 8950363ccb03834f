// What the wizard's pages choose, carried from page to page: the
// connection to the printer, the printer to add, the driver to install,
// the pages' own choices and the history that drives Back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace installer {

struct ConnectionGroup {
    std::u16string Host;      // as typed on the network page
    std::u16string HostName;  // found by reverse look-up, else as typed
    std::u16string Address;   // the numeric address, else as typed
    bool Resolved = false;
};

// PortKind
inline constexpr std::int32_t kPortNetworkHost = 0;  // or an existing port named by PortName
inline constexpr std::int32_t kPortUrl = 1;
inline constexpr std::int32_t kPortUncPath = 2;
inline constexpr std::int32_t kPortNewLocal = 3;

struct PrinterGroup {
    std::u16string DriverName;
    std::u16string PrinterName;
    std::int32_t PortKind = kPortNetworkHost;
    std::u16string PortName;  // empty for a network host
};

struct DriverGroup {
    std::u16string ModelsSection;
    std::u16string Model;
    std::u16string InfPath;
};

struct WizardState {
    ConnectionGroup Connection;
    PrinterGroup Printer;
    DriverGroup Driver;
    std::int32_t NetworkChoice = 0;         // the checked radio button of the network page
    std::int32_t PortChoice = 0;            // the checked radio button of the other-port page
    std::int32_t ExistingDriverChoice = 0;  // the checked radio button of the existing-driver page
    bool DriverInstalled = false;
    bool KeepDriver = false;
    std::vector<std::int64_t> PageHistory;  // the dialogs left by Next, oldest first
};

}  // namespace installer
