/*
 * Checks jobs by the files they leave in the spool folder: a numbered spool file with the data,
 * and a shadow file that marks the job as complete. The fixture adds a printer under a temporary
 * root and gives access to that folder, so tests can place, rename and remove files behind the
 * spooler's back. Numbering is tested within one process, across forks and with several processes
 * at once. Full disks are imitated by a file size limit in a child process, which sends the
 * results of its calls back through a pipe.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/job_shadow.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace {

using testing_support::OpenTestPrinter;

class SpoolerJobs : public testing::Test {
protected:
    void SetUp() override { testing_support::AddTestPrinter(u"Office"); }

    std::filesystem::path Spool(const char* name) const {
        return root.path() / "Windows" / "System32" / "spool" / "PRINTERS" / name;
    }

    // The text is a filler; what counts for the numbering is the name. The temporary stream closes
    // the file at the end of the statement.
    void PlaceFile(const char* name) const { std::ofstream(Spool(name)) << "earlier"; }

    // A set, because a directory is listed in no particular order.
    std::set<std::string> SpoolFileNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Spool(""))) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // The strings are local copies, as DOC_INFO_1W wants mutable pointers that stay valid during
    // the call. Returns the job number, or 0 when no job was started.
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
    // Two writes of different size, so the check of the spool file also shows that they are joined
    // in order with nothing between them. The sizes passed leave out the terminating NUL.
    char first[] = "\033%-12345X@PJL\r\n";
    char second[] = "data";
    DWORD written = 0;
    ASSERT_TRUE(WritePrinter(printer, first, sizeof first - 1, &written));
    EXPECT_EQ(written, sizeof first - 1);
    ASSERT_TRUE(WritePrinter(printer, second, 4, &written));
    EXPECT_FALSE(std::filesystem::exists(Spool("00001.SHD"))) << "not complete before EndDocPrinter";
    ASSERT_TRUE(EndDocPrinter(printer));

    EXPECT_EQ(testing_support::ReadFileText(Spool("00001.SPL")), "\033%-12345X@PJL\r\ndata");
    EXPECT_EQ(testing_support::ReadFileText(Spool("00001.SHD")),
              "JobId=1\nPrinter=Office\nPort=IP_192.0.2.7\nDocument=Report\nDatatype=RAW\n");
    EXPECT_EQ(Start(printer), 2u) << "the next job takes the next free number";
    EXPECT_TRUE(EndDocPrinter(printer));
    ClosePrinter(printer);
}

TEST_F(SpoolerJobs, RefusesWhatIsNoJob) {
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_NE(printer, nullptr);
    char byte[] = "x";
    // Starts at 7 so that the 0 expected after the refused write must have been set by the call.
    DWORD written = 7;
    EXPECT_FALSE(WritePrinter(printer, byte, 1, &written));
    EXPECT_EQ(GetLastError(), ERROR_SPL_NO_STARTDOC);
    EXPECT_EQ(written, 0u);
    EXPECT_FALSE(EndDocPrinter(printer));
    EXPECT_EQ(GetLastError(), ERROR_SPL_NO_STARTDOC);

    std::u16string name = u"To file";
    std::u16string file = u"/tmp/out.prn";
    DOC_INFO_1W toFile{name.data(), file.data(), nullptr};
    EXPECT_EQ(StartDocPrinterW(printer, 2, reinterpret_cast<LPBYTE>(&toFile)), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);

    ASSERT_EQ(Start(printer), 1u);
    EXPECT_EQ(Start(printer), 0u) << "one job per handle";
    HANDLE other = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    // The first job is still open, yet its number is taken: the spool file exists from the start
    // of the job.
    EXPECT_EQ(Start(other), 2u);
    EXPECT_TRUE(EndDocPrinter(other));
    ClosePrinter(other);
    ClosePrinter(printer);
}

TEST_F(SpoolerJobs, AnAbandonedJobLeavesNoSpoolFile) {
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_EQ(Start(printer), 1u);
    // Closing the handle without EndDocPrinter gives up the job and removes its spool file.
    ClosePrinter(printer);
    HANDLE next = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_EQ(Start(next), 1u) << "the abandoned job's number is free again";
    EXPECT_TRUE(EndDocPrinter(next));
    EXPECT_TRUE(std::filesystem::exists(Spool("00001.SHD")));
    ClosePrinter(next);
}

// What lies in the spool folder beforehand, and the number the next job must get.
struct NumberingCase {
    const char* what;
    std::vector<const char*> files;
    std::vector<const char*> folders;
    DWORD expectedId;
};

// A number counts as taken when the name is exactly five digits and .SPL in capitals, be it a file
// or a folder. With 1, 2 and 4 taken, the gap at 3 is filled before 5 is used. A shadow file alone
// holds no number.
TEST_F(SpoolerJobs, ANewJobTakesTheLowestNumberNoSpoolFileHas) {
    const NumberingCase cases[] = {
        {"an empty folder", {}, {}, 1},
        {"a gap between jobs", {"00001.SPL", "00002.SPL", "00004.SPL"}, {}, 3},
        {"a shadow file without its spool file", {"00001.SHD"}, {}, 1},
        {"names that are no spool file", {"00001.spl", "1.SPL", "000001.SPL", "0000A.SPL", "00001.SPLX"}, {}, 1},
        {"a folder with a spool file's name", {}, {"00001.SPL"}, 2},
    };
    for (const NumberingCase& c : cases) {
        // The folder itself is replaced for each case, so the numbering must not depend on what it
        // knew about the former one.
        std::filesystem::remove_all(Spool(""));
        std::filesystem::create_directories(Spool(""));
        for (const char* name : c.files) PlaceFile(name);
        for (const char* name : c.folders) std::filesystem::create_directory(Spool(name));
        HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        EXPECT_EQ(Start(printer), c.expectedId) << c.what;
        EXPECT_TRUE(EndDocPrinter(printer)) << c.what;
        ClosePrinter(printer);
    }
}

// Starts a job on a handle of its own and completes it; its number.
DWORD PrintEmptyJob() {
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    std::u16string name = u"Empty";
    DOC_INFO_1W info{name.data(), nullptr, nullptr};
    const DWORD id = StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info));
    // Without a started job there is nothing to end, and the 0 is returned to the caller.
    if (id != 0) EndDocPrinter(printer);
    ClosePrinter(printer);
    return id;
}

struct FolderChangeCase {
    const char* what;
    std::function<void()> change;
    DWORD expectedId;
};

// The cases build on each other and must stay in this order. Jobs 1 to 3 exist; removing 2 frees
// it for the next job. Placing 4 leaves 5 as the lowest free number. Renaming 1 away frees 1, and
// giving that file the name of 6 makes 1 to 6 taken, so the last job gets 7.
TEST_F(SpoolerJobs, TheNumberingFollowsWhatOthersChangeInTheFolder) {
    for (DWORD id = 1; id <= 3; ++id) ASSERT_EQ(PrintEmptyJob(), id);
    const FolderChangeCase cases[] = {
        {"a spool file removed", [&] { std::filesystem::remove(Spool("00002.SPL")); }, 2},
        {"a spool file placed", [&] { PlaceFile("00004.SPL"); }, 5},
        {"a spool file renamed away", [&] { std::filesystem::rename(Spool("00001.SPL"), Spool("kept.bin")); }, 1},
        {"a file renamed to a spool file", [&] { std::filesystem::rename(Spool("kept.bin"), Spool("00006.SPL")); }, 7},
    };
    for (const FolderChangeCase& c : cases) {
        c.change();
        EXPECT_EQ(PrintEmptyJob(), c.expectedId) << c.what;
    }
}

TEST_F(SpoolerJobs, AForkedChildFollowsTheFolderOnItsOwn) {
    for (DWORD id = 1; id <= 5; ++id) ASSERT_EQ(PrintEmptyJob(), id);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child frees 2 and 5 and takes 2 itself, which leaves 1 to 4 in the folder. The parent
    // must then get 5; going by what it knew before the fork, it would pick 6.
    if (child == 0) {
        std::filesystem::remove(Spool("00002.SPL"));
        std::filesystem::remove(Spool("00005.SPL"));
        _exit(PrintEmptyJob() == 2 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child took the lowest free number";
    EXPECT_EQ(PrintEmptyJob(), 5u) << "the parent saw what the child removed";
}

TEST_F(SpoolerJobs, ProcessesStartingJobsAtOnceNeverShareANumber) {
    constexpr int kProcesses = 4;
    constexpr int kJobsEach = 25;
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
            for (int job = 0; job < kJobsEach; ++job) {
                // A single failed start or end makes the child exit with 1, which the parent
                // reports.
                if (Start(printer) == 0 || !EndDocPrinter(printer)) _exit(1);
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::set<std::string> names = SpoolFileNames();
    // Four processes with 25 jobs each make 100 jobs and 200 files. Two jobs sharing a number
    // would leave fewer.
    EXPECT_EQ(names.size(), 2u * kProcesses * kJobsEach) << "each job has its own spool and shadow file";
    // With 100 jobs, 100 as a number in use agrees with a numbering that starts at 1 and skips
    // none.
    EXPECT_TRUE(names.contains("00100.SPL") && names.contains("00100.SHD"));
}

// One call of a job in a process whose file size limit is `fileSizeLimit`
// (SIGXFSZ ignored): a write past the limit is cut short and the next one
// fails with EFBIG, as writes do on a full disk with ENOSPC.
struct LimitedCall {
    DWORD writeSize;  // kEndDoc: EndDocPrinter
    rlim_t fileSizeLimit;
};
// Takes the place of a write size, so a write of 0 bytes cannot be expressed as a LimitedCall.
constexpr DWORD kEndDoc = 0;

// Holds plain numbers and no pointers, so it can pass through a pipe to another process as raw
// bytes.
struct CallOutcome {
    BOOL ok;
    DWORD written;
    DWORD error;  // 0 when it succeeded
    bool operator==(const CallOutcome&) const = default;
};

void PrintTo(const CallOutcome& outcome, std::ostream* out) {
    *out << "{ok " << outcome.ok << ", written " << outcome.written << ", error " << outcome.error << "}";
}

// A fixed number gives the results a fixed size for the pipe. Calls beyond it are not made, so a
// case with more than four needs a larger value here.
constexpr std::size_t kMostCalls = 4;
using CallOutcomes = std::array<CallOutcome, kMostCalls>;

// Sets the limit and then makes one call. The limit applies to the whole process, so this belongs
// in a child and not in the test process.
CallOutcome Call(HANDLE printer, const LimitedCall& call) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed. The hard limit stays where it is, so a later call can raise
    // the soft one again.
    limit.rlim_cur = call.fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    if (call.writeSize == kEndDoc) {
        const BOOL ok = EndDocPrinter(printer);
        return {ok, 0, ok ? 0 : GetLastError()};
    }
    std::string bytes(call.writeSize, 'x');
    DWORD written = 0;
    const BOOL ok = WritePrinter(printer, bytes.data(), call.writeSize, &written);
    return {ok, written, ok ? 0 : GetLastError()};
}

// Starts a job in a child process and makes the calls there; what they
// answered.
CallOutcomes RunLimitedJob(const std::vector<LimitedCall>& calls) {
    // All zero, and so neither a success nor a failure with an error. Slots of calls that were not
    // made stay that way.
    CallOutcomes outcomes{};
    int channel[2];
    if (pipe(channel) != 0) return outcomes;
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write return an error that
        // the spooler can report.
        signal(SIGXFSZ, SIG_IGN);
        HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        std::u16string name = u"Limited";
        DOC_INFO_1W info{name.data(), nullptr, nullptr};
        // The tests look at the files of job 1, so any other number counts as a failed run.
        if (StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info)) != 1) _exit(1);
        for (std::size_t i = 0; i < calls.size() && i < kMostCalls; ++i) outcomes[i] = Call(printer, calls[i]);
        // The file size limit still in force does not apply to a pipe. The array is small enough
        // to be written in one piece.
        const bool sent = write(channel[1], &outcomes, sizeof outcomes) == sizeof outcomes;
        // The child leaves without closing the printer, so a job that was not ended is not cleaned
        // up and its spool file can be measured afterwards.
        _exit(sent ? 0 : 1);
    }
    // The parent must give up its copy of the write end. Otherwise the read below would wait
    // forever if the child ended without sending anything.
    close(channel[1]);
    // After a failed fork or a short read the results are reset to zeros, which match no expected
    // outcome.
    if (child < 0 || read(channel[0], &outcomes, sizeof outcomes) != sizeof outcomes) outcomes = {};
    close(channel[0]);
    // Once the child is reaped, it makes no more changes to the spool folder, so the caller can
    // inspect it.
    if (child > 0) waitpid(child, nullptr, 0);
    return outcomes;
}

struct LimitedJobCase {
    const char* what;
    std::vector<LimitedCall> calls;
    std::vector<CallOutcome> expected;
    std::uintmax_t spoolFileSize;
};

// With a limit of 1000, a first chunk of 600 fits and of the second 600 only 400 do: the call
// fails but reports 400, and the file is 1000 bytes long. After such a failure the job takes no
// more data, even when there is room again, since the bytes lost would leave a hole.
TEST_F(SpoolerJobs, AShortWriteReportsTheBytesThatReachedTheSpoolFile) {
    constexpr rlim_t kNoLimit = RLIM_INFINITY;
    const LimitedJobCase cases[] = {
        {"a chunk that fits", {{600, 1000}}, {{TRUE, 600, 0}}, 600},
        {"a chunk cut at the limit", {{600, 1000}, {600, 1000}}, {{TRUE, 600, 0}, {FALSE, 400, ERROR_DISK_FULL}}, 1000},
        {"a chunk at a full file", {{600, 600}, {10, 600}}, {{TRUE, 600, 0}, {FALSE, 0, ERROR_DISK_FULL}}, 600},
        {"a chunk after a failed one, with room again",
         {{600, 1000}, {600, 1000}, {10, kNoLimit}},
         {{TRUE, 600, 0}, {FALSE, 400, ERROR_DISK_FULL}, {FALSE, 0, ERROR_DISK_FULL}},
         1000},
    };
    for (const LimitedJobCase& c : cases) {
        // The spool file of the case before would hold number 1, which RunLimitedJob insists on.
        std::filesystem::remove(Spool("00001.SPL"));
        const CallOutcomes outcomes = RunLimitedJob(c.calls);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(outcomes[i], c.expected[i]) << c.what << ", call " << i;
        }
        EXPECT_EQ(std::filesystem::file_size(Spool("00001.SPL")), c.spoolFileSize) << c.what;
    }
}

// The calls of one job and the names that must be in the spool folder once it is over.
struct FailedJobCase {
    const char* what;
    std::vector<LimitedCall> calls;
    std::vector<CallOutcome> expected;
    std::set<std::string> filesLeft;
};

// A failed write is remembered: EndDocPrinter fails with the same error and removes the spool
// file. In the second case the 10 bytes of data fit into the limit of 40, but the shadow text does
// not, as its first three lines alone take 41 bytes. Then both files must go, so that no
// half-written job is left.
TEST_F(SpoolerJobs, AJobThatCouldNotBeWrittenIsRemovedAndFailsWithTheError) {
    const FailedJobCase cases[] = {
        {"a spool file that fills",
         {{600, 1000}, {600, 1000}, {kEndDoc, 1000}},
         {{TRUE, 600, 0}, {FALSE, 400, ERROR_DISK_FULL}, {FALSE, 0, ERROR_DISK_FULL}},
         {}},
        {"a shadow file that does not fit",
         {{10, 40}, {kEndDoc, 40}},
         {{TRUE, 10, 0}, {FALSE, 0, ERROR_DISK_FULL}},
         {}},
        {"a job that fits", {{10, 1000}, {kEndDoc, 1000}}, {{TRUE, 10, 0}, {TRUE, 0, 0}}, {"00001.SHD", "00001.SPL"}},
    };
    for (const FailedJobCase& c : cases) {
        std::filesystem::remove_all(Spool(""));
        std::filesystem::create_directories(Spool(""));
        const CallOutcomes outcomes = RunLimitedJob(c.calls);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(outcomes[i], c.expected[i]) << c.what << ", call " << i;
        }
        EXPECT_EQ(SpoolFileNames(), c.filesLeft) << c.what;
    }
}

// The printer's port and the job's texts as given, the whole shadow file expected from them, and
// the document name it must read back as.
struct ForgingCase {
    const char* what;
    const char16_t* port;
    const char16_t* document;
    const char16_t* datatype;
    const char* shadowText;
    const char* documentRead;
};

// Control characters in a document name, a data type or a port name would
// start further lines (fields) of the shadow file if written as they are.
TEST_F(SpoolerJobs, NoFieldOfAJobCanAddLinesToItsShadowFile) {
    // The control character 1 is written in octal as \001, which ends after three digits; in the
    // hex form the letter c after it would be taken as another digit.
    const ForgingCase cases[] = {
        {"a document name with a Port line", u"IP_192.0.2.7", u"Report\nPort=USB001", u"RAW",
         "JobId=1\nPrinter=Forged\nPort=IP_192.0.2.7\nDocument=Report\\x0APort=USB001\nDatatype=RAW\n",
         "Report\nPort=USB001"},
        {"a document name with other controls", u"IP_192.0.2.7", u"a\rb\001c\u0085d\\e", u"RAW",
         "JobId=1\nPrinter=Forged\nPort=IP_192.0.2.7\nDocument=a\\x0Db\\x01c\\x85d\\\\e\nDatatype=RAW\n",
         "a\rb\001c\u0085d\\e"},
        {"a data type with a Port line", u"IP_192.0.2.7", u"Report", u"RAW\nPort=USB001",
         "JobId=1\nPrinter=Forged\nPort=IP_192.0.2.7\nDocument=Report\nDatatype=RAW\\x0APort=USB001\n", "Report"},
        {"a port name with a Port line", u"IP_1\nPort=USB001", u"Report", u"RAW",
         "JobId=1\nPrinter=Forged\nPort=IP_1\\x0APort=USB001\nDocument=Report\nDatatype=RAW\n", "Report"},
    };
    for (const ForgingCase& c : cases) {
        // The port name under test belongs to the printer and not to the job, so each case adds a
        // printer of its own.
        testing_support::AddTestPrinter(u"Forged", winapi::PrinterUserAccess::Full, u"config.dll", c.port);
        // Full access, because the same handle deletes the printer at the end of the case.
        HANDLE printer = OpenTestPrinter(u"Forged", PRINTER_ALL_ACCESS);
        ASSERT_NE(printer, nullptr) << c.what;
        std::u16string document = c.document, datatype = c.datatype;
        DOC_INFO_1W job{document.data(), nullptr, datatype.data()};
        ASSERT_EQ(StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&job)), 1u) << c.what;
        ASSERT_TRUE(EndDocPrinter(printer)) << c.what;

        const std::string text = testing_support::ReadFileText(Spool("00001.SHD"));
        EXPECT_EQ(text, c.shadowText) << c.what;
        // Reading the file back shows that the escapes lose nothing: the document name returns
        // with its control characters.
        const auto read = winapi::ReadJobShadowText(text);
        ASSERT_TRUE(read.has_value()) << c.what;
        EXPECT_EQ(read->document, c.documentRead) << c.what;
        // Removing the printer and both files sets the next case up to use the same printer name
        // and to get job number 1 again.
        EXPECT_TRUE(DeletePrinter(printer)) << c.what;
        ClosePrinter(printer);
        std::filesystem::remove(Spool("00001.SPL"));
        std::filesystem::remove(Spool("00001.SHD"));
    }
}

}  // namespace
