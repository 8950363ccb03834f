// The installer program: its one application object, made before the
// program's entry runs it. --help shows the usage without starting the
// toolkit, so it needs no display.
#include <cstdio>
#include <string_view>

#include "installer/app/tv2_app.h"
#include "installer/mfc/win_app.h"

namespace {

constexpr char kUsage[] =
    "usage: Tolvane [INF-FILE]\n"
    "       Tolvane --help\n"
    "Runs the installer's wizard, which installs a printer driver, a port and a printer into the\n"
    "machine root (WINAPI_ROOT); it needs a display. The models come from INF-FILE, else from\n"
    "setup.inf, oemsetup.inf or another INF of the current folder, or the one used last.\n";

installer::CTV2AppRetail g_theApp;

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return mfc::AfxWinMain(argc, argv);
}
