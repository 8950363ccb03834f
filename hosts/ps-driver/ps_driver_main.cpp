// ps-driver: prints one document on a printer of the machine root through
// the rendering plug-in, as the PostScript driver's renderer would for an
// application, and tells where the job's spool file is. The application
// prints with the user's default DEVMODE of the printer, or with the one
// kept in a file; the printer's driver validates and converts either.
//
//   ps-driver PRINTER [--devmode FILE] [--plugin PATH] [--document NAME] [--pages N]
//   ps-driver --help
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/ps-driver/application_devmode.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/util/wide_text.h"

namespace {

constexpr char kUsage[] =
    "usage: ps-driver PRINTER [--devmode FILE] [--plugin PATH] [--document NAME] [--pages N]\n"
    "       ps-driver --help\n"
    "Prints a document of N pages (1) on the printer of the machine root (WINAPI_ROOT) through the\n"
    "rendering plug-in, with the user's default DEVMODE of the printer or the DEVMODE in FILE.\n";

int Usage(std::FILE* out, int status) {
    std::fputs(kUsage, out);
    return status;
}

int Failed(const char* step, HRESULT result) {
    std::fprintf(stderr, "ps-driver: %s failed (0x%08X)\n", step, static_cast<unsigned>(result));
    return 1;
}

int SpoolingFailed(DWORD error) {
    std::fprintf(stderr, "ps-driver: spooling the job failed (error %u)\n", static_cast<unsigned>(error));
    return 1;
}

struct Arguments {
    std::u16string printer;
    std::u16string plugin = settings::Utf8ToWideText(RENDER_PLUGIN_PATH);
    std::u16string document = u"Document";
    std::optional<std::string> devmodeFile;
    int pages = 1;
};

bool Parse(int argc, char** argv, Arguments& arguments) {
    if (argc < 2 || argv[1][0] == '-') return false;
    arguments.printer = settings::Utf8ToWideText(argv[1]);
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string_view option = argv[i];
        if (option == "--plugin") arguments.plugin = settings::Utf8ToWideText(argv[i + 1]);
        else if (option == "--document") arguments.document = settings::Utf8ToWideText(argv[i + 1]);
        else if (option == "--pages") arguments.pages = std::atoi(argv[i + 1]);
        else if (option == "--devmode") arguments.devmodeFile = argv[i + 1];
        else return false;
    }
    return arguments.pages >= 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") return Usage(stdout, 0);
    Arguments arguments;
    if (!Parse(argc, argv, arguments)) return Usage(stderr, 2);

    std::optional<psdriver::DevmodeBuffer> devmode;
    if (arguments.devmodeFile) {
        std::string error;
        devmode = psdriver::DevmodeFromFile(arguments.printer, *arguments.devmodeFile, error);
        if (!devmode) {
            std::fprintf(stderr, "ps-driver: %s\n", error.c_str());
            return 1;
        }
    } else {
        devmode = psdriver::UserDefaultDevmode(arguments.printer);
    }

    psdriver::SessionOptions options;
    options.printerName = arguments.printer;
    options.pluginPath = arguments.plugin;
    psdriver::PsDriverSession session(options);
    if (const HRESULT result = session.Load(); FAILED(result)) return Failed("loading the plug-in", result);
    if (const HRESULT result = session.PrepareDevmode(devmode ? &*devmode : nullptr); FAILED(result)) {
        return Failed("DevMode", result);
    }
    if (const HRESULT result = session.Enable(); FAILED(result)) return Failed("enabling the device", result);
    if (!session.PrintDocument(arguments.document, arguments.pages)) return SpoolingFailed(session.Spool().Error());
    session.Disable();
    std::printf("job %u: %zu pieces, %s\n", static_cast<unsigned>(session.Spool().JobId()),
                session.Spool().PieceCount(), settings::WideToUtf8Text(session.Spool().Path()).c_str());
    return 0;
}
