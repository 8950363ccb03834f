// The probe round on a printer whose driver is the graphics tests' probe.
#include "tab/probe_jobs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/winapi/gdi_probe/probe_calls.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/loader.h"
#include "winapi/spooler_jobs.h"

namespace {

// Fixture that makes the probe library the driver of the printer "Office". It loads the same
// driver file itself and takes from its ProbeCalls export a pointer to the list of recorded calls,
// which the tests read after a round.
class ProbeJobs : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        const std::filesystem::path driver = root_.path() / "Windows/System32/spool/drivers/x64/3/driver.dll";
        std::filesystem::copy_file(GDI_PROBE_PATH, driver);
        probe_ = LoadLibraryW(driver.u16string().c_str());
        // A failed assert leaves SetUp here, so GetProcAddress is never asked about a null module.
        ASSERT_NE(probe_, nullptr);
        calls_ = reinterpret_cast<gdi_probe::ProbeCallsFunction>(GetProcAddress(probe_, "ProbeCalls"))();
        // Drops whatever was recorded up to here, so the counts in a test start at zero.
        calls_->clear();
        printer_.Open(u"Office", settings::kPrinterFullAccess);
        ASSERT_TRUE(printer_.IsUsable());
    }
    void TearDown() override {
        printer_.Close();
        FreeLibrary(probe_);
    }

    int Count(const char* name) const {
        int count = 0;
        for (const gdi_probe::ProbeCall& call : *calls_) count += call.name == name ? 1 : 0;
        return count;
    }
    // Asks with no buffer, so EnumJobsW only reports the bytes it would need. Each job takes at
    // least one JOB_INFO_1W, so 0 means that the queue is empty, the one value the tests compare
    // with.
    DWORD QueuedJobs() {
        DWORD needed = 0;
        DWORD returned = 0;
        EnumJobsW(printer_.Handle(), 0, 100, 1, nullptr, 0, &needed, &returned);
        return needed / sizeof(JOB_INFO_1W);
    }

    testing_support::TemporaryMachineRoot root_;
    HMODULE probe_ = nullptr;
    std::vector<gdi_probe::ProbeCall>* calls_ = nullptr;
    settings::PrinterHandle printer_;
};

TEST_F(ProbeJobs, StartAndAbortFourJobsAndWaitUntilTheyAreGone) {
    // The structures only point to one another, so fields and type must live until the call below
    // has returned. The 3 is the length of fields, and the 1 in options is the number of types.
    WORD fields[] = {JOB_NOTIFY_FIELD_STATUS, JOB_NOTIFY_FIELD_POSITION, JOB_NOTIFY_FIELD_PRIORITY};
    PRINTER_NOTIFY_OPTIONS_TYPE type{JOB_NOTIFY_TYPE, 0, 0, 0, 3, fields};
    PRINTER_NOTIFY_OPTIONS options{2, PRINTER_NOTIFY_OPTIONS_REFRESH, 1, &type};
    HANDLE change = FindFirstPrinterChangeNotification(printer_.Handle(), PRINTER_CHANGE_JOB, 0, &options);
    ASSERT_NE(change, INVALID_HANDLE_VALUE);
    DEVMODEW devmode{};
    devmode.dmSize = sizeof devmode;
    tab::RunProbeJobs(printer_, &devmode, change);
    FindClosePrinterChangeNotification(change);
    EXPECT_EQ(Count("StartDoc"), 4);
    int aborted = 0;
    // A driver's EndDoc ends printed and aborted documents alike. Only the ED_ABORTDOC flag tells
    // them apart, so the name alone would not prove an abort.
    for (const gdi_probe::ProbeCall& call : *calls_) aborted += call.name == "EndDoc" && call.flags == ED_ABORTDOC;
    EXPECT_EQ(aborted, 4);
    EXPECT_EQ(QueuedJobs(), 0u);
}

// The call list is not cleared between the two rounds: the 4 at the end is the total of both, so
// the round without a devmode adds nothing to it.
TEST_F(ProbeJobs, RunWithoutAWaitWithoutNotificationsAndNotAtAllWithoutADevmode) {
    tab::RunProbeJobs(printer_, nullptr, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Count("StartDoc"), 0);
    DEVMODEW devmode{};
    devmode.dmSize = sizeof devmode;
    tab::RunProbeJobs(printer_, &devmode, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Count("StartDoc"), 4);
}

}  // namespace
