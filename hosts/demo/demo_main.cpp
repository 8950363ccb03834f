// The demo job: makes a machine root, installs the built driver package and
// a printer of this system into it through the installer's pages, changes
// finishing and job options through the printing preferences' pages as a
// user would and prints a sample document with the user's defaults through
// the simulated PostScript driver and the rendering plug-in into the
// printer's spool folder, checks the job with Ghostscript and shows the
// line of the job that carries each changed option; then prints the
// document with settings changed through the option setter layer, checks
// the job and says where it is and what it carries, and prints it again
// with tab sheets, each made by a job of its own and spliced in, and checks
// that job too.
//
//   driver-demo [--root FOLDER] [--pages N] [--artifacts FOLDER]
//   driver-demo --fields     the fields of the settings record
//
// --artifacts also writes each job's settings record (record.bin), the
// application's DEVMODE after the driver prepared it (devmode.bin) and the
// spool file (job.spl) into FOLDER, those of the job with tab sheets into
// FOLDER/tabs, so that two builds can be compared.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/printer/stored_installable_options.h"
#include "hosts/demo/carried_options.h"
#include "hosts/demo/command_job.h"
#include "hosts/demo/demo_printer.h"
#include "hosts/demo/demo_settings.h"
#include "hosts/demo/field_listing.h"
#include "hosts/demo/installer_run.h"
#include "hosts/demo/job_report.h"
#include "hosts/demo/preferences_run.h"
#include "hosts/demo/settings_devmode.h"
#include "hosts/program/number_argument.h"
#include "hosts/program/program_usage.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver/devmode/application_devmode.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/platform/printer_handle.h"
#include "settings/util/wide_text.h"
#include "winapi/machine_root.h"

namespace {

// The printer's host; no device answers there, so nothing waits on one.
constexpr char kDemoPrinterHost[] = "192.0.2.7";
constexpr char16_t kUsersDocumentName[] = u"Quarterly report with the user's preferences (demo)";
constexpr char16_t kDocumentName[] = u"Quarterly report (demo)";
constexpr char16_t kTabDocumentName[] = u"Quarterly report with tab sheets (demo)";

constexpr hostprogram::ProgramUsage kUsage{
    "driver-demo",
    "usage: driver-demo [--root FOLDER] [--pages N] [--artifacts FOLDER]\n"
    "       driver-demo --fields\n"
    "       driver-demo --help\n"
    "Installs the driver package and a printer into the machine root FOLDER (WINAPI_ROOT), making\n"
    "it when it is missing, through the installer's pages; walks the printing preferences and prints\n"
    "the demo document of N pages (6) three ways, checking each job; it needs a display. --artifacts\n"
    "keeps each job's settings record, DEVMODE and spool file in FOLDER. --fields lists the fields\n"
    "of the settings record.\n"};

int Failed(const std::string& what) {
    std::fprintf(stderr, "driver-demo: %s\n", what.c_str());
    return 1;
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

// Prints the document through the simulated driver and the plug-in, keeps
// the job's files in the artifacts folder when one is given and reports its
// spool job; false with the reason when it could not be spooled.
bool PrintJob(const demo::InstalledPrinter& printer, const settings::CoreData& record, const char16_t* name, int pages,
              const std::optional<std::filesystem::path>& artifacts,
              const std::function<bool(const psdriver::SpoolJob&, const std::string&)>& report, std::string& error) {
    psdriver::SessionOptions options;
    options.printerName = printer.printerName;
    options.pluginPath = printer.pluginPath.u16string();
    psdriver::PsDriverSession session(options);
    std::optional<psdriver::DevmodeBuffer> application = demo::SettingsDevmode(printer.printerName, record);
    if (!application) {
        error = "the printer's driver gives no DEVMODE for the settings";
        return false;
    }
    if (FAILED(session.Load()) || FAILED(session.PrepareDevmode(&*application)) || FAILED(session.Enable())) {
        error = "the simulated PostScript driver could not load and enable the plug-in";
        return false;
    }
    if (!session.PrintDocument(name, pages)) {
        error = "the job could not be spooled";
        return false;
    }
    session.Disable();
    const std::string spoolFile = settings::WideToUtf8Text(session.Spool().Path());
    if (artifacts && !WriteArtifacts(*artifacts, record, *application, spoolFile)) {
        error = "the job's files cannot be written into " + artifacts->string();
        return false;
    }
    if (!report(session.Spool(), spoolFile)) error = "the job is not right";
    return error.empty();
}

// Prints the document with tab sheets as a user does with the plain
// command: the DEVMODE of the settings in a file, given to ps-driver, which
// prints through the rendering plug-in of the printer's driver; then checks
// the job it names. The DEVMODE file is kept with the job's files in the
// artifacts folder when one is given, else in the machine root's
// temporary folder.
bool PrintTabJobWithCommand(const demo::InstalledPrinter& printer, int pages,
                            const std::optional<std::filesystem::path>& artifacts, std::string& error) {
    const settings::CoreData record = demo::DemoTabSettings();
    std::optional<psdriver::DevmodeBuffer> devmode = demo::SettingsDevmode(printer.printerName, record);
    if (!devmode) {
        error = "the printer's driver gives no DEVMODE for the tab sheets' settings";
        return false;
    }
    const std::filesystem::path folder =
        artifacts ? *artifacts : std::filesystem::path(winapi::MachineRootPath()) / "tab-job";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path devmodeFile = folder / "devmode.bin";
    if (made || !WriteArtifact(devmodeFile, devmode->Bytes())) {
        error = "the DEVMODE file cannot be written into " + folder.string();
        return false;
    }
    const std::optional<demo::CommandJob> job =
        demo::PrintWithCommand(PS_DRIVER_PATH, settings::WideToUtf8Text(printer.printerName), devmodeFile,
                               settings::WideToUtf8Text(kTabDocumentName), pages, error);
    if (!job) return false;
    std::printf("The job with tab sheets, printed with the plain command:\n  %s\n", job->command.c_str());
    for (std::size_t at = 0; at < job->output.size();) {
        const std::size_t end = std::min(job->output.find('\n', at), job->output.size());
        std::printf("  > %s\n", job->output.substr(at, end - at).c_str());
        at = end + 1;
    }
    std::error_code copied;
    if (artifacts && (!WriteArtifact(folder / "record.bin", {record.Bytes(), settings::kCoreDataSize}) ||
                      !std::filesystem::copy_file(job->spoolFile, folder / "job.spl",
                                                  std::filesystem::copy_options::overwrite_existing, copied))) {
        error = "the tab job's files cannot be written into " + folder.string();
        return false;
    }
    if (!demo::ReportTabJob(job->text, job->spoolFile.string(), pages, demo::DemoExtraTabSheets(pages), stdout)) {
        error = "the job with tab sheets is not right";
        return false;
    }
    return true;
}

// The settings record of a job's DEVMODE, as the plug-in keeps it.
std::optional<settings::CoreData> JobRecord(psdriver::DevmodeBuffer& devmode) {
    settings::CoreData record;
    const std::span<const std::uint8_t> part = devmode.PluginPart();
    if (!driver_shared::ReadPartRecord({part.data(), part.size()}, record)) return std::nullopt;
    return record;
}

// Walks the user's road through the printing preferences, then prints the
// document as an application that uses the user's defaults, checks the job
// and shows, for each option the user changed, the job's line that
// carries it.
bool PrintUsersJob(const demo::InstalledPrinter& printer, int pages, std::string& error) {
    std::printf("The user's road through the printing preferences (%s):\n", PREFERENCES_WALK_PATH);
    const std::optional<std::string> walked =
        demo::WalkThePreferences(PREFERENCES_WALK_PATH, printer.printerName, error);
    if (!walked) return false;
    std::printf("%s", walked->c_str());
    std::optional<psdriver::DevmodeBuffer> defaults = psdriver::UserDefaultDevmode(printer.printerName);
    if (!defaults) {
        error = "the spooler gives no default DEVMODE of the user";
        return false;
    }
    psdriver::SessionOptions options;
    options.printerName = printer.printerName;
    options.pluginPath = printer.pluginPath.u16string();
    psdriver::PsDriverSession session(options);
    if (FAILED(session.Load()) || FAILED(session.PrepareDevmode(&*defaults)) || FAILED(session.Enable()) ||
        !session.PrintDocument(kUsersDocumentName, pages)) {
        error = "the job with the user's defaults could not be printed";
        return false;
    }
    session.Disable();
    const std::optional<settings::CoreData> record = JobRecord(session.JobDevmode());
    std::string parseError;
    const std::optional<psdriver::JobEnvelope> envelope =
        psdriver::ParseJobEnvelope(session.Spool().Text(), parseError);
    if (!record || !envelope) {
        error = "the job with the user's defaults carries no settings: " + parseError;
        return false;
    }
    const bool runs = demo::ReportJob(session.Spool(), settings::WideToUtf8Text(session.Spool().Path()), pages, stdout);
    settings::PrinterHandle printerHandle;
    printerHandle.Open(printer.printerName.c_str(), settings::kPrinterUseAccess);
    const settings::InstallableOptions installed =
        driver_shared::ReadStoredInstallableOptions(printerHandle).value_or(settings::InstallableOptions{});
    const bool carried = demo::ReportCarriedOptions(demo::CarriedOptions(*record, installed, *envelope), stdout);
    if (!runs) error = "the job with the user's defaults is not right";
    if (!carried) error = "the job with the user's defaults misses a changed option";
    return runs && carried;
}

int PrintDemoJob(int pages, const char* artifacts) {
    if (!winapi::PrepareMachineRoot())
        return Failed("the machine root " + winapi::MachineRootPath() + " cannot be made");
    std::printf("Machine root: %s\n", winapi::MachineRootPath().c_str());
    std::string error;
    const std::optional<demo::InstalledPrinter> printer =
        demo::InstallThroughInstaller({TOLVANE_INSTALL_PATH, DRIVER_PACKAGE_FOLDER, kDemoPrinterHost}, error);
    if (!printer || !demo::InstallRundll32(RUNDLL32_PATH, error)) return Failed(error);
    std::printf("Printer \"%s\" of the driver \"%s\", rendering plug-in %s\n",
                settings::WideToUtf8Text(printer->printerName).c_str(),
                settings::WideToUtf8Text(psdriverui::kDriverName).c_str(), printer->pluginPath.c_str());

    if (!PrintUsersJob(*printer, pages, error)) return Failed(error);

    const settings::CoreData record = demo::DemoSettings();
    std::printf("Settings changed from the defaults through the option setter layer:\n");
    for (const std::string& line : demo::ChangedFromDefaults(record)) std::printf("  %s\n", line.c_str());
    const auto reportJob = [pages](const psdriver::SpoolJob& job, const std::string& path) {
        return demo::ReportJob(job, path, pages, stdout);
    };
    std::optional<std::filesystem::path> jobArtifacts;
    std::optional<std::filesystem::path> tabJobArtifacts;
    if (artifacts != nullptr) {
        jobArtifacts = artifacts;
        tabJobArtifacts = *jobArtifacts / "tabs";
    }
    if (!PrintJob(*printer, record, kDocumentName, pages, jobArtifacts, reportJob, error)) return Failed(error);
    const int tabPages = std::max(pages, 3);
    if (!PrintTabJobWithCommand(*printer, tabPages, tabJobArtifacts, error)) return Failed(error);
    std::printf(
        "The demo passed: the user's job, the job with the changed settings and the job with tab sheets "
        "carry their settings and run in Ghostscript.\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    if (argc == 2 && std::string_view(argv[1]) == "--fields") {
        demo::PrintFields();
        return 0;
    }
    int pages = 6;
    const char* artifacts = nullptr;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option != "--root" && option != "--pages" && option != "--artifacts") {
            return kUsage.Misused(option == "--fields" ? "--fields stands alone" : "unknown argument " + option);
        }
        if (i + 1 >= argc) return kUsage.Misused(option + " needs a value");
        const char* value = argv[i + 1];
        if (option == "--root") {
            ::setenv("WINAPI_ROOT", value, 1);
        } else if (option == "--artifacts") {
            artifacts = value;
        } else if (const std::optional<long> number =
                       hostprogram::NumberArgument(value, 1, std::numeric_limits<int>::max())) {
            pages = static_cast<int>(*number);
        } else {
            return kUsage.Misused("--pages takes a whole number of pages from 1, not \"" + std::string(value) + "\"");
        }
    }
    return PrintDemoJob(pages, artifacts);
}
