// The spooler's cost of one 1-page job (StartDocPrinterW, WritePrinter,
// EndDocPrinter) in an empty spool folder and in one that holds many earlier
// jobs: finding the job's number must not grow with the jobs already there,
// so the two times of each pair should differ by far less than a factor 2.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_printer_root.h"
#include "winapi/spooler.h"

namespace {

constexpr char16_t kPrinter[] = u"Spool Bench";

// A page of PostScript of the size the simulated driver writes for a page
// of text.
std::string OnePageJob() {
    std::string job = "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n";
    for (int line = 0; line < 60; ++line) {
        job += "72 " + std::to_string(720 - line * 11) + " moveto (A line of text on the page) show\n";
    }
    return job + "showpage\n%%EOF\n";
}

// The root is kept in memory (tmpfs), so that the disk's flush time, which
// varies by far more than a job costs the spooler, does not hide what the
// spooler spends.
constexpr char kRootPattern[] = "/dev/shm/spool-bench-XXXXXX";

std::string JobFileName(long id, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "%05ld.%s", id, extension);
    return name;
}

// Completed jobs 1 to count, as the spooler leaves them.
void PlaceEarlierJobs(const std::filesystem::path& folder, long count) {
    for (long id = 1; id <= count; ++id) {
        for (const char* extension : {"SPL", "SHD"}) {
            const int fd = ::open((folder / JobFileName(id, extension)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0) ::close(fd);
        }
    }
}

DWORD StartJob(HANDLE printer) {
    std::u16string document = u"Bench page", datatype = u"RAW";
    DOC_INFO_1W info{document.data(), nullptr, datatype.data()};
    return StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info));
}

bool FinishJob(HANDLE printer, std::string& job) {
    DWORD written = 0;
    return WritePrinter(printer, job.data(), static_cast<DWORD>(job.size()), &written) && EndDocPrinter(printer);
}

enum class Timed { WholeJob, StartOnly };

// The argument is the number of earlier jobs in the folder. Each job is
// removed again untimed, so that every job finds the same folder.
void RunJobs(benchmark::State& state, Timed timed) {
    BenchPrinterRoot root(kRootPattern, kPrinter, u"IP_192.0.2.12");
    PlaceEarlierJobs(root.SpoolFolder(), state.range(0));
    std::u16string name = kPrinter;
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr)) {
        state.SkipWithError("the bench printer could not be opened");
        return;
    }
    std::string job = OnePageJob();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const DWORD id = StartJob(printer);
        const auto started = std::chrono::steady_clock::now();
        const bool printed = id != 0 && FinishJob(printer, job);
        const auto end = timed == Timed::WholeJob ? std::chrono::steady_clock::now() : started;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!printed) {
            state.SkipWithError("the job could not be spooled");
            break;
        }
        std::filesystem::remove(root.SpoolFolder() / JobFileName(id, "SPL"));
        std::filesystem::remove(root.SpoolFolder() / JobFileName(id, "SHD"));
    }
    ClosePrinter(printer);
}

// StartDocPrinterW, a page through WritePrinter, EndDocPrinter.
void BM_OnePageJob(benchmark::State& state) { RunJobs(state, Timed::WholeJob); }

// StartDocPrinterW alone, where the job's number is found.
void BM_StartDocPrinter(benchmark::State& state) { RunJobs(state, Timed::StartOnly); }

}  // namespace

BENCHMARK(BM_OnePageJob)->Arg(0)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartDocPrinter)->Arg(0)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
