// Installs the built driver package into the machine root as a user would
// with the installer: its own application runs, started in the package
// folder, and its wizard is driven page by page (the printer's host on the
// network page, the package's model and the printer's name on the model
// page, the existing driver replaced, Finish). A printer of that name is
// removed first, so that a second run installs afresh.
//
//   tolvane-install PACKAGE-FOLDER HOST PRINTER      (a display is needed)
#include <cstdio>
#include <filesystem>
#include <string>

#include "hosts/program/program_usage.h"
#include "hosts/system-files/system_files.h"
#include "hosts/tolvane-driver/network_installation.h"
#include "installer/app/tv2_app.h"
#include "installer/app/tv2_sheet.h"
#include "settings/util/wide_text.h"
#include "winapi/command_line.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "tolvane-install",
    "usage: tolvane-install PACKAGE-FOLDER HOST PRINTER\n"
    "       tolvane-install --help\n"
    "Installs the driver package in PACKAGE-FOLDER into the machine root (WINAPI_ROOT), making it\n"
    "when it is missing, by driving the installer's wizard: the printer PRINTER on the network host\n"
    "HOST, replacing a printer of that name; it needs a display.\n"};

class DrivenInstaller : public installer::CTV2AppRetail {
public:
    DrivenInstaller(std::u16string host, std::u16string printer)
        : host_(std::move(host)), printer_(std::move(printer)) {}

    // Empty when Finish closed the wizard; else what stopped it.
    const std::string& Failure() const { return failure_; }

protected:
    void RunSheet(installer::CTV2Sheet& sheet) override {
        if (!sheet.Create()) {
            failure_ = "the wizard cannot be shown";
            return;
        }
        tolvanedriver::WizardDriver driver(sheet);
        driver.Settle();
        tolvanedriver::InstallNetworkPrinter(driver, host_, printer_, failure_);
        sheet.DestroyWindow();
    }

private:
    std::u16string host_;
    std::u16string printer_;
    std::string failure_;
};

int Failed(const std::string& what) {
    std::fprintf(stderr, "tolvane-install: %s\n", what.c_str());
    return 1;
}

HANDLE OpenNamedPrinter(const std::u16string& name) {
    std::u16string printerName = name;
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    return OpenPrinterW(printerName.data(), &printer, &access) ? printer : nullptr;
}

void RemovePrinter(const std::u16string& name) {
    if (HANDLE printer = OpenNamedPrinter(name)) {
        DeletePrinter(printer);
        ClosePrinter(printer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    if (argc < 4) return kUsage.Misused("the package folder, the host and the printer's name are all needed");
    if (argc > 4) return kUsage.Misused(std::string("unknown argument ") + argv[4]);
    if (!winapi::PrepareMachineRoot()) return Failed("the machine root cannot be made");
    std::string error;
    if (!simulatedsystem::PutSystemFiles(error)) return Failed(error);
    std::error_code failed;
    std::filesystem::current_path(argv[1], failed);
    if (failed) return Failed(std::string("the package folder ") + argv[1] + " cannot be entered");
    const std::u16string printer = settings::Utf8ToWideText(argv[3]);
    RemovePrinter(printer);

    DrivenInstaller installer(settings::Utf8ToWideText(argv[2]), printer);
    winapi::SetCommandLineW(u"Tolvane");
    char program[] = "Tolvane";
    char* arguments[] = {program, nullptr};
    mfc::AfxWinMain(1, arguments);
    if (!installer.Failure().empty()) return Failed(installer.Failure());
    HANDLE installed = OpenNamedPrinter(printer);
    if (installed == nullptr) return Failed("Finish added no printer");
    ClosePrinter(installed);
    std::printf("Installed the printer \"%s\" on the host %s through the installer's pages\n", argv[3], argv[2]);
    return 0;
}
