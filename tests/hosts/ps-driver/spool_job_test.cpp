/*
 * Checks how a spool job takes in pieces of PostScript: they are held back until a flush or a
 * close, reach the spool file in the order written, and are tallied by origin and injection point.
 * The fixture opens a test printer in a temporary machine root, and each test opens a job on that
 * handle. The tests write through one helper and then compare the job's text, tallies and piece
 * count.
 */
#include "hosts/ps-driver/spool_job.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/printer_driver_ps.h"

namespace {

using psdriver::PieceOrigin;
using psdriver::SpoolJob;

constexpr char16_t kPrinter[] = u"Spool";

class SpoolJobs : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter);
        printer_ = testing_support::OpenTestPrinter(kPrinter, PRINTER_ACCESS_USE);
        ASSERT_NE(printer_, nullptr);
    }
    void TearDown() override {
        // googletest runs TearDown even when SetUp failed, so the handle may still be null here.
        if (printer_ != nullptr) ClosePrinter(printer_);
    }

    std::filesystem::path SpoolFolder() const { return root_.path() / "Windows/System32/spool/PRINTERS"; }
    std::filesystem::path ShadowFile(DWORD jobId) const {
        char name[16];
        // Pads the job's number to five digits: job 7 gives 00007.SHD.
        std::snprintf(name, sizeof name, "%05u.SHD", static_cast<unsigned>(jobId));
        return SpoolFolder() / name;
    }

    void Write(SpoolJob& job, PieceOrigin origin, DWORD point, const std::string& piece) {
        job.Write(origin, point, piece.data(), static_cast<DWORD>(piece.size()));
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
    job.Flush();
    EXPECT_EQ(job.Text(), "%!PS-Adobe-3.0\n%%DWERN-ForEx: jdoe\r\n");
    Write(job, PieceOrigin::Driver, 0, "%%EOF\n");
    // The shadow file must not exist while the job is open; it is expected once the job has been
    // closed.
    EXPECT_FALSE(std::filesystem::exists(ShadowFile(job.JobId())));
    job.Close();
    // The last piece was never flushed by hand, so closing has to write out what is still held.
    EXPECT_EQ(job.Text(), "%!PS-Adobe-3.0\n%%DWERN-ForEx: jdoe\r\n%%EOF\n");
    EXPECT_TRUE(std::filesystem::exists(ShadowFile(job.JobId())));
    EXPECT_EQ(job.PieceCount(), 3u);
}

TEST_F(SpoolJobs, TalliesAddUpThePiecesOfEachOriginAndPoint) {
    SpoolJob job;
    ASSERT_TRUE(job.Open(printer_, u"Counted"));
    Write(job, PieceOrigin::Plugin, PSINJECT_BEGINSETUP, "%%DWERN-BitmapSize: 1 2\r\nA /B 1 put\r\nA /C undef\r\n");
    Write(job, PieceOrigin::Driver, 0, "showpage\n");
    Write(job, PieceOrigin::Plugin, PSINJECT_PAGETRAILER, "D /E known { D /E get exec } if\r\n");
    Write(job, PieceOrigin::Plugin, PSINJECT_BEGINSETUP, "F /G 2 put\r\n");
    job.Close();

    const std::vector<psdriver::PieceTally>& tallies = job.Tallies();
    // Four pieces make three tallies, in the order in which each pair of origin and point first
    // appeared; the fourth piece joins the first tally.
    ASSERT_EQ(tallies.size(), 3u);
    EXPECT_EQ(tallies[0].origin, PieceOrigin::Plugin);
    EXPECT_EQ(tallies[0].injectionPoint, PSINJECT_BEGINSETUP);
    EXPECT_EQ(tallies[0].pieces, 2u);
    // The first piece has 25 + 12 + 12 = 49 bytes, line ends included, and the fourth has 12,
    // which makes 61.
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
    job.KeepTallies(false);
    ASSERT_TRUE(job.Open(printer_, u"Uncounted"));
    Write(job, PieceOrigin::Driver, 0, "%!PS-Adobe-3.0\n");
    job.Close();
    EXPECT_TRUE(job.Tallies().empty());
    // The count must not be derived from the tallies, which are empty here.
    EXPECT_EQ(job.PieceCount(), 1u);
}

}  // namespace
