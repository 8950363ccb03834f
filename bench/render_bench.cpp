// The rendering plug-in's cost per job, side by side with the simulated
// PostScript driver alone, on a 100-page job with finishing settings: the
// ratio of the two times must stay small, and the heap held must not grow
// from page to page. The cost of one more page is the slope of the
// process's CPU time between a 10-page and a 100-page job, for the driver
// alone and with the plug-in (the CPU time leaves out the waits for the
// disk at each job's end, whose spread would drown the pages' cost).
// Each job's files are removed after it has been timed, so that every job
// starts on a clean spool folder.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "bench/bench_printer_root.h"
#include "bench/finishing_devmode.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "winapi/spooler.h"

namespace {

constexpr int kPages = 100;
constexpr int kFewPages = 10;
constexpr char16_t kPrinter[] = u"Bench";

// One root for the whole run, removed at exit.
const BenchPrinterRoot& UseBenchRoot() {
    static BenchPrinterRoot root("/tmp/render-bench-XXXXXX", kPrinter, u"IP_192.0.2.11");
    return root;
}

double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct JobRun {
    double seconds = 0;
    double cpuSeconds = 0;
    // Heap in use after page 10 and after the last page.
    std::size_t heapAtPage10 = 0;
    std::size_t heapAtLastPage = 0;
};

JobRun TimeJob(bool withPlugin, int pages) {
    JobRun run;
    psdriver::SessionOptions options;
    options.printerName = kPrinter;
    if (withPlugin)
        options.pluginPath = std::u16string(RENDER_PLUGIN_PATH, RENDER_PLUGIN_PATH + std::strlen(RENDER_PLUGIN_PATH));
    options.keepRecords = false;
    options.afterPage = [&run, pages](int page) {
        if (page == 10) run.heapAtPage10 = mallinfo2().uordblks;
        if (page == pages) run.heapAtLastPage = mallinfo2().uordblks;
    };
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    psdriver::PsDriverSession session(options);
    psdriver::DevmodeBuffer devmode = bench::FinishingDevmode();
    if (FAILED(session.Load()) || FAILED(session.PrepareDevmode(&devmode)) || FAILED(session.Enable()) ||
        !session.PrintDocument(u"Bench job", pages)) {
        return run;
    }
    session.Disable();
    run.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// A timed job; its files are gone afterwards.
JobRun PrintJob(bool withPlugin, int pages = kPages) {
    const JobRun run = TimeJob(withPlugin, pages);
    UseBenchRoot().ClearSpoolFolder();
    return run;
}

void RunJobs(benchmark::State& state, bool withPlugin) {
    UseBenchRoot();
    for (auto _ : state) {
        const JobRun run = PrintJob(withPlugin);
        if (run.seconds == 0) state.SkipWithError("the job could not be printed");
        state.SetIterationTime(run.seconds);
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}

void BM_DriverAlone100Pages(benchmark::State& state) { RunJobs(state, false); }
void BM_DriverWithPlugin100Pages(benchmark::State& state) { RunJobs(state, true); }

double HeapGrowthPerPage(const JobRun& run) {
    return (static_cast<double>(run.heapAtLastPage) - static_cast<double>(run.heapAtPage10)) / (kPages - 10);
}

// Both jobs in turn: the ratio of their times, and the heap that pages 11
// to 100 leave held in each job; the plug-in's share is the difference.
void BM_PluginOverheadRatio(benchmark::State& state) {
    UseBenchRoot();
    double alone = 0;
    double withPlugin = 0;
    double aloneGrowth = 0;
    double pluginGrowth = 0;
    for (auto _ : state) {
        const JobRun driverRun = PrintJob(false);
        const JobRun pluginRun = PrintJob(true);
        alone += driverRun.seconds;
        withPlugin += pluginRun.seconds;
        aloneGrowth += HeapGrowthPerPage(driverRun);
        pluginGrowth += HeapGrowthPerPage(pluginRun);
    }
    state.counters["ratio"] = alone > 0 ? withPlugin / alone : 0;
    state.counters["heap_per_page_driver"] = benchmark::Counter(aloneGrowth, benchmark::Counter::kAvgIterations);
    state.counters["heap_per_page_plugin"] =
        benchmark::Counter(pluginGrowth - aloneGrowth, benchmark::Counter::kAvgIterations);
}

// Microseconds of CPU time that one more page adds to a job.
double MicrosecondsPerPage(bool withPlugin) {
    const double few = PrintJob(withPlugin, kFewPages).cpuSeconds;
    const double many = PrintJob(withPlugin, kPages).cpuSeconds;
    return (many - few) * 1e6 / (kPages - kFewPages);
}

// The cost of one more page for the driver alone and with the plug-in,
// the plug-in's part of it, and that part's ratio to the driver alone.
void BM_PerPageOverhead(benchmark::State& state) {
    UseBenchRoot();
    double alone = 0;
    double withPlugin = 0;
    for (auto _ : state) {
        alone += MicrosecondsPerPage(false);
        withPlugin += MicrosecondsPerPage(true);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["us_per_page_driver"] = benchmark::Counter(alone, average);
    state.counters["us_per_page_with_plugin"] = benchmark::Counter(withPlugin, average);
    state.counters["us_per_page_plugin"] = benchmark::Counter(withPlugin - alone, average);
    state.counters["plugin_to_driver_ratio"] = alone > 0 ? (withPlugin - alone) / alone : 0;
}

}  // namespace

BENCHMARK(BM_DriverAlone100Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DriverWithPlugin100Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PluginOverheadRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerPageOverhead)->Unit(benchmark::kMillisecond);
