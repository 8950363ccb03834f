/*
 * Installs a printer driver by one of two roads. From OS class 4 on, if a spooler library offers
 * both package functions, the spooler does the work and its result is final. Otherwise the INF is
 * processed here: files are copied, then the language monitor and the driver are registered. On
 * this second road copied files and a newly added monitor are undone if a later step fails, or
 * handed to the caller's DriverTakeBack when a new driver was installed.
 */
#include "installer/inf/driver_installation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "installer/inf/copied_files.h"
#include "installer/inf/driver_directories.h"
#include "installer/inf/driver_from_inf.h"
#include "installer/spooler/spooler_lists.h"
#include "installer/system/system_library.h"
#include "settings/util/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/spooler.h"

namespace installer {

namespace {

constexpr std::int32_t kFirstOsClassWithDriverPackages = 4;
constexpr DWORD kUploadAlways = 2;  // UPDP_UPLOAD_ALWAYS
// The uploaded INF's path: a buffer of 65,538 units, of which the spooler
// may fill 65,537.
constexpr std::size_t kUploadedPathUnits = 65538;

using UploadPrinterDriverPackage = HRESULT (*)(const char16_t* server, const char16_t* infPath,
                                               const char16_t* environment, DWORD flags, HWND window,
                                               char16_t* uploadedInfPath, ULONG* uploadedInfPathUnits);
using InstallPrinterDriverFromPackage = HRESULT (*)(const char16_t* server, const char16_t* infPath,
                                                    const char16_t* driverName, const char16_t* environment,
                                                    DWORD flags);

// A spooler library of the system folder with both package functions,
// freed when it goes.
class PackageFunctions final {
public:
    // The first library with both functions wins. If neither has them, Found() stays false and the
    // caller takes the INF road.
    PackageFunctions() {
        for (const char16_t* name : {u"winspool.drv", u"spoolss.dll"}) {
            if (LoadBoth(name)) return;
        }
    }
    ~PackageFunctions() { Free(); }
    PackageFunctions(const PackageFunctions&) = delete;
    PackageFunctions& operator=(const PackageFunctions&) = delete;

    bool Found() const { return upload_ != nullptr && install_ != nullptr; }

    HRESULT Install(HWND owner, const DriverGroup& group) const {
        std::vector<char16_t> uploaded(kUploadedPathUnits, u'\0');
        // One unit less than the buffer holds is offered, so the last one stays zero and the path
        // is terminated even when the spooler fills all it was given.
        ULONG units = kUploadedPathUnits - 1;
        // Any nonzero result ends the installation here, so success codes other than S_OK are also
        // handed back as they are.
        if (const HRESULT result =
                upload_(nullptr, group.InfPath.c_str(), nullptr, kUploadAlways, owner, uploaded.data(), &units)) {
            return result;
        }
        // The install call gets the path the upload wrote, not the original INF path, so the
        // upload has to come first.
        return install_(nullptr, uploaded.data(), group.Model.c_str(), nullptr, 0);
    }

private:
    bool LoadBoth(const char16_t* fileName) {
        // Releases the library of a previous attempt that lacked a function, so that its handle is
        // not overwritten and lost.
        Free();
        if (LoadSystemLibrary(library_, fileName, kLoadFromSystemFolders) == nullptr) return false;
        upload_ = reinterpret_cast<UploadPrinterDriverPackage>(GetProcAddress(library_, "UploadPrinterDriverPackageW"));
        install_ = reinterpret_cast<InstallPrinterDriverFromPackage>(
            GetProcAddress(library_, "InstallPrinterDriverFromPackageW"));
        return Found();
    }
    void Free() {
        if (library_ != nullptr) FreeLibrary(library_);
        library_ = nullptr;
        upload_ = nullptr;
        install_ = nullptr;
    }

    HMODULE library_ = nullptr;
    UploadPrinterDriverPackage upload_ = nullptr;
    InstallPrinterDriverFromPackage install_ = nullptr;
};

// The package road's result; nothing when the spooler has no such road.
std::optional<DWORD> InstallFromDriverPackage(HWND owner, const DriverGroup& group, std::int32_t osClass) {
    if (osClass < kFirstOsClassWithDriverPackages) return std::nullopt;
    const PackageFunctions functions;
    // An empty result means "use the INF road"; a failed package installation instead returns its
    // code, and the INF road is not tried. An HRESULT such as 0x80070005 keeps its bits in the
    // DWORD.
    if (!functions.Found()) return std::nullopt;
    return static_cast<DWORD>(functions.Install(owner, group));
}

DriverDirectories MachineDriverDirectories() {
    return {DriverDirectoryPath(), PrintProcessorDirectoryPath(), SystemDirectoryPath(), ColorDirectoryPath()};
}

// Whether the monitor was added (not there before).
bool AddLanguageMonitor(InfDriver& driver) {
    if (!driver.HasMonitor()) return false;
    MONITOR_INFO_2W monitor{driver.monitorName.data(), driver.environment.data(), driver.monitorDll.data()};
    // AddMonitorW fails for a monitor that is already registered, so false covers that case too
    // and the caller will not delete a monitor it did not add.
    return AddMonitorW(nullptr, 2, reinterpret_cast<LPBYTE>(&monitor)) != FALSE;
}

bool IsDriverInstalled(const std::u16string& name) {
    TextList drivers;
    ListInstalledDrivers(drivers);
    // Names are compared without regard to case, so a driver listed in another spelling counts as
    // installed.
    return std::any_of(drivers.begin(), drivers.end(), [&](const std::u16string& installed) {
        return settings::WideNamesEqualIgnoringCase(installed, name);
    });
}

}  // namespace

DWORD InstallDriverFromInf(HWND owner, const DriverGroup& group, std::int32_t osClass, ProfileList& profiles,
                           DriverTakeBack* takeBack) {
    // On this road `profiles` and `takeBack` are left untouched.
    if (const std::optional<DWORD> packaged = InstallFromDriverPackage(owner, group, osClass)) return *packaged;
    InfDriver driver;
    CopiedFiles copied;
    if (const DWORD error =
            PrepareDriverFromInf(owner, group, osClass, MachineDriverDirectories(), profiles, driver, &copied)) {
        // Preparation may fail after some queues were already committed, so their new files are
        // removed here.
        copied.Remove();
        return error;
    }
    // The driver record names the monitor, so the monitor is registered before the driver.
    const bool monitorAdded = AddLanguageMonitor(driver);
    // The record only points into the texts of `driver`, which must stay alive and unchanged until
    // AddPrinterDriverW returns.
    DRIVER_INFO_3W record = driver.Record();
    // This has to be asked before AddPrinterDriverW, since afterwards the name would be listed in
    // either case.
    const bool driverIsNew = !IsDriverInstalled(driver.name);
    if (AddPrinterDriverW(nullptr, 3, reinterpret_cast<LPBYTE>(&record))) {
        // If the driver was there before, nothing is noted, so a later take-back cannot remove a
        // driver that this run did not introduce.
        if (takeBack != nullptr && driverIsNew) {
            takeBack->Note(driver.name, driver.environment, monitorAdded ? driver.monitorName : u"", std::move(copied));
        }
        return ERROR_SUCCESS;
    }
    // The error is saved first because the clean-up calls below can overwrite it.
    const DWORD error = GetLastError();
    if (monitorAdded) DeleteMonitorW(nullptr, driver.environment.data(), driver.monitorName.data());
    copied.Remove();
    return error;
}

}  // namespace installer
