/*
 * Passes spooler notifications on to a printer's user-interface plug-in, which is loaded afresh
 * for each call. Both entry points check their input and hand a lambda to one helper, which finds
 * the driver files, reads the PPD, loads the plug-in and runs the lambda on it. Failures come back
 * as false, and the last error is kept across the cleanup.
 */
#include "hosts/ps-driver-ui/printer_events.h"

#include <filesystem>
#include <optional>
#include <string>

#include "driver-shared/ppd/pscript_tables.h"
#include "hosts/ps-driver-ui/core_driver_ui.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver-ui/ui_plugin.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace psdriverui {

namespace {

std::optional<PrinterDriverFiles> DriverFilesOf(LPWSTR printerName) {
    HANDLE printer = nullptr;
    if (!OpenPrinterW(printerName, &printer, nullptr)) return std::nullopt;
    std::optional<PrinterDriverFiles> files = ReadPrinterDriverFiles(printer);
    ClosePrinter(printer);
    return files;
}

// The call on the printer's plug-in, which lives for the call only.
template <class Call>
bool CallPrinterPlugin(LPWSTR printerName, Call call) {
    const std::optional<PrinterDriverFiles> files = DriverFilesOf(printerName);
    if (!files) return false;
    const std::optional<PpdDescription> ppd = PpdDescription::Read(std::filesystem::path(files->ppd));
    if (!ppd) return false;
    // This function holds its own reference and gives it up with Release, never delete, because
    // the plug-in is handed the same object and counts its references too.
    CoreDriverUi* core = new CoreDriverUi(*ppd);
    UiPlugin plugin;
    // The call runs only after Load has succeeded, so Plugin() is not dereferenced without an
    // object behind it.
    const bool passed = SUCCEEDED(plugin.Load(files->plugin, core)) && SUCCEEDED(call(*plugin.Plugin()));
    // The plug-in's reason for a failure outlives its unloading.
    const DWORD error = GetLastError();
    plugin.Unload();
    core->Release();
    SetLastError(error);
    return passed;
}

// False, with the last error, when the value is not stored.
bool RecordDriverVersion(LPWSTR printerName) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
    // Writing printer data needs more than the default access that suffices for reading the driver
    // files.
    if (!OpenPrinterW(printerName, &printer, &defaults)) return false;
    DWORD version = kCoreDriverVersion;
    std::u16string name = driver_shared::kInitDriverVersionValue;
    const DWORD error =
        SetPrinterDataW(printer, name.data(), REG_DWORD, reinterpret_cast<BYTE*>(&version), sizeof(version));
    ClosePrinter(printer);
    // SetPrinterDataW returns its error instead of setting it, so it is put in place here, after
    // ClosePrinter can no longer replace it.
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

}  // namespace

bool PassPrinterEvent(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param) {
    if (printerName == nullptr) return false;
    // The version is recorded before the plug-in is loaded, and a failure to store it ends the
    // event without calling the plug-in.
    if (driverEvent == PRINTER_EVENT_INITIALIZE && !RecordDriverVersion(printerName)) return false;
    return CallPrinterPlugin(
        printerName, [&](IPrintOemUI2& plugin) { return plugin.PrinterEvent(printerName, driverEvent, flags, param); });
}

bool PassUpgradePrinter(DWORD level, LPBYTE upgradeInfo) {
    // Only the printer name is read through the level 1 record; the plug-in gets the level and the
    // buffer as they came.
    const auto* info = reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(upgradeInfo);
    if (level < 1 || info == nullptr || info->pPrinterName == nullptr) return false;
    return CallPrinterPlugin(info->pPrinterName,
                             [&](IPrintOemUI2& plugin) { return plugin.UpgradePrinter(level, upgradeInfo); });
}

}  // namespace psdriverui
