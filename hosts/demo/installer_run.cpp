/*
 * Installs the printer by running the installer as a child process, then checks the outcome
 * through the spooler. Once the child has exited with 0, the printer is opened by name, its
 * default DEVMODE is ensured and its rendering plug-in is looked up. A failure at any of these
 * steps ends the run with a reason in `error`.
 */
#include "hosts/demo/installer_run.h"

#include <chrono>

#include "hosts/demo/display_command.h"
#include "hosts/process/child_process.h"
#include "hosts/ps-driver-ui/document_properties.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver/driver_record.h"
#include "settings/util/wide_text.h"
#include "winapi/spooler.h"

namespace demo {

namespace {

// The installer's wizard needs a display; xvfb-run lends it one.
constexpr auto kInstallerTime = std::chrono::minutes(2);

hostprocess::ChildCommand InstallerCommand(const InstallerRun& run) {
    // The arguments are positional, so their order matters: package folder, host, printer name in
    // UTF-8.
    return DisplayCommand(run.program.string(),
                          {run.packageFolder.string(), run.host, settings::WideToUtf8Text(kDemoPrinterName)});
}

}  // namespace

std::optional<InstalledPrinter> InstallThroughInstaller(const InstallerRun& run, std::string& error) {
    hostprocess::ChildProcess installer;
    if (!installer.Start(InstallerCommand(run))) {
        error = "the installer cannot be started";
        return std::nullopt;
    }
    const std::string output = installer.ReadOutput();
    const std::optional<int> exit = installer.WaitFor(kInstallerTime);
    // No exit status from the wait counts as a failure, just like a status other than 0.
    if (!exit || *exit != 0) {
        error = "the installer did not install the printer:\n" + output;
        return std::nullopt;
    }
    // A copy, because OpenPrinterW takes a pointer to writable text and the constant is const.
    std::u16string name = kDemoPrinterName;
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(name.data(), &printer, &access)) {
        error = "the installed printer cannot be opened";
        return std::nullopt;
    }
    // The printing system asks a new printer's driver for its default
    // DEVMODE, which the tab sheets' jobs start from.
    const bool defaults = psdriverui::EnsurePrinterDevmode(printer);
    // Both answers need the open handle. They are tested after ClosePrinter, so neither of the
    // error returns below leaves it open.
    const std::u16string plugin = psdriver::RenderPluginOf(printer);
    ClosePrinter(printer);
    if (!defaults) {
        error = "the installed printer's driver gives no default DEVMODE";
        return std::nullopt;
    }
    if (plugin.empty()) {
        error = "the installed driver names no rendering plug-in";
        return std::nullopt;
    }
    return InstalledPrinter{name, psdriverui::NativeDriverFilePath(plugin)};
}

}  // namespace demo
