// preferences-walk: opens the printing preferences of a printer of the
// machine root through the simulated PostScript driver, walks a road
// through their pages (the demo's road, users_road.h, or the steps the
// command line gives, road_arguments.h), presses Apply and OK, and prints
// each step it took. It needs a display.
//
//   preferences-walk PRINTER [STEP...] [--screenshot FILE]
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "hosts/preferences-driver/preferences_driver.h"
#include "hosts/preferences-driver/road_arguments.h"
#include "hosts/program/machine_root_presence.h"
#include "hosts/program/program_usage.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "settings/util/wide_text.h"
#include "winapi/loader.h"

namespace {

// One text serves both the help request and the complaint about wrong arguments; main also takes
// the program's name from it.
constexpr hostprogram::ProgramUsage kUsage{
    "preferences-walk",
    "usage: preferences-walk PRINTER [STEP...] [--screenshot FILE]\n"
    "       preferences-walk --help\n"
    "Opens the printing preferences of PRINTER of the machine root (WINAPI_ROOT), walks a road\n"
    "through their pages, printing each step, and presses Apply and OK; it needs a display.\n"
    "Without steps it walks the demo's road. A STEP is one of\n"
    "  --tick PAGE CONTROL         ticks a check box\n"
    "  --pick PAGE CONTROL ITEM    picks the item of that text in a drop-down list\n"
    "  --type PAGE CONTROL TEXT    types the text into a text entry, replacing its text\n"
    "  --select PAGE LIST ROW      selects the row (from 0) of a list\n"
    "  --click PAGE BUTTON         clicks a button\n"
    "PAGE is the name of the page strip's button (MAIN_BTN_PAPER), CONTROL, LIST and BUTTON\n"
    "the names of the page's controls. --screenshot saves the window at the road's end.\n"};

// What does not fit in the arguments; empty when they all do.
std::string Problem(int argc, char** argv, prefsdriver::RoadArguments& road) {
    if (argc < 2) return "the printer's name is missing";
    // A leading dash marks an option, so a command line that starts with a step is refused here
    // and the option is not taken for a printer's name.
    if (argv[1][0] == '-') return std::string("the printer's name comes before the options, not ") + argv[1];
    // Skips the program and the printer: with "preferences-walk P --click PAGE B", argc is 5 and
    // the three arguments from "--click" on are read.
    return prefsdriver::ReadRoadArguments(argc - 2, argv + 2, road);
}

// Gives back the exit status 1, so main can report and leave in a single return statement.
int Failed(const std::string& what) {
    std::fprintf(stderr, "preferences-walk: %s\n", what.c_str());
    return 1;
}

// Two items A and B become "A", "B" with the quotes kept, so blanks inside an item stay visible.
// No items give empty text.
std::string ListOf(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + ("\"" + item + "\"");
    return list;
}

// Maps a step to the driver call that performs it; the page must already be showing, which Take
// sees to. The switch has no default label, so a compiler that warns about unhandled enumerators
// points here when an action is added. Refusal and Outcome need the same new case.
bool Act(prefsdriver::PreferencesDriver& driver, const prefsdriver::RoadStep& step) {
    switch (step.action) {
    case prefsdriver::StepAction::Tick: return driver.Check(step.control, true);
    case prefsdriver::StepAction::Pick: return driver.Pick(step.control, step.item);
    case prefsdriver::StepAction::Type: return driver.Type(step.control, step.item);
    case prefsdriver::StepAction::Click: return driver.Click(step.control);
    case prefsdriver::StepAction::Select:
        // The row travels as text in the step's item: "2" selects the third row, as rows count
        // from 0.
        return driver.SelectRow(step.control, static_cast<unsigned>(std::strtoul(step.item, nullptr, 10)));
    }
    return false;
}

// Called after Act has failed, to word the reason. For a drop-down list it reads the items from
// the live control, so the message shows which texts would have matched. The list is empty when
// the control itself was not found.
std::string Refusal(const prefsdriver::PreferencesDriver& driver, const prefsdriver::RoadStep& step) {
    const std::string control = step.control;
    switch (step.action) {
    case prefsdriver::StepAction::Tick: return "the check box " + control + " cannot be ticked";
    case prefsdriver::StepAction::Pick:
        return "the list " + control + " does not let \"" + step.item + "\" be picked; it offers " +
               ListOf(driver.Items(control));
    case prefsdriver::StepAction::Type: return "the entry " + control + " does not take \"" + step.item + "\"";
    case prefsdriver::StepAction::Click: return "the button " + control + " cannot be clicked";
    case prefsdriver::StepAction::Select: return "the list " + control + " has no row " + step.item + " to select";
    }
    return {};
}

// Words a step that succeeded. Only the drop-down case asks the control again; the others repeat
// what the step requested.
std::string Outcome(const prefsdriver::PreferencesDriver& driver, const prefsdriver::RoadStep& step) {
    const std::string control = step.control;
    switch (step.action) {
    case prefsdriver::StepAction::Tick: return control + " ticked";
    case prefsdriver::StepAction::Pick: return control + " shows \"" + driver.Shown(control) + "\"";
    case prefsdriver::StepAction::Type: return control + " holds \"" + step.item + "\"";
    case prefsdriver::StepAction::Click: return control + " clicked";
    case prefsdriver::StepAction::Select: return control + " row " + step.item + " selected";
    }
    return {};
}

// The page is switched first, then the action is tried on it. The error is written only when the
// result is false, and it tells a page button that could not be clicked from an action that was
// refused.
bool Take(prefsdriver::PreferencesDriver& driver, const prefsdriver::RoadStep& step, std::string& error) {
    if (!driver.ShowPage(step.pageButton)) {
        error = std::string("the page strip has no button ") + step.pageButton;
        return false;
    }
    if (Act(driver, step)) return true;
    error = Refusal(driver, step);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Help and wrong arguments are dealt with before the machine root and the display are needed,
    // so both work without either.
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    prefsdriver::RoadArguments road;
    if (const std::string problem = Problem(argc, argv, road); !problem.empty()) return kUsage.Misused(problem);
    if (!hostprogram::MachineRootIsThere(kUsage.Program())) return 1;
    // Unlike gtk_init, this returns false without a display and does not end the program, so the
    // failure can be reported here. GTK may remove options it knows from argv, but the road is
    // already read, and argv[1] stays in place because it does not start with a dash.
    if (!gtk_init_check(&argc, &argv)) return Failed("no display: the printing preferences need one");
    const std::u16string printer = settings::Utf8ToWideText(argv[1]);
    const HMODULE sheetTexts = LoadLibraryW(settings::Utf8ToWideText(SHEET_TEXTS_MODULE).c_str());
    psdriverui::PrintingPreferences preferences(printer, sheetTexts);
    if (FAILED(preferences.Open()))
        return Failed(std::string("the printing preferences of ") + argv[1] + " do not open");
    psdriverui::CommonPropertySheet& sheet = preferences.Sheet();
    sheet.Show();
    prefsdriver::PreferencesDriver driver;
    // Lets the window appear and lay itself out before the first step looks for controls.
    driver.Settle();
    for (const prefsdriver::RoadStep& step : road.steps) {
        std::string error;
        // The first step that fails ends the walk before Apply and OK are pressed. The lines of
        // the steps before it have already been printed.
        if (!Take(driver, step, error)) return Failed(error);
        // Names the page by the label its button shows, not by the control name given in the step.
        std::printf("%s: %s\n", driver.Label(step.pageButton).c_str(), Outcome(driver, step).c_str());
    }
    // Taken before Apply and OK, so the picture shows the pages as the last step left them.
    if (!road.screenshot.empty() && !sheet.SaveScreenshot(road.screenshot))
        return Failed("no screenshot in " + road.screenshot);
    if (!sheet.Apply()) return Failed("Apply was refused");
    if (!sheet.Ok()) return Failed("OK was refused");
    std::printf("Apply and OK pressed: the preferences were stored %d time(s)\n", preferences.DevmodeWrites());
    // Accepted presses are not enough for success: with a write count of 0 the line above is still
    // printed, but the exit status is 1.
    return preferences.DevmodeWrites() > 0 ? 0 : Failed("nothing was stored");
}
