// The probe round on a printer whose driver is the graphics tests' probe.
#include "tab/probe_jobs.h"

#include <gtest/gtest.h>

#include "tab/job_notification_waits.h"
#include "tests/winapi/gdi_probe/probe_printer.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/spooler_jobs.h"

namespace {

// Fixture that leaves the driver setup to ProbePrinter and needs no TearDown, because its members
// release what they hold.
class ProbeJobs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe_.Loaded());
        // Points at the probe's own list rather than a copy, so calls recorded later show up in
        // it.
        calls_ = &probe_.Calls();
        printer_.Open(gdi_probe::kProbePrinter, settings::kPrinterFullAccess);
        ASSERT_TRUE(printer_.IsUsable());
    }

    int Count(const char* name) const { return static_cast<int>(probe_.CallsNamed(name).size()); }
    // The size query fails for lack of a buffer but still sets needed. An empty queue needs 0
    // bytes and gives 0.
    DWORD QueuedJobs() {
        DWORD needed = 0;
        DWORD returned = 0;
        EnumJobsW(printer_.Handle(), 0, 100, 1, nullptr, 0, &needed, &returned);
        return needed / sizeof(JOB_INFO_1W);
    }

    // The order of the members matters: probe_ is built from the path of root_, and destruction
    // runs backwards, so printer_ goes first, then probe_, then root_.
    testing_support::TemporaryMachineRoot root_;
    gdi_probe::ProbePrinter probe_{root_.path()};
    std::vector<gdi_probe::ProbeCall>* calls_ = nullptr;
    settings::PrinterHandle printer_;
};

TEST_F(ProbeJobs, StartAndAbortFourJobsAndWaitUntilTheyAreGone) {
    // Stays in scope to the end of the test, so the handle passed to RunProbeJobs is valid for the
    // whole round.
    const tab::JobNotifications changes(printer_.Handle());
    ASSERT_TRUE(changes.Valid());
    DEVMODEW devmode{};
    devmode.dmSize = sizeof devmode;
    tab::RunProbeJobs(printer_, &devmode, changes.Handle());
    EXPECT_EQ(Count("StartDoc"), 4);
    int aborted = 0;
    for (const gdi_probe::ProbeCall& call : *calls_) aborted += call.name == "EndDoc" && call.flags == ED_ABORTDOC;
    EXPECT_EQ(aborted, 4);
    EXPECT_EQ(QueuedJobs(), 0u);
}

TEST_F(ProbeJobs, RunWithoutAWaitWithoutNotificationsAndNotAtAllWithoutADevmode) {
    tab::RunProbeJobs(printer_, nullptr, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Count("StartDoc"), 0);
    DEVMODEW devmode{};
    devmode.dmSize = sizeof devmode;
    tab::RunProbeJobs(printer_, &devmode, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Count("StartDoc"), 4);
}

}  // namespace
