#include "hosts/demo/installer_run.h"

#include <chrono>
#include <cstdlib>

#include "hosts/process/child_process.h"
#include "hosts/ps-driver-ui/document_properties.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver/driver_record.h"
#include "settings/util/wide_text.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace demo {

namespace {

// The installer's wizard needs a display; xvfb-run lends it one.
constexpr auto kInstallerTime = std::chrono::minutes(2);

hostprocess::ChildCommand InstallerCommand(const InstallerRun& run) {
    const std::string printer = settings::WideToUtf8Text(kDemoPrinterName);
    hostprocess::ChildCommand command;
    command.arguments = {run.packageFolder.string(), run.host, printer};
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        command.program = "xvfb-run";
        command.arguments.insert(command.arguments.begin(), {"-a", run.program.string()});
    } else {
        command.program = run.program.string();
    }
    command.setVariables = {"WINAPI_ROOT=" + winapi::MachineRootPath()};
    command.streams = hostprocess::ChildStreams::CapturedOutput;
    return command;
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
    if (!exit || *exit != 0) {
        error = "the installer did not install the printer:\n" + output;
        return std::nullopt;
    }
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
