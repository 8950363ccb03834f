// The printing preferences as the user meets them, each a whole run under a
// display (run under xvfb-run): opening them until the main dialog shows
// its first page, and switching the dialog between two pages. Beside the
// opening, its baseline: the simulated driver's own sheet with the
// plug-in's page alone, its package holding no settings library, until the
// page shows. Each is measured two ways: until the page is shown and the
// toolkit has nothing left to do (the frames of the sheet's own animations
// included), and until the page is first drawn on the screen. Each driver
// package and its printer go into a temporary machine root of its own
// once, removed at the end. Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/window.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "winapi/loader.h"
#include "winapi/machine_root.h"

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

void Click(const char* buttonName) {
    wxWindow* button = MainDialogWindow(buttonName);
    if (button == nullptr) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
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

}  // namespace

BENCHMARK_MAIN();
