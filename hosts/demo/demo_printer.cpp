/*
 * Sets up a driver and a printer on it from files already built. InstallDemoPrinter has
 * GatherModules copy the modules into one temporary folder, hands that folder to the package
 * installer, deletes it and then adds the printer. InstallRundll32 is a separate step that shares
 * no state with it. Failures come back as an empty path, an empty optional or false, with the
 * reason in `error`.
 */
#include "hosts/demo/demo_printer.h"

#include <vector>

#include "hosts/ps-driver-ui/driver_package.h"
#include "winapi/files.h"
#include "winapi/spooler.h"
#include "winapi/system_info.h"

namespace demo {

namespace {

// The package installer takes every module of one folder: the built
// user-interface modules and the rendering plug-in are gathered in the
// machine root's temporary folder.
std::filesystem::path GatherModules(const BuiltPackage& package, std::string& error) {
    std::vector<char16_t> temp(1024);
    // On success the length leaves out the terminating null; when the buffer is too small it is
    // the size needed, so a length of 1024 or more means the text was not written.
    const DWORD length = GetTempPathW(static_cast<DWORD>(temp.size()), temp.data());
    if (length == 0 || length >= temp.size()) {
        error = "the machine root has no temporary folder";
        return {};
    }
    const std::filesystem::path folder = std::filesystem::path(std::u16string(temp.data(), length)) / "driver-package";
    std::error_code failure;
    // Clears what an earlier run left, since copy_file without an overwrite option fails on a file
    // that already exists.
    std::filesystem::remove_all(folder, failure);
    std::filesystem::create_directories(folder, failure);
    for (const auto& entry : std::filesystem::directory_iterator(package.moduleFolder, failure)) {
        if (entry.path().extension() == ".dll")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename(), failure);
        // Each successful call clears `failure`, so the loop must stop at the first error or the
        // next copy would hide it.
        if (failure) break;
    }
    if (!failure) std::filesystem::copy_file(package.renderPlugin, folder / package.renderPlugin.filename(), failure);
    if (failure) {
        error = "gathering the driver's modules in " + folder.string() + " failed: " + failure.message();
        return {};
    }
    return folder;
}

}  // namespace

bool InstallRundll32(const std::filesystem::path& program, std::string& error) {
    char16_t folder[MAX_PATH] = {};
    if (GetSystemDirectoryW(folder, MAX_PATH) == 0) {
        error = "the system folder cannot be had";
        return false;
    }
    const std::filesystem::path system(std::u16string{folder});
    std::error_code failed;
    std::filesystem::create_directories(system, failed);
    std::filesystem::copy_file(program, system / "rundll32.exe", std::filesystem::copy_options::overwrite_existing,
                               failed);
    if (failed) error = "rundll32 cannot be put into " + system.string() + ": " + failed.message();
    return !failed;
}

std::optional<InstalledPrinter> InstallDemoPrinter(const BuiltPackage& package, std::string& error) {
    const std::filesystem::path modules = GatherModules(package, error);
    if (modules.empty()) return std::nullopt;
    const bool installed = psdriverui::InstallDriverPackage({modules, package.ppd, package.coreUiModule});
    std::error_code ignored;
    // Removed whether or not the installation worked. An error here is ignored because the next
    // GatherModules clears the folder anyway.
    std::filesystem::remove_all(modules, ignored);
    if (!installed) {
        error = "the driver package could not be installed";
        return std::nullopt;
    }
    if (!psdriverui::AddDriverPrinter(kDemoPrinterName)) {
        error = "the printer could not be added";
        return std::nullopt;
    }
    return InstalledPrinter{kDemoPrinterName, psdriverui::DriverFolder() / package.renderPlugin.filename()};
}

}  // namespace demo
