// Shows the printing preferences of a printer of the machine root through
// the simulated PostScript driver and the user-interface plug-in, in a GTK
// window.
//
//   ps-driver-ui [--root FOLDER] [--install] [--printer NAME]
//                [--screenshot FILE] [--apply] [--ok | --cancel]
//
// --install puts the built driver package into the root and adds the
// printer when it is missing. --screenshot saves the window once it shows;
// --apply, --ok and --cancel press those buttons and end the program.
#include <gtk/gtk.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "settings/util/wide_text.h"
#include "winapi/loader.h"
#include "winapi/machine_root.h"

namespace {

constexpr char kDefaultPrinter[] = "731RX-4";

struct Arguments {
    std::string printer = kDefaultPrinter;
    std::string screenshot;
    bool install = false;
    bool apply = false;
    bool ok = false;
    bool cancel = false;
};

bool Parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--root" && hasValue) ::setenv("WINAPI_ROOT", argv[++i], 1);
        else if (argument == "--printer" && hasValue) arguments.printer = argv[++i];
        else if (argument == "--screenshot" && hasValue) arguments.screenshot = argv[++i];
        else if (argument == "--install") arguments.install = true;
        else if (argument == "--apply") arguments.apply = true;
        else if (argument == "--ok") arguments.ok = true;
        else if (argument == "--cancel") arguments.cancel = true;
        else return false;
    }
    return !(arguments.ok && arguments.cancel);
}

void Pump(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!Parse(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: %s [--root FOLDER] [--install] [--printer NAME] [--screenshot FILE] "
                             "[--apply] [--ok | --cancel]\n", argv[0]);
        return 2;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "no display: the printing preferences need one\n");
        return 1;
    }
    winapi::PrepareMachineRoot();
    const std::u16string printer = settings::Utf8ToWideText(arguments.printer);
    if (arguments.install &&
        (!psdriverui::InstallDriverPackage({DRIVER_MODULE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE}) ||
         !psdriverui::AddDriverPrinter(printer))) {
        std::fprintf(stderr, "the driver could not be installed into %s\n", winapi::MachineRootPath().c_str());
        return 1;
    }
    const HMODULE sheetTexts = LoadLibraryW(settings::Utf8ToWideText(SHEET_TEXTS_MODULE).c_str());
    psdriverui::PrintingPreferences preferences(printer, sheetTexts);
    if (FAILED(preferences.Open())) {
        std::fprintf(stderr, "the printing preferences of \"%s\" could not be opened\n", arguments.printer.c_str());
        return 1;
    }
    psdriverui::CommonPropertySheet& sheet = preferences.Sheet();
    sheet.Show();
    const bool scripted = !arguments.screenshot.empty() || arguments.apply || arguments.ok || arguments.cancel;
    if (!scripted) {
        g_signal_connect(sheet.Window(), "destroy", G_CALLBACK(gtk_main_quit), nullptr);
        gtk_main();
        return 0;
    }
    Pump(std::chrono::milliseconds(500));
    if (!arguments.screenshot.empty() && !sheet.SaveScreenshot(arguments.screenshot)) return 1;
    if (arguments.apply && !sheet.Apply()) return 1;
    if (arguments.ok && !sheet.Ok()) return 1;
    if (arguments.cancel) sheet.Cancel();
    if (sheet.IsOpen()) sheet.Cancel();
    return 0;
}
