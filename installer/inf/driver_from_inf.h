// The driver of the chosen model read from its INF and its files put in
// place: the core driver files of the INFs it includes, then the model's
// own files and registry entries, and the driver record for the spooler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "installer/inf/copied_files.h"
#include "installer/inf/driver_directories.h"
#include "installer/wizard/installation.h"
#include "installer/wizard/wizard_state.h"
#include "winapi/setupapi.h"
#include "winapi/spooler.h"

namespace installer {

// The texts of the driver record and of the language monitor.
struct InfDriver {
    DWORD cVersion = 0;
    std::u16string name;
    std::u16string environment;
    std::u16string driverPath;
    std::u16string dataFile;
    std::u16string configFile;
    std::u16string helpFile;
    std::u16string dependentFiles;  // each path terminated, then one more terminator
    std::u16string monitorName;
    std::u16string monitorDll;

    bool HasMonitor() const { return !monitorName.empty() && !monitorDll.empty(); }
    // The level-3 record over these texts; valid while they are unchanged.
    DRIVER_INFO_3W Record();
};

// Field `field` of the first line keyed `key` in `section`; empty when the
// line is missing.
std::u16string ReadInfField(HINF inf, const std::u16string& section, const std::u16string& key, DWORD field);

// Skips files that cannot be deleted; everything else goes to the default
// callback whose context this is.
UINT InstallQueueCallback(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2);

// Reads the model's driver from its INF, copies the files of the included
// INFs' "Needs" sections and then the model's own, and writes the install
// section's registry entries. Fills `driver` and, from OS class 1 on, the
// colour profiles bound for the colour folder. Returns 0, or the last
// error of the step that failed. The driver values (driver, configuration
// and help file, monitor) of an included INF count only when that INF has
// the data section. The files the queues copy are noted in `copied`.
DWORD PrepareDriverFromInf(HWND owner, const DriverGroup& group, std::int32_t osClass,
                           const DriverDirectories& directories, ProfileList& profiles, InfDriver& driver,
                           CopiedFiles* copied = nullptr);

}  // namespace installer
