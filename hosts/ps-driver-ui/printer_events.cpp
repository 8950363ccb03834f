#include "hosts/ps-driver-ui/printer_events.h"

#include <filesystem>
#include <optional>
#include <string>

#include "hosts/ps-driver-ui/core_driver_ui.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver-ui/ui_plugin.h"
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
    CoreDriverUi* core = new CoreDriverUi(*ppd);
    UiPlugin plugin;
    const bool passed = SUCCEEDED(plugin.Load(files->plugin, core)) && SUCCEEDED(call(*plugin.Plugin()));
    plugin.Unload();
    core->Release();
    return passed;
}

}  // namespace

bool PassPrinterEvent(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param) {
    if (printerName == nullptr) return false;
    return CallPrinterPlugin(
        printerName, [&](IPrintOemUI2& plugin) { return plugin.PrinterEvent(printerName, driverEvent, flags, param); });
}

bool PassUpgradePrinter(DWORD level, LPBYTE upgradeInfo) {
    const auto* info = reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(upgradeInfo);
    if (level < 1 || info == nullptr || info->pPrinterName == nullptr) return false;
    return CallPrinterPlugin(info->pPrinterName,
                             [&](IPrintOemUI2& plugin) { return plugin.UpgradePrinter(level, upgradeInfo); });
}

}  // namespace psdriverui
