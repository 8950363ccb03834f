// The rendering plug-in's cost per page against the print system's own
// PostScript filter (pstops) putting option and JCL code into the same
// documents, both as whole processes.
//
// The demo's printer is installed into a machine root in memory (tmpfs),
// so that the disk's flush time does not drown the pages' cost. Each
// iteration runs, of 500 and of 4,000 pages: the spooling host
// (`ps-driver`) with the driver alone, the host with the installed
// rendering plug-in, and pstops on the job the driver alone wrote, with a
// copy of the printer's PPD that has JCL and the same finishing options
// chosen as the plug-in's DEVMODE. The cost of a page is the slope between
// the two lengths, (t4000 - t500) / 3500, in the CPU time (user and
// system) that each process used; its wall time is shown beside it.
// The plug-in's part is the host's slope with the plug-in less the host's
// slope alone; the ratio is that part over pstops' slope.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "bench/finishing_devmode.h"
#include "hosts/demo/demo_printer.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/util/wide_text.h"
#include "winapi/machine_root.h"

extern char** environ;

namespace {

constexpr int kFewPages = 500;
constexpr int kManyPages = 4000;
constexpr char kPstops[] = "/usr/lib/cups/filter/pstops";

// The finishing options of the plug-in's job, by their PPD keywords for
// pstops.
constexpr char kPstopsOptions[] =
    "TRStaple=2StapleNormal TRPunch=2holes TROffset=True TRFrontCoverTray=Tray2 TRWaitMode=ProofMode";

// The JCL that pstops puts around the job, with the print mode chosen in
// it as well.
constexpr char kJclEntries[] =
    "\n*JCLBegin: \"<1B>%-12345X@PJL JOB<0A>\"\n"
    "*JCLToPSInterpreter: \"@PJL ENTER LANGUAGE = POSTSCRIPT<0A>\"\n"
    "*JCLEnd: \"<1B>%-12345X@PJL EOJ<0A><1B>%-12345X\"\n"
    "*JCLOpenUI *JCLTRWaitMode/Print Mode: PickOne\n"
    "*OrderDependency: 10 JCLSetup *JCLTRWaitMode\n"
    "*DefaultJCLTRWaitMode: None\n"
    "*JCLTRWaitMode None/Print: \"@PJL SET HOLD = OFF<0A>\"\n"
    "*JCLTRWaitMode ProofMode/Proof Print: \"@PJL SET HOLD = PROOF<0A>\"\n"
    "*JCLCloseUI: *JCLTRWaitMode\n";
constexpr char kPstopsJclOption[] = " JCLTRWaitMode=ProofMode";

struct ProcessTimes {
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; }

// Runs a program to its end with its standard output into `output` and its
// errors beside it (`output`.err); the times it took, nothing when it could
// not be run or failed.
std::optional<ProcessTimes> RunProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::filesystem::path errors = output.string() + ".err";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ProcessTimes{Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                        std::chrono::duration<double>(end - start).count()};
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The machine root with the demo's printer, the application's DEVMODE,
// pstops' PPD and the driver's documents; removed at exit.
class ComparisonRoot {
public:
    ComparisonRoot() {
        std::string folder = "/dev/shm/plugin-pstops-bench-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr) return;
        path_ = folder;
        ::setenv("WINAPI_ROOT", (path_ / "root").c_str(), 1);
        if (!winapi::PrepareMachineRoot()) return;
        std::string error;
        printer_ = demo::InstallDemoPrinter({DRIVER_MODULE_FOLDER, RENDER_PLUGIN_PATH, DRIVER_PPD_FILE, CORE_UI_MODULE},
                                            error);
        if (!printer_) return;
        psdriver::DevmodeBuffer devmode = bench::FinishingDevmode();
        const auto bytes = devmode.Bytes();
        ready_ = WriteFile(DevmodeFile(), std::string(bytes.begin(), bytes.end())) &&
                 WriteFile(PstopsPpd(), ReadFile(DRIVER_PPD_FILE) + kJclEntries) && WriteDocument(kFewPages) &&
                 WriteDocument(kManyPages);
    }
    ~ComparisonRoot() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ComparisonRoot(const ComparisonRoot&) = delete;
    ComparisonRoot& operator=(const ComparisonRoot&) = delete;

    bool Ready() const { return ready_; }

    // A job through the spooling host, with the plug-in or the driver alone;
    // its files are removed afterwards.
    std::optional<ProcessTimes> HostJob(bool withPlugin, int pages) const {
        const std::optional<ProcessTimes> times = RunProcess(HostCommand(withPlugin, pages), path_ / "host.out");
        ClearSpoolFolder();
        return times;
    }

    std::optional<ProcessTimes> PstopsJob(int pages) const {
        ::setenv("PPD", PstopsPpd().c_str(), 1);
        return RunProcess({kPstops, "1", "bench", "Bench job", "1", std::string(kPstopsOptions) + kPstopsJclOption,
                           Document(pages).string()},
                          path_ / "pstops.out");
    }

private:
    std::filesystem::path DevmodeFile() const { return path_ / "application.devmode"; }
    std::filesystem::path PstopsPpd() const { return path_ / "pstops.ppd"; }
    std::filesystem::path Document(int pages) const { return path_ / ("document-" + std::to_string(pages) + ".ps"); }
    std::filesystem::path SpoolFolder() const { return path_ / "root" / "Windows" / "System32" / "spool" / "PRINTERS"; }

    std::vector<std::string> HostCommand(bool withPlugin, int pages) const {
        return {PS_DRIVER_PATH, settings::WideToUtf8Text(printer_->printerName),
                "--plugin",     withPlugin ? printer_->pluginPath.string() : std::string(),
                "--devmode",    DevmodeFile().string(),
                "--pages",      std::to_string(pages)};
    }

    // The driver alone's job of `pages` pages, kept as pstops' input.
    bool WriteDocument(int pages) const {
        if (!RunProcess(HostCommand(false, pages), path_ / "host.out")) return false;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(SpoolFolder(), error)) {
            if (entry.path().extension() == ".SPL") std::filesystem::copy_file(entry.path(), Document(pages), error);
        }
        ClearSpoolFolder();
        return !error && std::filesystem::exists(Document(pages));
    }

    void ClearSpoolFolder() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(SpoolFolder(), ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }

    std::filesystem::path path_;
    std::optional<demo::InstalledPrinter> printer_;
    bool ready_ = false;
};

const ComparisonRoot& UseComparisonRoot() {
    static const ComparisonRoot root;
    return root;
}

struct Slopes {
    double cpu = 0;
    double wall = 0;
};

// Microseconds that one more page adds to a job, between the two lengths.
template <class Job>
std::optional<Slopes> MicrosecondsPerPage(const Job& job) {
    const std::optional<ProcessTimes> few = job(kFewPages);
    const std::optional<ProcessTimes> many = job(kManyPages);
    if (!few || !many) return std::nullopt;
    constexpr double kPagesBetween = kManyPages - kFewPages;
    return Slopes{(many->cpuSeconds - few->cpuSeconds) * 1e6 / kPagesBetween,
                  (many->wallSeconds - few->wallSeconds) * 1e6 / kPagesBetween};
}

void BM_PluginAgainstPstopsPerPage(benchmark::State& state) {
    const ComparisonRoot& root = UseComparisonRoot();
    if (!root.Ready()) {
        state.SkipWithError("the demo's printer, the documents or pstops' PPD could not be made");
        return;
    }
    Slopes alone, withPlugin, pstops;
    for (auto _ : state) {
        const auto driverSlope = MicrosecondsPerPage([&root](int pages) { return root.HostJob(false, pages); });
        const auto pluginSlope = MicrosecondsPerPage([&root](int pages) { return root.HostJob(true, pages); });
        const auto pstopsSlope = MicrosecondsPerPage([&root](int pages) { return root.PstopsJob(pages); });
        if (!driverSlope || !pluginSlope || !pstopsSlope) {
            state.SkipWithError("a job could not be run (is pstops installed? scripts/install-dependencies.sh)");
            return;
        }
        alone.cpu += driverSlope->cpu;
        alone.wall += driverSlope->wall;
        withPlugin.cpu += pluginSlope->cpu;
        withPlugin.wall += pluginSlope->wall;
        pstops.cpu += pstopsSlope->cpu;
        pstops.wall += pstopsSlope->wall;
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["us_per_page_driver"] = benchmark::Counter(alone.cpu, average);
    state.counters["us_per_page_with_plugin"] = benchmark::Counter(withPlugin.cpu, average);
    state.counters["us_per_page_plugin"] = benchmark::Counter(withPlugin.cpu - alone.cpu, average);
    state.counters["us_per_page_pstops"] = benchmark::Counter(pstops.cpu, average);
    state.counters["plugin_to_pstops_ratio"] = pstops.cpu > 0 ? (withPlugin.cpu - alone.cpu) / pstops.cpu : 0;
    state.counters["wall_us_per_page_plugin"] = benchmark::Counter(withPlugin.wall - alone.wall, average);
    state.counters["wall_us_per_page_pstops"] = benchmark::Counter(pstops.wall, average);
    state.counters["wall_plugin_to_pstops_ratio"] = pstops.wall > 0 ? (withPlugin.wall - alone.wall) / pstops.wall : 0;
}

}  // namespace

BENCHMARK(BM_PluginAgainstPstopsPerPage)->Unit(benchmark::kMillisecond);
