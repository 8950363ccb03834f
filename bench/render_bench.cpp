// The rendering plug-in's cost per job, side by side with the simulated
// PostScript driver alone, on a 100-page job with finishing settings: the
// ratio of the two times must stay small, and the heap held must not grow
// from page to page.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "driver-shared/private_devmode.h"
#include "hosts/ps-driver/devmode_buffer.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

constexpr int kPages = 100;
constexpr char16_t kPrinter[] = u"Bench";

// A machine root of its own with one printer, removed at exit.
class BenchRoot {
public:
    BenchRoot() {
        char pattern[] = "/tmp/render-bench-XXXXXX";
        path_ = ::mkdtemp(pattern);
        ::setenv("WINAPI_ROOT", path_.c_str(), 1);
        winapi::PrepareMachineRoot();
        std::u16string driver = u"Bench Driver", file = u"config.dll", data = u"printer.ppd";
        DRIVER_INFO_2W info{3, driver.data(), nullptr, file.data(), data.data(), file.data()};
        AddPrinterDriverW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
        std::u16string name = kPrinter, port = u"IP_192.0.2.11", processor = u"WinPrint";
        PRINTER_INFO_2W printer{};
        printer.pPrinterName = name.data();
        printer.pPortName = port.data();
        printer.pDriverName = driver.data();
        printer.pPrintProcessor = processor.data();
        printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
        if (HANDLE handle = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&printer))) ClosePrinter(handle);
    }
    ~BenchRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

void UseBenchRoot() { static BenchRoot root; }

settings::CoreData FinishingRecord() {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Staple>(record, values::Staple::k2StaplesNormal);
    settings::Set<field::Punch>(record, values::Punch::k2Holes);
    settings::Set<field::OffsetCopies>(record, values::OffsetCopies::kTrue);
    settings::Set<field::FrontCoverTray>(record, values::FrontCoverTray::kTray2);
    settings::Set<field::WaitMode>(record, values::WaitMode::kProofMode);
    return record;
}

psdriver::DevmodeBuffer ApplicationDevmode() {
    psdriver::DevmodeBuffer devmode(plugin::kPrivateDevmodeSize);
    plugin::InitPrivateDevmode(devmode.PluginPart().data());
    plugin::WritePartRecord(devmode.PluginPart().data(), FinishingRecord());
    return devmode;
}

struct JobRun {
    double seconds = 0;
    // Heap in use after page 10 and after the last page.
    std::size_t heapAtPage10 = 0;
    std::size_t heapAtLastPage = 0;
};

JobRun PrintJob(bool withPlugin) {
    JobRun run;
    psdriver::SessionOptions options;
    options.printerName = kPrinter;
    if (withPlugin) options.pluginPath = std::u16string(RENDER_PLUGIN_PATH, RENDER_PLUGIN_PATH + std::strlen(RENDER_PLUGIN_PATH));
    options.keepRecords = false;
    options.afterPage = [&run](int page) {
        if (page == 10) run.heapAtPage10 = mallinfo2().uordblks;
        if (page == kPages) run.heapAtLastPage = mallinfo2().uordblks;
    };
    const auto start = std::chrono::steady_clock::now();
    psdriver::PsDriverSession session(options);
    psdriver::DevmodeBuffer devmode = ApplicationDevmode();
    if (FAILED(session.Load()) || FAILED(session.PrepareDevmode(&devmode)) || FAILED(session.Enable()) ||
        !session.PrintDocument(u"Bench job", kPages)) {
        return run;
    }
    session.Disable();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

}  // namespace

BENCHMARK(BM_DriverAlone100Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DriverWithPlugin100Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PluginOverheadRatio)->Unit(benchmark::kMillisecond);
