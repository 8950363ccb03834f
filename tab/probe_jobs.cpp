/*
 * Sends a burst of short-lived RAW jobs through the spooler over a second handle to the same
 * printer, then waits on the caller's change notification until they are finished before deleting
 * their contexts.
 */
#include "tab/probe_jobs.h"

#include <array>

#include "tab/job_notification_waits.h"
#include "winapi/files.h"
#include "winapi/gdi.h"

namespace tab {

void RunProbeJobs(const settings::PrinterHandle& printer, const DEVMODEW* devmode, HANDLE change) {
    if (devmode == nullptr) return;
    const std::u16string name = printer.PrinterName();
    settings::PrinterHandle probe;
    probe.Open(name.c_str(), settings::kPrinterUseAccess);
    const std::u16string probeName = probe.PrinterName();
    std::array<HDC, kProbeJobCount> contexts{};
    for (HDC& context : contexts) context = CreateDCW(u"WINSPOOL", probeName.c_str(), nullptr, devmode);
    DOCINFOW info{sizeof(DOCINFOW), nullptr, nullptr, u"RAW", 0};
    // A slot whose context could not be created keeps job number 0.
    std::array<std::int32_t, kProbeJobCount> jobs{};
    for (int i = 0; i < kProbeJobCount; ++i) {
        if (contexts[i] != nullptr) jobs[i] = StartDocW(contexts[i], &info);
    }
    // Aborting begins only after a start was tried on every context, so no job is aborted before
    // the last one starts.
    for (HDC context : contexts) {
        if (context != nullptr) AbortDoc(context);
    }
    JobFinishedPredicate finished(jobs);
    if (change != nullptr && change != INVALID_HANDLE_VALUE) WaitForJobNotification(change, &finished);
    for (HDC context : contexts) {
        if (context != nullptr) DeleteDC(context);
    }
}

}  // namespace tab
