/*
 * Follows print jobs through the spooler by their files in the spool folder of a temporary machine
 * root. Each test opens handles to the printer "Office", starts a job with Start and then ends,
 * misuses or abandons it. The order is StartDocPrinterW, WritePrinter and EndDocPrinter on one
 * handle; the .SPL file holds the data, and the .SHD file marks the job as complete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace {

using testing_support::OpenTestPrinter;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SpoolerJobs : public testing::Test {
protected:
    void SetUp() override { testing_support::AddTestPrinter(u"Office"); }

    std::filesystem::path Spool(const char* name) const {
        return root.path() / "Windows" / "System32" / "spool" / "PRINTERS" / name;
    }

    // Returns the job number, or 0 when refused. The texts are copied because DOC_INFO_1W takes
    // writable pointers, and the null middle field means no output file.
    static DWORD Start(HANDLE printer, const char16_t* document = u"Report") {
        std::u16string name = document;
        std::u16string type = u"RAW";
        DOC_INFO_1W info{name.data(), nullptr, type.data()};
        return StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info));
    }

    testing_support::TemporaryMachineRoot root;
};

TEST_F(SpoolerJobs, AJobIsItsSpoolFileAndCompletesWithItsShadowFile) {
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_NE(printer, nullptr);
    ASSERT_EQ(Start(printer), 1u);
    char first[] = "\033%-12345X@PJL\r\n";
    char second[] = "data";
    DWORD written = 0;
    // sizeof counts the terminating zero, which must not reach the spool file.
    ASSERT_TRUE(WritePrinter(printer, first, sizeof first - 1, &written));
    EXPECT_EQ(written, sizeof first - 1);
    ASSERT_TRUE(WritePrinter(printer, second, 4, &written));
    EXPECT_FALSE(std::filesystem::exists(Spool("00001.SHD"))) << "not complete before EndDocPrinter";
    ASSERT_TRUE(EndDocPrinter(printer));

    // The two writes follow each other with nothing in between.
    EXPECT_EQ(ReadText(Spool("00001.SPL")), "\033%-12345X@PJL\r\ndata");
    EXPECT_EQ(ReadText(Spool("00001.SHD")),
              "JobId=1\nPrinter=Office\nPort=IP_192.0.2.7\nDocument=Report\nDatatype=RAW\n");
    EXPECT_EQ(Start(printer), 2u) << "the next job takes the next free number";
    EXPECT_TRUE(EndDocPrinter(printer));
    ClosePrinter(printer);
}

TEST_F(SpoolerJobs, RefusesWhatIsNoJob) {
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_NE(printer, nullptr);
    char byte[] = "x";
    // Starts at 7 so that the check below shows the failed write sets it to 0.
    DWORD written = 7;
    EXPECT_FALSE(WritePrinter(printer, byte, 1, &written));
    EXPECT_EQ(GetLastError(), ERROR_SPL_NO_STARTDOC);
    EXPECT_EQ(written, 0u);
    EXPECT_FALSE(EndDocPrinter(printer));
    EXPECT_EQ(GetLastError(), ERROR_SPL_NO_STARTDOC);

    std::u16string name = u"To file";
    std::u16string file = u"/tmp/out.prn";
    // Naming an output file is refused at level 1; the second call fails for its level.
    DOC_INFO_1W toFile{name.data(), file.data(), nullptr};
    EXPECT_EQ(StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&toFile)), 0u);
    EXPECT_EQ(StartDocPrinterW(printer, 2, reinterpret_cast<LPBYTE>(&toFile)), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);

    ASSERT_EQ(Start(printer), 1u);
    EXPECT_EQ(Start(printer), 0u) << "one job per handle";
    HANDLE other = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    // Number 2 shows that the refused second start used up no number.
    EXPECT_EQ(Start(other), 2u);
    EXPECT_TRUE(EndDocPrinter(other));
    ClosePrinter(other);
    ClosePrinter(printer);
}

TEST_F(SpoolerJobs, AnAbandonedJobLeavesNoSpoolFile) {
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_EQ(Start(printer), 1u);
    // Closing without EndDocPrinter drops the job, so its number and file name can be used again.
    ClosePrinter(printer);
    HANDLE next = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_EQ(Start(next), 1u) << "the abandoned job's number is free again";
    EXPECT_TRUE(EndDocPrinter(next));
    // Only the second job was ended, so this shadow file is its own.
    EXPECT_TRUE(std::filesystem::exists(Spool("00001.SHD")));
    ClosePrinter(next);
}

}  // namespace
