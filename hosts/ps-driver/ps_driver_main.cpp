// ps-driver: prints one document on a printer of the machine root through
// the rendering plug-in, as the PostScript driver's renderer would for an
// application, and tells where the job's spool file is. The application
// prints with the user's default DEVMODE of the printer, or with the one
// kept in a file; the printer's driver validates and converts either.
//
//   ps-driver PRINTER [--devmode FILE] [--plugin PATH] [--document NAME] [--pages N]
//   ps-driver --help
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "hosts/program/error_text.h"
#include "hosts/program/machine_root_presence.h"
#include "hosts/program/number_argument.h"
#include "hosts/program/program_usage.h"
#include "hosts/ps-driver/devmode/application_devmode.h"
#include "hosts/ps-driver/driver_record.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/util/wide_text.h"
#include "winapi/format_message.h"
#include "winapi/kernel.h"
#include "winapi/machine_root.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "ps-driver",
    "usage: ps-driver PRINTER [--devmode FILE] [--plugin PATH] [--document NAME] [--pages N]\n"
    "       ps-driver --help\n"
    "Prints a document of N pages (1) on the printer of the machine root (WINAPI_ROOT) through the\n"
    "rendering plug-in of the printer's driver (or the one at PATH), with the user's default DEVMODE\n"
    "of the printer or the DEVMODE in FILE.\n"};

// Returns the exit status, so that a caller can report and leave in one statement.
int Failed(const std::string& what) {
    std::fprintf(stderr, "ps-driver: %s\n", what.c_str());
    return 1;
}

// The code is shown in hexadecimal, followed by the system's text if there is one: E_FAIL appears
// as 0x80004005.
int Failed(const std::string& step, HRESULT result) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    const std::string text = winapi::SystemErrorText(static_cast<DWORD>(result));
    return Failed(step + " failed (" + code + (text.empty() ? "" : ": " + text) + ")");
}

int SpoolingFailed(DWORD error) { return Failed("spooling the job failed: " + hostprogram::ErrorText(error)); }

// The initial values are what the program uses for options that are not given; Parse overwrites
// only those it meets.
struct Arguments {
    std::u16string printer;
    // Nothing: the rendering plug-in of the printer's driver.
    std::optional<std::u16string> plugin;
    std::u16string document = u"Document";
    std::optional<std::string> devmodeFile;
    int pages = 1;
};

// What does not fit in the arguments; empty when they all do.
std::string Parse(int argc, char** argv, Arguments& arguments) {
    if (argc < 2) return "the printer's name is missing";
    // Catches a forgotten name: otherwise the first option would be taken for the printer and the
    // rest would be paired wrongly.
    if (argv[1][0] == '-') return std::string("the printer's name comes before the options, not ") + argv[1];
    arguments.printer = settings::Utf8ToWideText(argv[1]);
    // Options come in pairs of name and value, hence the step of two. A repeated option takes its
    // last value.
    for (int i = 2; i < argc; i += 2) {
        const std::string option = argv[i];
        // The name is checked before the value, so an unknown option at the end is reported as
        // unknown, not as lacking a value.
        if (option != "--plugin" && option != "--document" && option != "--pages" && option != "--devmode") {
            return "unknown option " + option;
        }
        if (i + 1 >= argc) return option + " needs a value";
        const char* value = argv[i + 1];
        if (option == "--plugin") arguments.plugin = settings::Utf8ToWideText(value);
        else if (option == "--document") arguments.document = settings::Utf8ToWideText(value);
        else if (option == "--devmode") arguments.devmodeFile = value;
        else if (const auto pages = hostprogram::NumberArgument(value, 1, std::numeric_limits<int>::max())) {
            // The upper limit given to NumberArgument is the largest int, so this cast loses
            // nothing.
            arguments.pages = static_cast<int>(*pages);
        } else {
            return "--pages takes a whole number of pages from 1, not \"" + std::string(value) + "\"";
        }
    }
    return {};
}

// Whether the printer opens; when it does not, says which printer and
// what is wrong: no such printer in the root, a damaged store, no access.
bool PrinterOpens(const std::u16string& name) {
    // OpenPrinterW takes a pointer to non-const text, so it gets a copy of its own.
    std::u16string printerName = name;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
    HANDLE printer = nullptr;
    if (OpenPrinterW(printerName.data(), &printer, &defaults)) {
        // The handle serves only as a test; the later steps are given the printer's name.
        ClosePrinter(printer);
        return true;
    }
    // Read at once, before the calls below can change the thread's last error.
    const DWORD error = GetLastError();
    const std::string shown = "\"" + settings::WideToUtf8Text(name) + "\"";
    const std::string root = winapi::MachineRootPath();
    if (error == ERROR_INVALID_PRINTER_NAME) {
        Failed("the machine root " + root + " has no printer " + shown);
        return false;
    }
    // The damaged store is looked up only for ERROR_BADDB. If none is named, the general message
    // below is used.
    const std::string damaged = error == ERROR_BADDB ? winapi::DamagedMachineStore() : std::string();
    if (!damaged.empty()) {
        Failed("the printer " + shown + " cannot be opened: the store " + damaged + " is damaged (" +
               winapi::SystemErrorText(error) + ")");
    } else {
        Failed("the printer " + shown + " cannot be opened: " + hostprogram::ErrorText(error));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before Parse, which would reject --help as a printer name that starts with a dash.
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    Arguments arguments;
    if (const std::string problem = Parse(argc, argv, arguments); !problem.empty()) return kUsage.Misused(problem);
    // The root is checked first, and the printer is not tried when that check fails.
    if (!hostprogram::MachineRootIsThere(kUsage.Program()) || !PrinterOpens(arguments.printer)) return 1;

    std::optional<psdriver::DevmodeBuffer> devmode;
    if (arguments.devmodeFile) {
        std::string error;
        std::string foreignPart;
        // Two different outcomes: no DEVMODE ends the program with the error, while a filled
        // foreignPart only brings a warning on stderr and printing goes on.
        devmode = psdriver::DevmodeFromFile(arguments.printer, *arguments.devmodeFile, error, foreignPart);
        if (!devmode) return Failed(error);
        if (!foreignPart.empty()) {
            std::fprintf(stderr, "ps-driver: the DEVMODE in %s is printed with the plug-in's default settings: %s\n",
                         arguments.devmodeFile->c_str(), foreignPart.c_str());
        }
    } else {
        // May leave devmode empty; PrepareDevmode is then given a null pointer instead of ending
        // the program here.
        devmode = psdriver::UserDefaultDevmode(arguments.printer);
    }

    psdriver::SessionOptions options;
    options.printerName = arguments.printer;
    // A plug-in named on the command line wins, and the driver's own is then not looked up.
    options.pluginPath = arguments.plugin ? *arguments.plugin : psdriver::RenderPluginOfPrinter(arguments.printer);
    options.keepRecords = false;
    psdriver::PsDriverSession session(options);
    // The steps run in this order: load the plug-in, prepare the DEVMODE, enable the device,
    // print, disable. Each failure ends the program with status 1 before the next step starts.
    if (const HRESULT result = session.Load(); FAILED(result)) {
        return Failed("loading the rendering plug-in " + settings::WideToUtf8Text(options.pluginPath), result);
    }
    // Passes the address of the local devmode, which is declared before the session and so
    // outlives it.
    if (const HRESULT result = session.PrepareDevmode(devmode ? &*devmode : nullptr); FAILED(result)) {
        return Failed("DevMode", result);
    }
    if (const HRESULT result = session.Enable(); FAILED(result)) return Failed("enabling the device", result);
    // Printing reports only success or failure; the reason is the Win32 error kept by the spool
    // job.
    if (!session.PrintDocument(arguments.document, arguments.pages)) return SpoolingFailed(session.Spool().Error());
    session.Disable();
    // The result goes to stdout, while errors and warnings go to stderr, so a script can read this
    // line alone. It is written only after the whole document printed.
    std::printf("job %u: %zu pieces, %s\n", static_cast<unsigned>(session.Spool().JobId()),
                session.Spool().PieceCount(), settings::WideToUtf8Text(session.Spool().Path()).c_str());
    return 0;
}
