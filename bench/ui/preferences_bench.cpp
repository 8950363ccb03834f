// The printing preferences as the user meets them, each a whole run under a
// display (run under xvfb-run): opening them until the main dialog shows
// its first page, the first visit of every page, and switching the dialog
// between two pages. Beside the opening, its baselines: the simulated
// driver's own sheet with the plug-in's page alone, its package holding no
// settings library, until the page shows; and the toolkit's own print
// dialog, opened by a program of its own, first in a fresh process and
// again in the same one, alternating with the preferences' openings. Each
// opening is measured until the page is shown and the toolkit has nothing
// left to do (the frames of the sheet's own animations included), or until
// the page is first drawn on the screen. Each driver package and its
// printer go into a temporary machine root of its own once, removed at the
// end. An opening after the first in a root takes the sheet's size the
// first one remembered and builds the pages but the first after its first
// paint; the first-ever opening, without a remembered size, is timed
// beside it. Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "hosts/process/child_process.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "winapi/loader.h"
#include "winapi/machine_root.h"
#include "winapi/registry.h"

namespace {

constexpr char16_t kPrinter[] = u"731RX-4";
// No run waits longer than this for a window to show.
constexpr auto kLongestWait = std::chrono::seconds(10);

void PumpPending() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// Pumps until the condition holds; false when it does not in time.
bool PumpUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    while (std::chrono::steady_clock::now() < end) {
        PumpPending();
        if (condition()) return true;
    }
    return false;
}

wxWindow* MainDialogWindow(const char* name) {
    wxWindow* dialog = wxWindow::FindWindowByName("MainDialogAsPanel");
    return dialog != nullptr ? wxWindow::FindWindowByName(name, dialog) : nullptr;
}

// Pumps until the main dialog shows the page; false when it does not in
// time.
bool WaitForPage(const char* page) {
    return PumpUntil([page] {
        const wxWindow* shown = MainDialogWindow(page);
        return shown != nullptr && shown->IsShown();
    });
}

// Pumps until the sheet's first page is on the screen.
bool WaitForSheetPage(psdriverui::CommonPropertySheet& sheet) {
    return PumpUntil([&sheet] {
        GtkWidget* container = sheet.PageContainer(0);
        return sheet.PageWindow(0) != nullptr && container != nullptr && gtk_widget_get_mapped(container);
    });
}

// Set once the widget has been drawn after the object was made.
class FirstDraw {
public:
    explicit FirstDraw(GtkWidget* widget)
        : widget_(widget),
          handler_(widget != nullptr ? g_signal_connect_after(widget, "draw", G_CALLBACK(OnDraw), &drawn_) : 0) {}
    ~FirstDraw() {
        if (handler_ != 0) g_signal_handler_disconnect(widget_, handler_);
    }
    FirstDraw(const FirstDraw&) = delete;
    FirstDraw& operator=(const FirstDraw&) = delete;

    // Runs the toolkit's loop one event at a time until the widget was
    // drawn; false when it is not in time.
    bool Wait() const {
        if (handler_ == 0) return false;
        const auto end = std::chrono::steady_clock::now() + kLongestWait;
        while (!drawn_) {
            if (std::chrono::steady_clock::now() >= end) return false;
            gtk_main_iteration_do(FALSE);
        }
        return true;
    }

private:
    static gboolean OnDraw(GtkWidget*, cairo_t*, gpointer drawn) {
        *static_cast<bool*>(drawn) = true;
        return FALSE;
    }

    GtkWidget* widget_;
    bool drawn_ = false;
    gulong handler_;
};

GtkWidget* WidgetOf(wxWindow* window) {
    return window != nullptr ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
}

void ClickButton(wxWindow* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void Click(const char* buttonName) {
    if (wxWindow* button = MainDialogWindow(buttonName)) ClickButton(button);
}

// The driver package of a machine root: every module the build made, or
// the user-interface plug-in alone.
enum class Package { kFull, kPluginOnly };

// The modules of the plug-in-only package, in a folder of the root.
std::filesystem::path PluginOnlyFolder(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "plugin-only-package";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(DRIVER_MODULE_FOLDER) / PLUGIN_MODULE_NAME,
                               folder / PLUGIN_MODULE_NAME, std::filesystem::copy_options::overwrite_existing);
    return folder;
}

// A machine root in the temporary folder with the package and its printer;
// removed with everything in it when the benchmarks end.
class TemporaryRoot {
public:
    explicit TemporaryRoot(Package package) {
        char pattern[] = "/tmp/preferences-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) return;
        path_ = pattern;
        if (::setenv("WINAPI_ROOT", path_.c_str(), 1) != 0) return;
        const std::filesystem::path modules =
            package == Package::kFull ? std::filesystem::path(DRIVER_MODULE_FOLDER) : PluginOnlyFolder(path_);
        prepared_ = winapi::PrepareMachineRoot() &&
                    psdriverui::InstallDriverPackage({modules, DRIVER_PPD_FILE, CORE_UI_MODULE}) &&
                    psdriverui::AddDriverPrinter(kPrinter);
    }
    ~TemporaryRoot() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

    // The root's folder when it holds the package and the printer, else empty.
    std::string Ready() const { return prepared_ ? path_ : std::string(); }

private:
    std::string path_;
    bool prepared_ = false;
};

bool Displayed() {
    static const bool displayed = gtk_init_check(nullptr, nullptr);
    return displayed;
}

// The folder of the package's machine root, made on first use; empty when
// it could not be made.
std::string RootFolder(Package package) {
    static const TemporaryRoot full(Package::kFull);
    static const TemporaryRoot pluginOnly(Package::kPluginOnly);
    return (package == Package::kFull ? full : pluginOnly).Ready();
}

// Points the process at the machine root of the package; false when it
// could not be made.
bool UseRoot(Package package) {
    const std::string root = RootFolder(package);
    return Displayed() && !root.empty() && ::setenv("WINAPI_ROOT", root.c_str(), 1) == 0;
}

HMODULE SheetTexts() {
    static HMODULE texts = LoadLibraryW(std::filesystem::path(SHEET_TEXTS_MODULE).u16string().c_str());
    return texts;
}

std::unique_ptr<psdriverui::PrintingPreferences> OpenPreferences() {
    auto preferences = std::make_unique<psdriverui::PrintingPreferences>(kPrinter, SheetTexts());
    if (preferences->Open() != S_OK) return nullptr;
    preferences->Sheet().Show();
    return preferences;
}

void ClosePreferences(std::unique_ptr<psdriverui::PrintingPreferences>& preferences) {
    preferences->Sheet().Cancel();
    preferences.reset();
    PumpPending();
}

// The sheet sizes the preferences remembered for this user, forgotten: the
// next opening measures every page as the first ever does.
void ForgetSheetSizes() {
    RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Tarvik Nolbern\\731RX-4 Printer Driver\\SheetSizes");
}

// Pumps until the sheet has built its last page, after its first paint;
// false when it does not in time.
bool WaitForEveryPage() {
    return PumpUntil([] { return MainDialogWindow("AboutPanel") != nullptr; });
}

// One opening to the first paint and its close, untimed, so that the sheet's
// size is remembered for the openings timed after it.
bool RememberTheSheetSize() {
    auto preferences = OpenPreferences();
    if (preferences == nullptr || !WaitForPage("GenericPanel")) return false;
    ClosePreferences(preferences);
    return true;
}

// One opening per iteration until the page shows, waited for by `shown`.
template <class Shown>
void TimeOpenings(benchmark::State& state, Package package, Shown shown) {
    if (!UseRoot(package)) {
        state.SkipWithError("no machine root with the driver");
        return;
    }
    for (auto _ : state) {
        auto preferences = OpenPreferences();
        if (preferences == nullptr || !shown(*preferences)) {
            state.SkipWithError("the first page did not show");
            return;
        }
        state.PauseTiming();
        ClosePreferences(preferences);
        state.ResumeTiming();
    }
}

void BM_OpenToTheFirstPage(benchmark::State& state) {
    TimeOpenings(state, Package::kFull, [](psdriverui::PrintingPreferences&) { return WaitForPage("GenericPanel"); });
}
BENCHMARK(BM_OpenToTheFirstPage)->Unit(benchmark::kMillisecond)->Iterations(1)->ReportAggregatesOnly();

// The baseline: the driver's sheet without the settings library.
void BM_OpenTheDriversOwnSheet(benchmark::State& state) {
    TimeOpenings(state, Package::kPluginOnly,
                 [](psdriverui::PrintingPreferences& preferences) { return WaitForSheetPage(preferences.Sheet()); });
}
BENCHMARK(BM_OpenTheDriversOwnSheet)->Unit(benchmark::kMillisecond)->Iterations(1)->ReportAggregatesOnly();

void BM_OpenToTheFirstPaint(benchmark::State& state) {
    TimeOpenings(state, Package::kFull, [](psdriverui::PrintingPreferences&) {
        return FirstDraw(WidgetOf(MainDialogWindow("GenericPanel"))).Wait();
    });
}
BENCHMARK(BM_OpenToTheFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(1)->ReportAggregatesOnly();

void BM_OpenTheDriversOwnSheetToItsFirstPaint(benchmark::State& state) {
    TimeOpenings(state, Package::kPluginOnly, [](psdriverui::PrintingPreferences& preferences) {
        return FirstDraw(preferences.Sheet().PageContainer(0)).Wait();
    });
}
BENCHMARK(BM_OpenTheDriversOwnSheetToItsFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ReportAggregatesOnly();

// One switch per iteration, between the General and the Fold page:
// `switchTo(page, button)` clicks the page's button and waits for it.
template <class SwitchTo>
void TimeSwitches(benchmark::State& state, SwitchTo switchTo) {
    if (!UseRoot(Package::kFull)) {
        state.SkipWithError("no machine root with the driver");
        return;
    }
    auto preferences = OpenPreferences();
    if (preferences == nullptr || !WaitForPage("GenericPanel")) {
        state.SkipWithError("the first page did not show");
        return;
    }
    bool toFold = true;
    for (auto _ : state) {
        if (!switchTo(toFold ? "FoldPanel" : "GenericPanel", toFold ? "MAIN_BTN_FOLD" : "MAIN_BTN_GENERIC")) {
            state.SkipWithError("the page did not show");
            break;
        }
        toFold = !toFold;
    }
    ClosePreferences(preferences);
}

void BM_SwitchBetweenTwoPages(benchmark::State& state) {
    TimeSwitches(state, [](const char* page, const char* button) {
        Click(button);
        return WaitForPage(page);
    });
}
BENCHMARK(BM_SwitchBetweenTwoPages)->Unit(benchmark::kMillisecond)->Iterations(20)->ReportAggregatesOnly();

void BM_SwitchBetweenTwoPagesToTheFirstPaint(benchmark::State& state) {
    TimeSwitches(state, [](const char* page, const char* button) {
        const FirstDraw drawn(WidgetOf(MainDialogWindow(page)));
        Click(button);
        return drawn.Wait();
    });
}
BENCHMARK(BM_SwitchBetweenTwoPagesToTheFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->ReportAggregatesOnly();

// The buttons of the pages the strip shows (pictures of their own, unlike
// the toolkit's menu buttons beside them), in its order, but the first
// page's.
std::vector<wxWindow*> PageButtons() {
    std::vector<wxWindow*> buttons;
    wxWindow* dialog = wxWindow::FindWindowByName("MainDialogAsPanel");
    if (dialog == nullptr) return buttons;
    std::vector<wxWindow*> pending = {dialog};
    while (!pending.empty()) {
        wxWindow* window = pending.front();
        pending.erase(pending.begin());
        const wxString name = window->GetName();
        if (window->IsShown() && wxDynamicCast(window, wxButton) == nullptr && name.StartsWith("MAIN_BTN_") &&
            name != "MAIN_BTN_PREV" && name != "MAIN_BTN_NEXT" && name != "MAIN_BTN_GENERIC") {
            buttons.push_back(window);
        }
        for (wxWindow* child : window->GetChildren()) pending.push_back(child);
    }
    return buttons;
}

// Clicks the page's button and waits until the dialog's page area is drawn
// again, with the page on it; the milliseconds, or nothing in time.
std::optional<double> VisitPage(wxWindow* button) {
    const FirstDraw drawn(WidgetOf(MainDialogWindow("MAIN_PNL_CLIENT4OTHERS")));
    const auto start = std::chrono::steady_clock::now();
    ClickButton(button);
    if (!drawn.Wait()) return std::nullopt;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// False, the benchmark skipped, without the machine root or when the sheet's
// size could not be remembered.
bool ReadyToVisit(benchmark::State& state) {
    if (!UseRoot(Package::kFull)) {
        state.SkipWithError("no machine root with the driver");
        return false;
    }
    if (!RememberTheSheetSize()) {
        state.SkipWithError("the first page did not show");
        return false;
    }
    return true;
}

// Each page's time in the iterations as a counter named by its button.
void ReportVisits(benchmark::State& state, const std::map<std::string, double>& visits) {
    for (const auto& [page, ms] : visits)
        state.counters[page] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
}

// The page's name on its button's: MAIN_BTN_PAPER is PAPER.
std::string PageKey(const wxWindow& button) { return std::string(button.GetName().Mid(9).utf8_str()); }

// One opening per iteration, untimed, with the sheet's size remembered; once
// the sheet has built its pages in idle time (a user who clicks after the
// sheet is idle), every page of the strip is shown for the first time, each
// until it is drawn. The iteration's time is the sum; each page's own time
// is a counter named by its button.
void BM_FirstVisitOfEachPage(benchmark::State& state) {
    if (!ReadyToVisit(state)) return;
    std::map<std::string, double> visits;
    for (auto _ : state) {
        auto preferences = OpenPreferences();
        if (preferences == nullptr || !WaitForPage("GenericPanel") || !WaitForEveryPage()) {
            state.SkipWithError("the pages were not built");
            return;
        }
        PumpPending();
        double total = 0;
        for (wxWindow* button : PageButtons()) {
            const std::optional<double> ms = VisitPage(button);
            if (!ms) {
                state.SkipWithError("a page was not drawn");
                return;
            }
            visits[PageKey(*button)] += *ms;
            total += *ms;
        }
        state.SetIterationTime(total / 1000);
        ClosePreferences(preferences);
    }
    ReportVisits(state, visits);
}
BENCHMARK(BM_FirstVisitOfEachPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A user who clicks at once: per page of the strip one opening, with the
// sheet's size remembered, until its first page is drawn, untimed; then
// that page's button is clicked before the sheet is idle, so that the page
// is built on its selection, and timed until it is drawn. The iteration's
// time is the sum; each page's own time is a counter named by its button.
void BM_FirstVisitRightAfterTheFirstPaint(benchmark::State& state) {
    if (!ReadyToVisit(state)) return;
    std::map<std::string, double> visits;
    std::vector<std::string> names;
    {
        auto preferences = OpenPreferences();
        if (preferences == nullptr || !WaitForPage("GenericPanel")) {
            state.SkipWithError("the first page did not show");
            return;
        }
        for (wxWindow* button : PageButtons()) names.emplace_back(button->GetName().utf8_str());
        ClosePreferences(preferences);
    }
    for (auto _ : state) {
        double total = 0;
        for (const std::string& name : names) {
            auto preferences = OpenPreferences();
            if (preferences == nullptr || !FirstDraw(WidgetOf(MainDialogWindow("GenericPanel"))).Wait()) {
                state.SkipWithError("the first page was not drawn");
                return;
            }
            wxWindow* button = MainDialogWindow(name.c_str());
            const std::optional<double> ms = button != nullptr ? VisitPage(button) : std::nullopt;
            if (!ms || button == nullptr) {
                state.SkipWithError("a page was not drawn");
                return;
            }
            visits[PageKey(*button)] += *ms;
            total += *ms;
            ClosePreferences(preferences);
        }
        state.SetIterationTime(total / 1000);
    }
    ReportVisits(state, visits);
}
BENCHMARK(BM_FirstVisitRightAfterTheFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The milliseconds a child printed, one opening a line; lines that are no
// number (the toolkit's warnings) are left out.
std::vector<double> PrintedTimes(const std::string& output) {
    std::vector<double> times;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        char* end = nullptr;
        const double ms = std::strtod(line.c_str(), &end);
        if (end != line.c_str() && *end == '\0') times.push_back(ms);
    }
    return times;
}

// Runs a program of openings timed from this moment on; the milliseconds
// it printed.
std::vector<double> RunOpenings(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--since", std::to_string(MonotonicNanoseconds())});
    hostprocess::ChildProcess child;
    if (!child.Start({program, arguments, {}, {}, hostprocess::ChildStreams::CapturedOutput})) return {};
    const std::string output = child.ReadOutput();
    return child.Wait() == 0 ? PrintedTimes(output) : std::vector<double>();
}

std::string ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

constexpr char kColdOpeningSwitch[] = "--cold-opening";
constexpr int kPeerLaterOpenings = 5;

// False, the benchmark skipped, without the peer or the machine root.
bool ReadyBesideThePeer(benchmark::State& state) {
    if (std::string_view(GTK_PRINT_DIALOG_PEER).empty()) {
        state.SkipWithError("the toolkit's print dialog was not built (no gtk+-unix-print-3.0)");
        return false;
    }
    if (!UseRoot(Package::kFull)) {
        state.SkipWithError("no machine root with the driver");
        return false;
    }
    if (!RememberTheSheetSize()) {
        state.SkipWithError("the first page did not show");
        return false;
    }
    return true;
}

// The peer's mean time and ours as a multiple of it, from the sums of the
// iterations.
void ReportThePeer(benchmark::State& state, double ours, double peer) {
    state.counters["peer_ms"] = benchmark::Counter(peer, benchmark::Counter::kAvgIterations);
    if (peer > 0) state.counters["x_peer"] = ours / peer;
}

// One opening of each per iteration, the preferences' first: the
// preferences opened by a fresh process of this program and the toolkit's
// print dialog by a fresh process of its own, each timed from the start of
// its process to the first draw. The iteration's time is the preferences';
// the peer's and the ratio are counters. Without `remembered` the sheet
// sizes remembered are forgotten before each opening.
void TimeFreshProcessOpenings(benchmark::State& state, bool remembered) {
    if (!ReadyBesideThePeer(state)) return;
    double ours = 0;
    double peer = 0;
    for (auto _ : state) {
        if (!remembered) ForgetSheetSizes();
        const std::vector<double> preferences = RunOpenings(ThisProgram(), {kColdOpeningSwitch});
        const std::vector<double> dialog = RunOpenings(GTK_PRINT_DIALOG_PEER, {"--openings", "1"});
        if (preferences.size() != 1 || dialog.size() != 1) {
            state.SkipWithError("an opening did not draw");
            return;
        }
        state.SetIterationTime(preferences[0] / 1000);
        ours += preferences[0];
        peer += dialog[0];
    }
    ReportThePeer(state, ours, peer);
}

void BM_FirstOpeningInAFreshProcessBesideTheToolkitsPrintDialog(benchmark::State& state) {
    TimeFreshProcessOpenings(state, true);
}
BENCHMARK(BM_FirstOpeningInAFreshProcessBesideTheToolkitsPrintDialog)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The same without a remembered size: the user's first opening ever for
// this language, units, screen and build, which builds every page.
void BM_FirstEverOpeningInAFreshProcessBesideTheToolkitsPrintDialog(benchmark::State& state) {
    TimeFreshProcessOpenings(state, false);
}
BENCHMARK(BM_FirstEverOpeningInAFreshProcessBesideTheToolkitsPrintDialog)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Later openings in the same process, alternating: per iteration one
// opening of the preferences in this process (after one that is not
// counted), then a process of the peer whose openings after its first are
// counted. The iteration's time is the preferences'; the peer's mean and
// the ratio are counters.
void BM_LaterOpeningBesideTheToolkitsPrintDialog(benchmark::State& state) {
    if (!ReadyBesideThePeer(state)) return;
    const auto openToFirstPaint = [] {
        const auto start = std::chrono::steady_clock::now();
        auto preferences = OpenPreferences();
        if (preferences == nullptr || !FirstDraw(WidgetOf(MainDialogWindow("GenericPanel"))).Wait()) {
            return std::optional<double>();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ClosePreferences(preferences);
        return std::optional<double>(ms);
    };
    if (!openToFirstPaint()) {
        state.SkipWithError("the first page was not drawn");
        return;
    }
    double ours = 0;
    double peer = 0;
    for (auto _ : state) {
        const std::optional<double> preferences = openToFirstPaint();
        const std::vector<double> dialog =
            RunOpenings(GTK_PRINT_DIALOG_PEER, {"--openings", std::to_string(1 + kPeerLaterOpenings)});
        if (!preferences || dialog.size() != 1 + kPeerLaterOpenings) {
            state.SkipWithError("an opening did not draw");
            return;
        }
        state.SetIterationTime(*preferences / 1000);
        ours += *preferences;
        for (std::size_t i = 1; i < dialog.size(); ++i) peer += dialog[i] / kPeerLaterOpenings;
    }
    ReportThePeer(state, ours, peer);
}
BENCHMARK(BM_LaterOpeningBesideTheToolkitsPrintDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The child of the fresh-process opening: opens the preferences in the
// machine root it was given (WINAPI_ROOT) and prints the milliseconds from
// `since` to the first page's first draw.
int ColdOpening(std::int64_t since) {
    if (!Displayed()) return 1;
    auto preferences = OpenPreferences();
    if (preferences == nullptr || !FirstDraw(WidgetOf(MainDialogWindow("GenericPanel"))).Wait()) return 1;
    std::printf("%.3f\n", (MonotonicNanoseconds() - since) / 1e6);
    std::fflush(stdout);
    // The time to close is none of the opening's: the process ends here.
    ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--since" && std::string_view(argv[3]) == kColdOpeningSwitch) {
        return ColdOpening(std::strtoll(argv[2], nullptr, 10));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
