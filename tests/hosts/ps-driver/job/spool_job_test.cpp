/*
 * Checks the life of a spool job, from opening through buffered writes and flushes to its end, and
 * what remains when the spooler refuses a step. Some tests drive the job directly and others
 * through a whole driver session, which must stop and report the job's error. Failures are
 * provoked for real, by limiting the size of files the process may write or by removing the spool
 * folder in the temporary machine root. A job keeps its first error, and its id stays readable so
 * that the tests can look for leftover files.
 */
#include "hosts/ps-driver/job/spool_job.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "hosts/ps-driver/ps_driver_session.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/printer_driver_ps.h"
#include "winapi/spooler_jobs.h"

namespace {

using psdriver::PieceOrigin;
using psdriver::SpoolJob;

constexpr char16_t kPrinter[] = u"Spool";

// Files this process writes cannot grow past the limit while the object
// lives: a write beyond it fails instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit is set, and the destructor undoes both in
        // reverse, so no write can meet the limit while the signal would still end the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit keeps its value, since an unprivileged
        // process could not raise it again afterwards.
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class SpoolJobs : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter);
        printer_ = testing_support::OpenTestPrinter(kPrinter, PRINTER_ACCESS_USE);
        ASSERT_NE(printer_, nullptr);
    }
    void TearDown() override {
        if (printer_ != nullptr) ClosePrinter(printer_);
    }

    std::filesystem::path SpoolFolder() const { return root_.path() / "Windows/System32/spool/PRINTERS"; }
    std::filesystem::path JobFile(DWORD jobId, const char* extension) const {
        // Job 7 gives "00007.SPL". Ten digits, the point, three letters and the terminator need 15
        // characters, so every DWORD fits.
        char name[16];
        std::snprintf(name, sizeof name, "%05u.%s", static_cast<unsigned>(jobId), extension);
        return SpoolFolder() / name;
    }
    std::filesystem::path ShadowFile(DWORD jobId) const { return JobFile(jobId, "SHD"); }
    std::filesystem::path SpoolFile(DWORD jobId) const { return JobFile(jobId, "SPL"); }
    // The bytes EnumJobsW needs for the printer's queue: 0 when it is empty.
    DWORD QueuedJobBytes() const {
        DWORD needed = 0;
        DWORD returned = 0;
        // With no buffer the call only reports the size it needs. Its return value is ignored
        // because failing for lack of room is the expected outcome when jobs are queued.
        EnumJobsW(printer_, 0, 100, 1, nullptr, 0, &needed, &returned);
        return needed;
    }
    // A failed job leaves nothing behind: no spool or shadow file, no
    // entry in the queue.
    void ExpectNothingLeftOf(DWORD jobId) const {
        EXPECT_FALSE(std::filesystem::exists(SpoolFile(jobId)));
        EXPECT_FALSE(std::filesystem::exists(ShadowFile(jobId)));
        EXPECT_EQ(QueuedJobBytes(), 0u) << "the job is still queued";
    }

    // Success here means that the job accepted the piece, not that the bytes are in the spool
    // file; they get there at a flush or at the close.
    void Write(SpoolJob& job, PieceOrigin origin, DWORD point, const std::string& piece) {
        EXPECT_TRUE(job.Write(origin, point, piece.data(), static_cast<DWORD>(piece.size())));
    }

    testing_support::TemporaryMachineRoot root_;
    HANDLE printer_ = nullptr;
};

TEST_F(SpoolJobs, PiecesReachTheSpoolFileWhenFlushedInTheOrderWritten) {
    SpoolJob job;
    ASSERT_TRUE(job.Open(printer_, u"Held"));
    Write(job, PieceOrigin::Driver, 0, "%!PS-Adobe-3.0\n");
    Write(job, PieceOrigin::Plugin, PSINJECT_COMMENTS, "%%DWERN-ForEx: jdoe\r\n");
    EXPECT_EQ(job.Text(), "");
    ASSERT_TRUE(job.Flush());
    EXPECT_EQ(job.Text(), "%!PS-Adobe-3.0\n%%DWERN-ForEx: jdoe\r\n");
    Write(job, PieceOrigin::Driver, 0, "%%EOF\n");
    // The shadow file appears only when the job ends, so its absence here and presence after Close
    // mark that moment.
    EXPECT_FALSE(std::filesystem::exists(ShadowFile(job.JobId())));
    ASSERT_TRUE(job.Close());
    EXPECT_EQ(job.Text(), "%!PS-Adobe-3.0\n%%DWERN-ForEx: jdoe\r\n%%EOF\n");
    EXPECT_TRUE(std::filesystem::exists(ShadowFile(job.JobId())));
    EXPECT_EQ(job.Error(), ERROR_SUCCESS);
    EXPECT_EQ(job.PieceCount(), 3u);
}

// Tallies are kept per pair of origin and injection point, in the order in which each pair first
// appears. The fourth piece therefore joins the first tally instead of opening another.
TEST_F(SpoolJobs, TalliesAddUpThePiecesOfEachOriginAndPoint) {
    SpoolJob job;
    ASSERT_TRUE(job.Open(printer_, u"Counted"));
    Write(job, PieceOrigin::Plugin, PSINJECT_BEGINSETUP, "%%DWERN-BitmapSize: 1 2\r\nA /B 1 put\r\nA /C undef\r\n");
    Write(job, PieceOrigin::Driver, 0, "showpage\n");
    Write(job, PieceOrigin::Plugin, PSINJECT_PAGETRAILER, "D /E known { D /E get exec } if\r\n");
    Write(job, PieceOrigin::Plugin, PSINJECT_BEGINSETUP, "F /G 2 put\r\n");
    ASSERT_TRUE(job.Close());

    const std::vector<psdriver::PieceTally>& tallies = job.Tallies();
    ASSERT_EQ(tallies.size(), 3u);
    EXPECT_EQ(tallies[0].origin, PieceOrigin::Plugin);
    EXPECT_EQ(tallies[0].injectionPoint, PSINJECT_BEGINSETUP);
    EXPECT_EQ(tallies[0].pieces, 2u);
    // The two BEGINSETUP pieces have 49 and 12 bytes, line ends included. Their three entries are
    // two puts and one undef.
    EXPECT_EQ(tallies[0].bytes, 61u);
    EXPECT_EQ(tallies[0].entries, 3u);
    EXPECT_EQ(tallies[0].comments, 1u);
    EXPECT_EQ(tallies[0].calls, 0u);
    EXPECT_EQ(tallies[1].origin, PieceOrigin::Driver);
    EXPECT_EQ(tallies[1].pieces, 1u);
    EXPECT_EQ(tallies[2].injectionPoint, PSINJECT_PAGETRAILER);
    EXPECT_EQ(tallies[2].calls, 1u);
    EXPECT_EQ(job.PieceCount(), 4u);
}

TEST_F(SpoolJobs, AJobNotKeepingTalliesStillCountsItsPieces) {
    SpoolJob job;
    // Set before the job is opened, so that no piece has been tallied yet.
    job.KeepTallies(false);
    ASSERT_TRUE(job.Open(printer_, u"Uncounted"));
    Write(job, PieceOrigin::Driver, 0, "%!PS-Adobe-3.0\n");
    ASSERT_TRUE(job.Close());
    EXPECT_TRUE(job.Tallies().empty());
    EXPECT_EQ(job.PieceCount(), 1u);
}

TEST_F(SpoolJobs, AWriteTheSpoolerRefusesFailsTheJobAndAbortsIt) {
    SpoolJob job;
    ASSERT_TRUE(job.Open(printer_, u"Too big"));
    // Makes the later check of an empty queue meaningful: the job was in it before it failed.
    ASSERT_NE(QueuedJobBytes(), 0u);
    const std::string page(64 * 1024, 'x');
    // The write comes before the limit and succeeds because the piece is only buffered. The flush
    // then has 64 KiB to write where 4 KiB are allowed.
    Write(job, PieceOrigin::Driver, 0, page);
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(job.Flush());
    }
    EXPECT_NE(job.Error(), ERROR_SUCCESS);
    const DWORD failure = job.Error();
    // The limit is lifted by now, so these refusals come from the failed job itself and not from
    // the file system.
    EXPECT_FALSE(job.Write(PieceOrigin::Driver, 0, "more", 4));
    EXPECT_FALSE(job.Close());
    EXPECT_EQ(job.Error(), failure) << "the first failure is what the job tells";
    ExpectNothingLeftOf(job.JobId());
}

TEST_F(SpoolJobs, AnEndTheSpoolerRefusesFailsTheJobWithItsError) {
    SpoolJob job;
    ASSERT_TRUE(job.Open(printer_, u"Unended"));
    Write(job, PieceOrigin::Driver, 0, "%!PS-Adobe-3.0\n");
    // The shadow file that ends the job cannot be made.
    std::filesystem::remove_all(SpoolFolder());
    EXPECT_FALSE(job.Close());
    EXPECT_NE(job.Error(), ERROR_SUCCESS);
    // The spooler's last error must survive the close, so nothing that could set it may come
    // between the two.
    EXPECT_EQ(job.Error(), GetLastError());
}

TEST_F(SpoolJobs, AJobThatCannotStartGivesTheSpoolersError) {
    ClosePrinter(printer_);
    // Cleared so that TearDown does not close the handle a second time.
    printer_ = nullptr;
    SpoolJob job;
    EXPECT_FALSE(job.Open(nullptr, u"Nowhere"));
    EXPECT_EQ(job.Error(), ERROR_INVALID_HANDLE);
    // A job that never started cannot be closed successfully either.
    EXPECT_FALSE(job.Close());
}

TEST_F(SpoolJobs, ASessionWhoseJobFailsStopsDrawingAndTellsTheError) {
    psdriver::SessionOptions options;
    options.printerName = kPrinter;
    int pagesDrawn = 0;
    options.afterPage = [&pagesDrawn](int) { ++pagesDrawn; };
    psdriver::PsDriverSession session(options);
    // Each step must succeed before the next is tried: the driver is loaded, the DEVMODE prepared
    // and the device enabled before anything is printed. The size limit comes later so that it
    // hits the job only.
    ASSERT_EQ(session.Load(), S_OK);
    ASSERT_EQ(session.PrepareDevmode(), S_OK);
    ASSERT_EQ(session.Enable(), S_OK);
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(session.PrintDocument(u"Too long", 200));
    }
    EXPECT_NE(session.Spool().Error(), ERROR_SUCCESS);
    // The count tells that the session gave up early instead of drawing the remaining pages into a
    // dead job.
    EXPECT_LT(pagesDrawn, 200);
    ExpectNothingLeftOf(session.Spool().JobId());
}

TEST_F(SpoolJobs, ASessionWhoseJobCannotBeEndedTellsTheError) {
    psdriver::SessionOptions options;
    options.printerName = kPrinter;
    options.afterPage = [this](int page) {
        // The folder vanishes while the document is being printed, so the job has begun normally
        // and the shadow file that ends it can no longer be made.
        if (page == 2) std::filesystem::remove_all(SpoolFolder());
    };
    psdriver::PsDriverSession session(options);
    ASSERT_EQ(session.Load(), S_OK);
    ASSERT_EQ(session.PrepareDevmode(), S_OK);
    ASSERT_EQ(session.Enable(), S_OK);
    EXPECT_FALSE(session.PrintDocument(u"Unended", 3));
    EXPECT_NE(session.Spool().Error(), ERROR_SUCCESS);
}

}  // namespace
