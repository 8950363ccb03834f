// preferences-walk: opens the printing preferences of a printer of the
// machine root through the simulated PostScript driver, walks the user's
// road through their pages (users_road.h), presses Apply and OK, and
// prints each step it took. It needs a display.
//
//   preferences-walk PRINTER [--screenshot FILE]
#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "hosts/preferences-driver/preferences_driver.h"
#include "hosts/preferences-driver/users_road.h"
#include "hosts/program/machine_root_presence.h"
#include "hosts/program/program_usage.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "settings/util/wide_text.h"
#include "winapi/loader.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "preferences-walk",
    "usage: preferences-walk PRINTER [--screenshot FILE]\n"
    "       preferences-walk --help\n"
    "Opens the printing preferences of PRINTER of the machine root (WINAPI_ROOT), walks the user's\n"
    "road through their pages, printing each step, and presses Apply and OK; it needs a display.\n"
    "--screenshot saves the window at the road's end.\n"};

// What does not fit in the arguments; empty when they all do.
std::string Problem(int argc, char** argv) {
    if (argc < 2) return "the printer's name is missing";
    if (argv[1][0] == '-') return std::string("the printer's name comes before the options, not ") + argv[1];
    if (argc == 2) return {};
    if (std::string_view(argv[2]) != "--screenshot") return std::string("unknown argument ") + argv[2];
    if (argc == 3) return "--screenshot needs a file";
    return argc == 4 ? std::string() : std::string("unknown argument ") + argv[4];
}

int Failed(const std::string& what) {
    std::fprintf(stderr, "preferences-walk: %s\n", what.c_str());
    return 1;
}

std::string ListOf(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + ("\"" + item + "\"");
    return list;
}

bool Take(prefsdriver::PreferencesDriver& driver, const prefsdriver::RoadStep& step, std::string& error) {
    if (!driver.ShowPage(step.pageButton)) {
        error = std::string("the page strip has no button ") + step.pageButton;
        return false;
    }
    if (step.action == prefsdriver::StepAction::Tick) {
        if (driver.Check(step.control, true)) return true;
        error = std::string("the check box ") + step.control + " cannot be ticked";
        return false;
    }
    if (driver.Pick(step.control, step.item)) return true;
    error = std::string("the list ") + step.control + " does not let \"" + step.item + "\" be picked; it offers " +
            ListOf(driver.Items(step.control));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    if (const std::string problem = Problem(argc, argv); !problem.empty()) return kUsage.Misused(problem);
    if (!hostprogram::MachineRootIsThere(kUsage.Program())) return 1;
    if (!gtk_init_check(&argc, &argv)) return Failed("no display: the printing preferences need one");
    const std::u16string printer = settings::Utf8ToWideText(argv[1]);
    const HMODULE sheetTexts = LoadLibraryW(settings::Utf8ToWideText(SHEET_TEXTS_MODULE).c_str());
    psdriverui::PrintingPreferences preferences(printer, sheetTexts);
    if (FAILED(preferences.Open()))
        return Failed(std::string("the printing preferences of ") + argv[1] + " do not open");
    psdriverui::CommonPropertySheet& sheet = preferences.Sheet();
    sheet.Show();
    prefsdriver::PreferencesDriver driver;
    driver.Settle();
    for (const prefsdriver::RoadStep& step : prefsdriver::kUsersRoad) {
        std::string error;
        if (!Take(driver, step, error)) return Failed(error);
        if (step.action == prefsdriver::StepAction::Tick) {
            std::printf("%s: %s ticked\n", step.pageName, step.control);
        } else {
            std::printf("%s: %s shows \"%s\"\n", step.pageName, step.control, driver.Shown(step.control).c_str());
        }
    }
    if (argc == 4 && !sheet.SaveScreenshot(argv[3])) return Failed(std::string("no screenshot in ") + argv[3]);
    if (!sheet.Apply()) return Failed("Apply was refused");
    if (!sheet.Ok()) return Failed("OK was refused");
    std::printf("Apply and OK pressed: the preferences were stored %d time(s)\n", preferences.DevmodeWrites());
    return preferences.DevmodeWrites() > 0 ? 0 : Failed("nothing was stored");
}
