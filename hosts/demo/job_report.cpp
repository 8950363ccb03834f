/*
 * Writes a readable report on a finished print job and tells whether the job passed. Both report
 * functions parse the job's envelope first and run the PostScript inside it through Ghostscript
 * last. ReportJob also lists what the plug-in wrote and judges the run by the number of device
 * procedure calls, while ReportTabJob judges it by the number of sheets printed. A job that cannot
 * be parsed, or cannot be run because Ghostscript is absent, gives false.
 */
#include "hosts/demo/job_report.h"

#include <optional>

#include "hosts/ps-driver/job/ghostscript_run.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "winapi/printer_driver_ps.h"

namespace demo {

namespace {

struct PointName {
    DWORD point;
    const char* name;
};

constexpr PointName kPointNames[] = {
    {PSINJECT_BEGINSTREAM, "stream begin"}, {PSINJECT_PSADOBE, "before %!PS-Adobe"},
    {PSINJECT_COMMENTS, "header comments"}, {PSINJECT_BEGINSETUP, "set-up"},
    {PSINJECT_ENDSETUP, "end of set-up"},   {PSINJECT_BEGINPAGESETUP, "page set-up"},
    {PSINJECT_PAGETRAILER, "page trailer"}, {PSINJECT_TRAILER, "trailer"},
    {PSINJECT_ENDSTREAM, "stream end"},
};

// Points outside the table share the name "other", so several rows of a report may carry it.
const char* NameOfPoint(DWORD point) {
    for (const PointName& entry : kPointNames) {
        if (entry.point == point) return entry.name;
    }
    return "other";
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The tallies come in the order the job first reached their points.
void ReportPlugInPieces(const psdriver::SpoolJob& job, std::FILE* out) {
    std::fprintf(out, "What the plug-in wrote, by injection point:\n");
    for (const psdriver::PieceTally& pieces : job.Tallies()) {
        // Pieces of any other origin are left out, so the byte counts listed need not add up to
        // the size of the job.
        if (pieces.origin != psdriver::PieceOrigin::Plugin) continue;
        std::fprintf(out, "  %-18s %3zu piece(s) %7zu bytes", NameOfPoint(pieces.injectionPoint), pieces.pieces,
                     pieces.bytes);
        if (pieces.entries > 0) std::fprintf(out, ", %zu DWTNFeatures entries", pieces.entries);
        if (pieces.calls > 0) std::fprintf(out, ", %zu guarded device calls", pieces.calls);
        if (pieces.comments > 0) std::fprintf(out, ", %zu DSC comment(s)", pieces.comments);
        std::fprintf(out, "\n");
    }
}

bool runGhostscript(const std::string& postscript, int pages, std::FILE* out) {
    if (!psdriver::GhostscriptAvailable()) {
        std::fprintf(out, "Ghostscript: not installed (gs), the job was not run\n");
        return false;
    }
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(postscript, DEVICE_PROCEDURES_PATH);
    const std::size_t calls = Count(run.output, "called Dwern_");
    // Three calls for the job and four for each page: 3 pages make 2 + 12 + 1 = 15. A change in
    // what the plug-in calls per job or page must be followed here.
    const std::size_t expected = 2 + 4 * static_cast<std::size_t>(pages) + 1;
    // The count must match exactly, so a missing or surplus call fails the job even when
    // Ghostscript exits with 0.
    const bool ok = run.started && run.exitStatus == 0 && calls == expected;
    std::fprintf(out,
                 "Ghostscript (gs -dNOPAUSE -dBATCH -sDEVICE=nullpage, with the device's procedures as no-ops):\n");
    std::fprintf(out, "  %s; %zu of %zu device procedure calls made\n",
                 ok ? "the PostScript runs without error" : "FAILED", calls, expected);
    // Ghostscript's own output is shown just for a failed run, where it helps to find the cause.
    if (!ok) std::fprintf(out, "%s\n", run.output.c_str());
    return ok;
}

}  // namespace

// The plug-in's pieces are reported before Ghostscript runs, so they are in the report even if the
// run fails.
bool ReportJob(const psdriver::SpoolJob& job, const std::string& spoolPath, int pages, std::FILE* out) {
    const std::string text = job.Text();
    std::fprintf(out, "The job: %s (%zu bytes, %d pages)\n", spoolPath.c_str(), text.size(), pages);
    std::string error;
    const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(text, error);
    if (!envelope) {
        std::fprintf(out, "  not a PJL job: %s\n", error.c_str());
        return false;
    }
    std::fprintf(out, "PJL envelope: universal exit, %zu PJL lines (CR LF each), PostScript, universal exit:\n",
                 envelope->lines.size());
    for (const std::string& line : envelope->lines) std::fprintf(out, "  %s\n", line.c_str());
    ReportPlugInPieces(job, out);
    return runGhostscript(envelope->postscript, pages, out);
}

// Takes the job as text, without the tallies of a SpoolJob, so it has no list by injection point.
// The caller says how many sheets the tabs add to the pages.
bool ReportTabJob(const std::string& text, const std::string& spoolPath, int pages, int extraSheets, std::FILE* out) {
    std::fprintf(out, "The job with tab sheets: %s (%zu bytes, %d pages)\n", spoolPath.c_str(), text.size(), pages);
    std::string error;
    const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(text, error);
    if (!envelope) {
        std::fprintf(out, "  not a PJL job: %s\n", error.c_str());
        return false;
    }
    // This count is for the reader of the report; the result does not depend on it.
    const std::size_t sheets = Count(envelope->postscript, "DwernTABdict /Dwern_TP2 get exec");
    std::fprintf(out, "  %zu tab sheet(s) printed by jobs of their own and spliced in\n", sheets);
    if (!psdriver::GhostscriptAvailable()) {
        std::fprintf(out, "  Ghostscript: not installed (gs), the job was not run\n");
        return false;
    }
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(envelope->postscript, DEVICE_PROCEDURES_PATH);
    // Each inserted sheet comes out as a page of its own. With DemoExtraTabSheets, 3 pages and 2
    // extra sheets must give 5, and 9 pages with 1 extra must give 10.
    const bool ok = run.started && run.exitStatus == 0 && run.pages == pages + extraSheets;
    std::fprintf(out, "  Ghostscript: %s, %d sheets for %d pages\n", ok ? "runs without error" : "FAILED", run.pages,
                 pages);
    if (!ok) std::fprintf(out, "%s\n", run.output.c_str());
    return ok;
}

}  // namespace demo
