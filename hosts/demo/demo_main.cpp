// The demo job: makes a machine root with a printer of this system, prints
// a sample document with non-default settings through the simulated
// PostScript driver and the rendering plug-in into the printer's spool
// folder, checks the job with Ghostscript and says where it is and what it
// carries.
//
//   driver-demo [--root FOLDER] [--pages N] [--artifacts FOLDER]
//   driver-demo --fields     the fields of the settings record
//
// --artifacts also writes the job's settings record (record.bin), the
// application's DEVMODE after the driver prepared it (devmode.bin) and the
// spool file (job.spl) into FOLDER, so that two builds can be compared.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "driver-shared/private_devmode.h"
#include "hosts/demo/demo_printer.h"
#include "hosts/demo/demo_settings.h"
#include "hosts/demo/field_listing.h"
#include "hosts/demo/job_report.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver/devmode_buffer.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/util/wide_text.h"
#include "winapi/machine_root.h"

namespace {

constexpr char16_t kDocumentName[] = u"Quarterly report (demo)";

int Usage() {
    std::fprintf(stderr, "usage: driver-demo [--root FOLDER] [--pages N] [--artifacts FOLDER] | driver-demo --fields\n");
    return 2;
}

int Failed(const std::string& what) {
    std::fprintf(stderr, "driver-demo: %s\n", what.c_str());
    return 1;
}

// An application's DEVMODE whose private part holds the settings.
psdriver::DevmodeBuffer ApplicationDevmode(const settings::CoreData& record) {
    psdriver::DevmodeBuffer devmode(plugin::kPrivateDevmodeSize);
    plugin::InitPrivateDevmode(devmode.PluginPart().data());
    plugin::WritePartRecord(devmode.PluginPart().data(), record);
    return devmode;
}

bool WriteArtifact(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool WriteArtifacts(const std::filesystem::path& folder, const settings::CoreData& record,
                    psdriver::DevmodeBuffer& devmode, const std::filesystem::path& spoolFile) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && WriteArtifact(folder / "record.bin", {record.Bytes(), settings::kCoreDataSize}) &&
           WriteArtifact(folder / "devmode.bin", devmode.Bytes()) &&
           std::filesystem::copy_file(spoolFile, folder / "job.spl", std::filesystem::copy_options::overwrite_existing,
                                      error);
}

int PrintDemoJob(int pages, const char* artifacts) {
    if (!winapi::PrepareMachineRoot()) return Failed("the machine root " + winapi::MachineRootPath() + " cannot be made");
    std::printf("Machine root: %s\n", winapi::MachineRootPath().c_str());
    std::string error;
    const demo::BuiltPackage package{DRIVER_MODULE_FOLDER, RENDER_PLUGIN_PATH, DRIVER_PPD_FILE, CORE_UI_MODULE};
    const std::optional<demo::InstalledPrinter> printer = demo::InstallDemoPrinter(package, error);
    if (!printer) return Failed(error);
    std::printf("Printer \"%s\" of the driver \"%s\", rendering plug-in %s\n",
                settings::WideToUtf8Text(printer->printerName).c_str(), settings::WideToUtf8Text(psdriverui::kDriverName).c_str(),
                printer->pluginPath.c_str());

    const settings::CoreData record = demo::DemoSettings();
    std::printf("Settings changed from the defaults through the option setter layer:\n");
    for (const std::string& line : demo::ChangedFromDefaults(record)) std::printf("  %s\n", line.c_str());

    psdriver::SessionOptions options;
    options.printerName = printer->printerName;
    options.pluginPath = printer->pluginPath.u16string();
    psdriver::PsDriverSession session(options);
    psdriver::DevmodeBuffer application = ApplicationDevmode(record);
    if (FAILED(session.Load()) || FAILED(session.PrepareDevmode(&application)) || FAILED(session.Enable())) {
        return Failed("the simulated PostScript driver could not load and enable the plug-in");
    }
    if (!session.PrintDocument(kDocumentName, pages)) return Failed("the job could not be spooled");
    session.Disable();
    const std::string spoolFile = settings::WideToUtf8Text(session.Spool().Path());
    if (artifacts && !WriteArtifacts(artifacts, record, application, spoolFile)) {
        return Failed(std::string("the job's files cannot be written into ") + artifacts);
    }
    const bool good = demo::ReportJob(session.Spool(), spoolFile, pages, stdout);
    return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int pages = 6;
    const char* artifacts = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--fields" && argc == 2) {
            demo::PrintFields();
            return 0;
        }
        if (i + 1 >= argc) return Usage();
        if (option == "--root") {
            ::setenv("WINAPI_ROOT", argv[++i], 1);
        } else if (option == "--pages") {
            pages = std::atoi(argv[++i]);
            if (pages < 1) return Usage();
        } else if (option == "--artifacts") {
            artifacts = argv[++i];
        } else {
            return Usage();
        }
    }
    return PrintDemoJob(pages, artifacts);
}
