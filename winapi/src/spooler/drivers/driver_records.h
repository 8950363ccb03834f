// A printer driver as the driver store keeps it: one key per driver with
// its environment, version and file paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine/machine_layout.h"
#include "store/key_tree.h"

namespace winapi {

inline constexpr char16_t kDefaultEnvironment[] = u"Windows x64";

struct DriverRecord {
    std::u16string name;
    DWORD version = 3;
    std::u16string environment = kDefaultEnvironment;
    std::u16string driverPath;
    std::u16string dataFile;
    std::u16string configFile;
    std::u16string helpFile;
    std::vector<std::u16string> dependentFiles;
    std::optional<std::u16string> monitorName;
    std::optional<std::u16string> defaultDataType;
};

void StoreDriverRecord(store::KeyTree& tree, const DriverRecord& driver);
DriverRecord LoadDriverRecord(const store::StoreKey& key);

// ERROR_UNKNOWN_PRINTER_DRIVER when no driver of that name is installed.
DWORD ReadDriverRecord(const MachineLayout& layout, std::u16string_view name, DriverRecord& driver);
// Every installed driver, in the order they were first installed.
DWORD ReadDriverRecords(const MachineLayout& layout, std::vector<DriverRecord>& drivers);

// Null, empty and the default environment's name (in any case) all mean
// the default environment, the only one this spooler has.
bool IsDefaultEnvironment(LPCWSTR environment);

}  // namespace winapi
