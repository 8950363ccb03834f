// Where each part of the machine's state lives under the machine root.
#pragma once

#include <filesystem>
#include <string_view>

#include "winapi/types.h"

namespace winapi {

enum class Hive { CurrentUser, LocalMachine };

struct MachineLayout {
    std::filesystem::path root;

    // The machine's own store, written last when the root is laid out.
    std::filesystem::path MachineStore() const;
    std::filesystem::path HiveStore(Hive hive) const;
    std::filesystem::path PrintersStore() const;
    std::filesystem::path PrinterDataFolder() const;
    std::filesystem::path PrinterDataStore(std::u16string_view printerName) const;
    std::filesystem::path JobQueueFolder() const;
    std::filesystem::path JobQueueStore(std::u16string_view printerName) const;
    std::filesystem::path FormsStore() const;
    std::filesystem::path DriversStore() const;
    std::filesystem::path PortsStore() const;
    std::filesystem::path MonitorsStore() const;
    std::filesystem::path PnpxDevicesStore() const;

    std::filesystem::path WindowsFolder() const;
    std::filesystem::path SystemFolder() const;
    std::filesystem::path SpoolFolder() const;
    std::filesystem::path DriverFolder() const;
    std::filesystem::path PrintProcessorFolder() const;
    std::filesystem::path TempFolder() const;
    std::filesystem::path CommonAppDataFolder() const;
    // The folder of the user's data-protection key; only its owner may enter.
    std::filesystem::path ProtectionKeyFolder() const;
};

// The root that WINAPI_ROOT names now (or the default), as an absolute path.
std::filesystem::path MachineRootFromEnvironment();

// The layout of the root that WINAPI_ROOT names now, laid out (folders,
// built-in forms, the well-known registry values) when this process first
// meets it. Folders are made with mode 0755 (0700 for the user's own),
// whatever the umask. Fails with the Windows error of the folder that
// cannot be made.
DWORD OpenMachineLayout(MachineLayout& layout);

// A path of the layout as the Win32 functions hand it out.
std::u16string LayoutPathText(const std::filesystem::path& path);

}  // namespace winapi
