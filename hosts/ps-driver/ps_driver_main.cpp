// ps-driver: prints one document on a printer of the machine root through
// the rendering plug-in, as the PostScript driver's renderer would, and
// tells where the job's spool file is.
//
//   ps-driver PRINTER [--plugin PATH] [--document NAME] [--pages N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/util/wide_text.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: ps-driver PRINTER [--plugin PATH] [--document NAME] [--pages N]\n");
    return 2;
}

int Failed(const char* step, HRESULT result) {
    std::fprintf(stderr, "ps-driver: %s failed (0x%08X)\n", step, static_cast<unsigned>(result));
    return 1;
}

int SpoolingFailed(DWORD error) {
    std::fprintf(stderr, "ps-driver: spooling the job failed (error %u)\n", static_cast<unsigned>(error));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    psdriver::SessionOptions options;
    options.printerName = settings::Utf8ToWideText(argv[1]);
    options.pluginPath = settings::Utf8ToWideText(RENDER_PLUGIN_PATH);
    std::u16string document = u"Document";
    int pages = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--plugin") options.pluginPath = settings::Utf8ToWideText(argv[i + 1]);
        else if (option == "--document") document = settings::Utf8ToWideText(argv[i + 1]);
        else if (option == "--pages") pages = std::atoi(argv[i + 1]);
        else return Usage();
    }
    if ((argc - 2) % 2 != 0 || pages < 1) return Usage();

    psdriver::PsDriverSession session(options);
    if (const HRESULT result = session.Load(); FAILED(result)) return Failed("loading the plug-in", result);
    if (const HRESULT result = session.PrepareDevmode(); FAILED(result)) return Failed("DevMode", result);
    if (const HRESULT result = session.Enable(); FAILED(result)) return Failed("enabling the device", result);
    if (!session.PrintDocument(document, pages)) return SpoolingFailed(session.Spool().Error());
    session.Disable();
    std::printf("job %u: %zu pieces, %s\n", static_cast<unsigned>(session.Spool().JobId()),
                session.Spool().PieceCount(), settings::WideToUtf8Text(session.Spool().Path()).c_str());
    return 0;
}
