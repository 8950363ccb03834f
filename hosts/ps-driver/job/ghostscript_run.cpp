/*
 * Runs gs through ChildProcess on a prologue file and a job held in a temporary file, and reports
 * its output, exit status and page count. A last PostScript command, run after both files, prints
 * the count behind a marker; TakePageCount finds that line, reads the number and cuts the line
 * from the output.
 */
#include "hosts/ps-driver/job/ghostscript_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "hosts/process/child_process.h"

namespace psdriver {

namespace {

constexpr char kGhostscript[] = "gs";
// Must be the same text that kReportPages prints, or the count is not found.
constexpr std::string_view kPagesMarker = "%%PAGECOUNT ";
constexpr char kReportPages[] = "(%%PAGECOUNT ) print currentpagedevice /PageCount get ==";

// Takes the page count's line out of the output.
int TakePageCount(std::string& output) {
    // The last marker wins, because the report comes after what the job itself printed. When gs
    // stops before the report there may be no marker, and the count is -1.
    const std::size_t at = output.rfind(kPagesMarker);
    if (at == std::string::npos) return -1;
    const std::size_t end = output.find('\n', at);
    const int pages = std::atoi(output.c_str() + at + kPagesMarker.size());
    // From "hello\n%%PAGECOUNT 3\n" this erases 14 characters, the line feed included, and leaves
    // "hello\n".
    output.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    return pages;
}

// A temporary file holding the text, removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view text) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ps-job-XXXXXX").string();
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0) return;
        ::close(descriptor);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

bool GhostscriptAvailable() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view folders(path);
    while (!folders.empty()) {
        // Without a further colon, substr takes the rest as the last folder, and the break below
        // ends the loop after it.
        const std::size_t colon = folders.find(':');
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / kGhostscript;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return false;
}

GhostscriptRun RunGhostscript(std::string_view postscript, const std::string& prologuePath) {
    GhostscriptRun run;
    const TemporaryFile job(postscript);
    hostprocess::ChildProcess ghostscript;
    // If the job file cannot be made or gs does not start, the caller gets the defaults: started
    // false, exit status and pages -1. The prologue stands before the job so that its definitions
    // exist when the job runs.
    if (job.Path().empty() || !ghostscript.Start({.program = kGhostscript,
                                                  .arguments = {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage",
                                                                prologuePath, job.Path(), "-c", kReportPages},
                                                  .streams = hostprocess::ChildStreams::CapturedOutput})) {
        return run;
    }
    run.started = true;
    run.output = ghostscript.ReadOutput();
    run.exitStatus = ghostscript.Wait();
    run.pages = TakePageCount(run.output);
    return run;
}

}  // namespace psdriver
