// The printing preferences as the user meets them, each a whole run under a
// display (run under xvfb-run): opening them until the main dialog shows
// its first page, and switching the dialog between two pages. The driver
// package and its printer go into a temporary machine root once.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/window.h>

#include <chrono>
#include <filesystem>
#include <memory>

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

wxWindow* MainDialogWindow(const char* name) {
    wxWindow* dialog = wxWindow::FindWindowByName("MainDialogAsPanel");
    return dialog != nullptr ? wxWindow::FindWindowByName(name, dialog) : nullptr;
}

// Pumps until the main dialog shows the page; false when it does not in
// time.
bool WaitForPage(const char* page) {
    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    while (std::chrono::steady_clock::now() < end) {
        PumpPending();
        if (wxWindow* shown = MainDialogWindow(page); shown != nullptr && shown->IsShown()) return true;
    }
    return false;
}

void Click(const char* buttonName) {
    wxWindow* button = MainDialogWindow(buttonName);
    if (button == nullptr) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// A machine root of the process's own with the driver and its printer.
bool PrepareRoot() {
    static const bool prepared = [] {
        char pattern[] = "/tmp/preferences-bench-XXXXXX";
        const char* folder = ::mkdtemp(pattern);
        if (folder == nullptr || ::setenv("WINAPI_ROOT", folder, 1) != 0) return false;
        gtk_init_check(nullptr, nullptr);
        return winapi::PrepareMachineRoot() &&
               psdriverui::InstallDriverPackage({DRIVER_MODULE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE}) &&
               psdriverui::AddDriverPrinter(kPrinter);
    }();
    return prepared;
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

void BM_OpenToTheFirstPage(benchmark::State& state) {
    if (!PrepareRoot()) {
        state.SkipWithError("no machine root with the driver");
        return;
    }
    for (auto _ : state) {
        auto preferences = OpenPreferences();
        if (preferences == nullptr || !WaitForPage("GenericPanel")) {
            state.SkipWithError("the first page did not show");
            return;
        }
        state.PauseTiming();
        preferences->Sheet().Cancel();
        preferences.reset();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToTheFirstPage)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly();

void BM_SwitchBetweenTwoPages(benchmark::State& state) {
    if (!PrepareRoot()) {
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
        Click(toFold ? "MAIN_BTN_FOLD" : "MAIN_BTN_GENERIC");
        if (!WaitForPage(toFold ? "FoldPanel" : "GenericPanel")) {
            state.SkipWithError("the page did not show");
            break;
        }
        toFold = !toFold;
    }
    preferences->Sheet().Cancel();
    preferences.reset();
    PumpPending();
}
BENCHMARK(BM_SwitchBetweenTwoPages)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
