// Shows the printing preferences of a printer of the machine root through
// the simulated PostScript driver and the user-interface plug-in, in a GTK
// window.
//
//   ps-driver-ui [--root FOLDER] [--install] [--printer NAME] [--units all|none]
//                [--page NAME | --list-pages] [--screenshot FILE]
//                [--apply] [--ok | --cancel]
//
// --install puts the built driver package into the root and adds the
// printer when it is missing. --units stores the printer's installed units
// first: every unit, or none. --page opens the settings on the page of
// that name (the label on its button or its page key, "Finishing" or
// "FINISHING"); --list-pages prints the pages' keys and labels and ends.
// --screenshot saves the window once it shows; --apply, --ok and --cancel
// press those buttons and end the program. Without --install the machine
// root must be there.
#include <gtk/gtk.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "hosts/program/machine_root_presence.h"
#include "hosts/program/program_usage.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver-ui/printer_units.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "settings/platform/sibling_files.h"
#include "settings/util/wide_text.h"
#include "ui/interface/library_interface.h"
#include "winapi/files.h"
#include "winapi/loader.h"
#include "winapi/machine_root.h"

namespace {

// The help text below repeats this name as a literal, so the two have to change together.
constexpr char kDefaultPrinter[] = "731RX-4";

constexpr hostprogram::ProgramUsage kUsage{
    "ps-driver-ui",
    "usage: ps-driver-ui [--root FOLDER] [--install] [--printer NAME] [--units all|none]\n"
    "                    [--page NAME | --list-pages] [--screenshot FILE] [--apply] [--ok | --cancel]\n"
    "       ps-driver-ui --help\n"
    "Shows the printing preferences of the printer NAME (731RX-4) of the machine root FOLDER\n"
    "(WINAPI_ROOT) in a window; it needs a display. --install puts the built driver package into\n"
    "the root, making it when it is missing, and adds the printer; --units stores the printer's\n"
    "installed units first; --page opens the page of that label or key, --list-pages lists them;\n"
    "--screenshot saves the window, --apply, --ok and --cancel press those buttons and end.\n"};

struct Arguments {
    std::string printer = kDefaultPrinter;
    std::string screenshot;
    std::string page;
    // Empty means that the option was not given and the stored units stay untouched, which is not
    // the same as kNone.
    std::optional<psdriverui::UnitSet> units;
    bool listPages = false;
    bool install = false;
    bool apply = false;
    bool ok = false;
    bool cancel = false;
};

// What does not fit in the arguments; empty when they all do.
std::string Parse(int argc, char** argv, Arguments& arguments) {
    // Each pass handles one option, and an option with a value moves i on by one more. A value is
    // taken as it stands: "--page --ok" asks for a page named "--ok" and presses nothing. When an
    // option is repeated, the last value counts.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool takesValue = argument == "--root" || argument == "--printer" || argument == "--screenshot" ||
                                argument == "--page" || argument == "--units";
        // This check makes the argv[++i] reads below valid. With "--page" as the last of three
        // entries, i is 2 and i + 1 equals argc, so the answer is "--page needs a value".
        if (takesValue && i + 1 >= argc) return argument + " needs a value";
        // The root is passed on through the environment, so it must be set before anything looks
        // for the machine root; main parses the arguments ahead of such calls.
        if (argument == "--root") ::setenv("WINAPI_ROOT", argv[++i], 1);
        else if (argument == "--printer") arguments.printer = argv[++i];
        else if (argument == "--screenshot") arguments.screenshot = argv[++i];
        else if (argument == "--page") arguments.page = argv[++i];
        else if (argument == "--units") {
            const std::string units = argv[++i];
            if (units == "all") arguments.units = psdriverui::UnitSet::kAll;
            else if (units == "none") arguments.units = psdriverui::UnitSet::kNone;
            else return "--units takes all or none, not \"" + units + "\"";
        } else if (argument == "--list-pages") arguments.listPages = true;
        else if (argument == "--install") arguments.install = true;
        else if (argument == "--apply") arguments.apply = true;
        else if (argument == "--ok") arguments.ok = true;
        else if (argument == "--cancel") arguments.cancel = true;
        else return "unknown argument " + argument;
    }
    // Conflicts are looked for after the loop, so the order of the options does not matter.
    if (arguments.ok && arguments.cancel) return "--ok and --cancel exclude each other";
    if (arguments.listPages && !arguments.page.empty()) return "--list-pages and --page exclude each other";
    return {};
}

// The settings library the printer's user-interface plug-in embedded: the
// plug-in's sibling, loaded once more for its exports.
class SettingsLibrary {
public:
    // When the plug-in handle is null, the sibling has no path or loading fails, module_ stays
    // null. Export then finds nothing, so ShowPage answers false and PageNames gives no value.
    explicit SettingsLibrary(HMODULE plugin) {
        std::u16string path(MAX_PATH, u'\0');
        if (plugin != nullptr && settings::SiblingFilePath(plugin, settings::kSiblingUserInterfaceLibrary, path.data(),
                                                           static_cast<std::uint32_t>(path.size()))) {
            module_ = LoadLibraryW(path.c_str());
        }
    }
    ~SettingsLibrary() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    // Each object owns one load of the library; a copy would free it twice.
    SettingsLibrary(const SettingsLibrary&) = delete;
    SettingsLibrary& operator=(const SettingsLibrary&) = delete;

    // False covers both a library without the export and a name that it does not know.
    bool ShowPage(const std::string& name) const {
        const auto show = Export<kestrum::ShowPageNamedFunction>(kestrum::kShowPageNamedName);
        return show != nullptr && show(settings::Utf8ToWideText(name).c_str()) != 0;
    }
    std::optional<std::string> PageNames() const {
        const auto list = Export<kestrum::ListPageNamesFunction>(kestrum::kListPageNamesName);
        if (list == nullptr) return std::nullopt;
        // The first call, without a buffer, only asks for the length, which leaves out the
        // terminator. For 9 characters the buffer gets 10, and the text is cut back to 9
        // afterwards. A negative length is a failure, while 0 is a valid empty list.
        const std::ptrdiff_t length = list(nullptr, 0);
        if (length < 0) return std::nullopt;
        std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
        // A second answer that differs from the first means the text does not fit the measured
        // length, so it is dropped.
        if (list(text.data(), text.size()) != length) return std::nullopt;
        text.resize(static_cast<std::size_t>(length));
        return settings::WideToUtf8Text(text);
    }

private:
    template <class Function>
    Function Export(const char* name) const {
        return module_ != nullptr ? reinterpret_cast<Function>(GetProcAddress(module_, name)) : nullptr;
    }

    HMODULE module_ = nullptr;
};

// Runs the GTK loop by hand for a limited time, because without it the window would neither be
// laid out nor drawn. The inner loop empties the queue, and the short sleep keeps the wait from
// using a full processor. The steady clock makes the duration independent of changes to the system
// time.
void Pump(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    Arguments arguments;
    if (const std::string problem = Parse(argc, argv, arguments); !problem.empty()) return kUsage.Misused(problem);
    // With --install the root may still be missing here, since it is prepared further down.
    if (!arguments.install && !hostprogram::MachineRootIsThere(kUsage.Program())) return 1;
    // gtk_init_check reports a missing display where gtk_init would end the program, so the
    // message below can be printed.
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "ps-driver-ui: no display: the printing preferences need one\n");
        return 1;
    }
    if (arguments.install) winapi::PrepareMachineRoot();
    const std::u16string printer = settings::Utf8ToWideText(arguments.printer);
    // The package goes in before the printer is added, since the printer refers to the installed
    // driver; if the first step fails, the second is not tried.
    if (arguments.install &&
        (!psdriverui::InstallDriverPackage({DRIVER_PACKAGE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE}) ||
         !psdriverui::AddDriverPrinter(printer))) {
        std::fprintf(stderr, "the driver could not be installed into %s\n", winapi::MachineRootPath().c_str());
        return 1;
    }
    // The units are stored before the preferences open, so that the sheet starts with them.
    if (arguments.units && !psdriverui::StorePrinterUnits(printer, *arguments.units)) {
        std::fprintf(stderr, "the units of \"%s\" could not be stored\n", arguments.printer.c_str());
        return 1;
    }
    const HMODULE sheetTexts = LoadLibraryW(settings::Utf8ToWideText(SHEET_TEXTS_MODULE).c_str());
    // On the returns below that leave the sheet open, the destructor of this object cancels it.
    psdriverui::PrintingPreferences preferences(printer, sheetTexts);
    if (FAILED(preferences.Open())) {
        std::fprintf(stderr, "the printing preferences of \"%s\" could not be opened\n", arguments.printer.c_str());
        return 1;
    }
    psdriverui::CommonPropertySheet& sheet = preferences.Sheet();
    sheet.Show();
    // Declared after the preferences and therefore destroyed before them, so this extra load is
    // given back while the plug-in is still there.
    const SettingsLibrary library(preferences.Plugin().Module());
    // Listing ends the program here, so --screenshot, --apply, --ok and --cancel have no effect
    // next to it.
    if (arguments.listPages) {
        const std::optional<std::string> names = library.PageNames();
        if (names) std::fputs(names->c_str(), stdout);
        sheet.Cancel();
        return names ? 0 : 1;
    }
    if (!arguments.page.empty() && !library.ShowPage(arguments.page)) {
        std::fprintf(stderr, "no page \"%s\" (--list-pages lists them)\n", arguments.page.c_str());
        sheet.Cancel();
        return 1;
    }
    // Any of these options makes the run end by itself; with none of them the window stays until
    // the user closes it.
    const bool scripted = !arguments.screenshot.empty() || arguments.apply || arguments.ok || arguments.cancel;
    if (!scripted) {
        // Closing the window has to end gtk_main, or the program would go on without one.
        g_signal_connect(sheet.Window(), "destroy", G_CALLBACK(gtk_main_quit), nullptr);
        gtk_main();
        return 0;
    }
    // The window gets half a second to appear and draw before it is captured or its buttons are
    // pressed.
    Pump(std::chrono::milliseconds(500));
    if (!arguments.screenshot.empty() && !sheet.SaveScreenshot(arguments.screenshot)) return 1;
    // Apply comes before OK, so giving both presses both, in that order.
    if (arguments.apply && !sheet.Apply()) return 1;
    if (arguments.ok && !sheet.Ok()) return 1;
    if (arguments.cancel) sheet.Cancel();
    // After a screenshot or Apply alone the sheet is still open; cancelling it now does not undo
    // what Apply has saved.
    if (sheet.IsOpen()) sheet.Cancel();
    return 0;
}
