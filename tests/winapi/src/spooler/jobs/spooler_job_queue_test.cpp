/*
 * Drives the job queue of a printer and the change notifications that report on it. The fixture
 * holds one full-access handle to inspect and control the queue and gives each job a handle of its
 * own, since a handle carries one job at a time. Job state is read through GetJobW and copied into
 * plain values; changes are drained from a notification handle into a list that can be compared
 * whole, order included. A watch must be made before the changes it is to report. Some tests fork,
 * to have jobs that belong to another process.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/process.h"
#include "winapi/spooler.h"

namespace {

using testing_support::OpenTestPrinter;

// Copies of the job's texts and numbers, free of the buffer GetJobW filled. Positions in the queue
// count from 1, so the default 0 can stand for a job that is not there.
struct JobState {
    std::u16string document;
    std::u16string userName;
    std::u16string notifyName;
    DWORD status = 0;
    DWORD priority = 0;
    DWORD position = 0;
};

// What GetJobW level 2 tells; nothing when the job is not in the queue.
std::optional<JobState> ReadJob(HANDLE printer, DWORD id) {
    DWORD needed = 0;
    GetJobW(printer, id, 2, nullptr, 0, &needed);
    // Covers a needed of 0, left by a job that is not found, and makes sure the memcpy below has a
    // whole structure to read.
    if (needed < sizeof(JOB_INFO_2W)) return std::nullopt;
    std::vector<BYTE> buffer(needed);
    if (!GetJobW(printer, id, 2, buffer.data(), needed, &needed)) return std::nullopt;
    JOB_INFO_2W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    // The texts are copied into strings here, while buffer still holds what the pointers in info
    // refer to.
    return JobState{info.pDocument, info.pUserName, info.pNotifyName, info.Status, info.Priority, info.Position};
}

// One entry of a notification. The comparison lets a test check a whole list of changes at once,
// with their order.
struct Change {
    DWORD id;
    WORD field;
    DWORD value;
    bool operator==(const Change&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages, which would
// otherwise show the raw bytes of a Change.
void PrintTo(const Change& change, std::ostream* out) {
    *out << "{job " << change.id << ", field " << change.field << ", value " << change.value << "}";
}

class SpoolerJobQueue : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        printer_ = OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_NE(printer_, nullptr);
    }
    void TearDown() override {
        // Job handles are closed whether or not their job was ended, so a test may leave jobs
        // spooling.
        for (HANDLE handle : jobs_) ClosePrinter(handle);
        ClosePrinter(printer_);
    }

    // A job on a handle of its own; its id.
    DWORD StartJob(const char16_t* document, const std::filesystem::path& output = {}) {
        // The handle is kept even if the job does not start, so the index for JobHandle counts
        // calls of StartJob, from 0.
        HANDLE handle = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        jobs_.push_back(handle);
        // DOC_INFO_1W holds plain pointers, so both strings have to live until StartDocPrinterW
        // returns. An empty path becomes a null output file, which sends the job to the printer's
        // port.
        std::u16string name = document;
        std::u16string file = output.u16string();
        DOC_INFO_1W info{name.data(), output.empty() ? nullptr : file.data(), nullptr};
        return StartDocPrinterW(handle, 1, reinterpret_cast<LPBYTE>(&info));
    }
    HANDLE JobHandle(std::size_t index) const { return jobs_[index]; }

    // Level 2 sets priority and position together, so a move that names no priority passes
    // DEF_PRIORITY along. The other fields stay zero or null, and the command 0 asks for no
    // control action.
    BOOL MoveJob(DWORD id, DWORD position, DWORD priority = DEF_PRIORITY) {
        JOB_INFO_2W info{};
        info.Priority = priority;
        info.Position = position;
        return SetJobW(printer_, id, 2, reinterpret_cast<LPBYTE>(&info), 0);
    }

    // Gives the positions in the order of ids, not in queue order; a job that is gone shows as 0.
    std::vector<DWORD> Positions(const std::vector<DWORD>& ids) const {
        std::vector<DWORD> positions;
        for (const DWORD id : ids) positions.push_back(ReadJob(printer_, id).value_or(JobState{}).position);
        return positions;
    }

    testing_support::TemporaryMachineRoot root_;
    HANDLE printer_ = nullptr;
    std::vector<HANDLE> jobs_;
};

// The job fields a notification handle was asked for.
HANDLE WatchJobs(HANDLE printer, std::vector<WORD> fields) {
    // The options point into this array, and being static it outlives the call. The next WatchJobs
    // replaces it, so nothing may rely on the list of an earlier watch.
    static std::vector<WORD> kept;
    kept = std::move(fields);
    PRINTER_NOTIFY_OPTIONS_TYPE type{JOB_NOTIFY_TYPE, 0, 0, 0, static_cast<DWORD>(kept.size()), kept.data()};
    PRINTER_NOTIFY_OPTIONS options{2, PRINTER_NOTIFY_OPTIONS_REFRESH, 1, &type};
    return FindFirstPrinterChangeNotification(printer, PRINTER_CHANGE_JOB, 0, &options);
}

// Takes what is pending and returns an empty list when the call fails or hands out no block; flags
// is then left as it was.
std::vector<Change> TakeChanges(HANDLE change, DWORD* flags = nullptr) {
    DWORD changed = 0;
    void* block = nullptr;
    std::vector<Change> changes;
    if (!FindNextPrinterChangeNotification(change, &changed, nullptr, &block) || block == nullptr) return changes;
    auto* info = static_cast<PRINTER_NOTIFY_INFO*>(block);
    if (flags != nullptr) *flags = info->Flags;
    for (DWORD i = 0; i < info->Count; ++i) {
        const PRINTER_NOTIFY_INFO_DATA& entry = info->aData[i];
        EXPECT_EQ(entry.Type, JOB_NOTIFY_TYPE);
        // Status, position and priority are numbers and arrive in the first data word. A field
        // that holds a text would need other handling here.
        changes.push_back({entry.Id, entry.Field, entry.NotifyData.adwData[0]});
    }
    // The block was allocated by the call that handed it out and must go back through this
    // function, after its entries are copied.
    FreePrinterNotifyInfo(info);
    return changes;
}

TEST_F(SpoolerJobQueue, JobsTakeTheirPlaceInTheQueueAndMoveWhereTheyAreSet) {
    const DWORD first = StartJob(u"First");
    const DWORD second = StartJob(u"Second");
    const DWORD third = StartJob(u"Third");
    EXPECT_EQ(Positions({first, second, third}), (std::vector<DWORD>{1, 2, 3}));

    const std::optional<JobState> job = ReadJob(printer_, second);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->document, u"Second");
    EXPECT_FALSE(job->userName.empty());
    EXPECT_EQ(job->notifyName, job->userName);
    EXPECT_EQ(job->status, JOB_STATUS_SPOOLING);
    EXPECT_EQ(job->priority, DEF_PRIORITY);

    // The third job goes to the front and pushes the others back by one: positions 1, 2, 3 become
    // 2, 3, 1.
    ASSERT_TRUE(MoveJob(third, 1, MAX_PRIORITY));
    EXPECT_EQ(Positions({first, second, third}), (std::vector<DWORD>{2, 3, 1}));
    EXPECT_EQ(ReadJob(printer_, third)->priority, MAX_PRIORITY);
    ASSERT_TRUE(MoveJob(third, 40)) << "a position past the end moves the job to the end";
    EXPECT_EQ(Positions({first, second, third}), (std::vector<DWORD>{1, 2, 3}));
    // With this value the place in the queue is kept and the rest of the structure still applies.
    ASSERT_TRUE(MoveJob(second, JOB_POSITION_UNSPECIFIED));
    EXPECT_EQ(Positions({first, second, third}), (std::vector<DWORD>{1, 2, 3}));

    // Priorities start at 1, so 0 is refused although the position is valid.
    EXPECT_FALSE(MoveJob(second, 1, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRIORITY);
    EXPECT_FALSE(MoveJob(77, 1));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(ReadJob(printer_, 77));

    // JobHandle(0) belongs to the first job. Its leaving closes the gap, so the second and third
    // move up to 1 and 2.
    ASSERT_TRUE(AbortPrinter(JobHandle(0)));
    EXPECT_FALSE(ReadJob(printer_, first)) << "an aborted job leaves the queue";
    EXPECT_EQ(Positions({second, third}), (std::vector<DWORD>{1, 2}));
    ASSERT_TRUE(EndDocPrinter(JobHandle(1)));
    EXPECT_FALSE(ReadJob(printer_, second)) << "a spooled job goes to the port";
}

TEST_F(SpoolerJobQueue, AJobIntoAnOutputFileIsPrintedThereWholeOnceItIsNotPaused) {
    const std::filesystem::path output = root_.path() / "Temp" / "TP1A.tmp";
    // The output file exists and is empty from the start, so the later check for an empty text
    // shows that nothing was printed into it yet.
    std::ofstream(output).close();
    const DWORD id = StartJob(u"Tab", output);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(SetJobW(printer_, id, 0, nullptr, JOB_CONTROL_PAUSE));
    EXPECT_EQ(ReadJob(printer_, id)->status, JOB_STATUS_SPOOLING | JOB_STATUS_PAUSED);
    char bytes[] = "%!PS-Adobe-3.0\n%%EOF\n";
    DWORD written = 0;
    // The size leaves out the terminating NUL, which would otherwise end up in the output.
    ASSERT_TRUE(WritePrinter(JobHandle(0), bytes, sizeof bytes - 1, &written));
    ASSERT_TRUE(EndDocPrinter(JobHandle(0)));

    EXPECT_EQ(testing_support::ReadFileText(output), "") << "a paused job is not printed";
    // EndDocPrinter took away the spooling state, but the pause holds the job in the queue until
    // the resume below.
    EXPECT_EQ(ReadJob(printer_, id)->status, JOB_STATUS_PAUSED);
    ASSERT_TRUE(SetJobW(printer_, id, 0, nullptr, JOB_CONTROL_RESUME));
    EXPECT_EQ(testing_support::ReadFileText(output), "%!PS-Adobe-3.0\n%%EOF\n");
    EXPECT_FALSE(ReadJob(printer_, id)) << "printed, it left the queue";
    // A job printed into a file must clean up after itself; whatever is still in the folder fails
    // the test by name.
    for (const auto& entry : std::filesystem::directory_iterator(root_.path() / "Windows/System32/spool/PRINTERS")) {
        ADD_FAILURE() << "left in the spool folder: " << entry.path();
    }
}

TEST_F(SpoolerJobQueue, ANotificationHandsOutTheWatchedChangesInTheirOrder) {
    const HANDLE change = WatchJobs(printer_, {JOB_NOTIFY_FIELD_STATUS, JOB_NOTIFY_FIELD_POSITION});
    ASSERT_NE(change, INVALID_HANDLE_VALUE);
    EXPECT_EQ(WaitForSingleObject(change, 0), WAIT_TIMEOUT) << "nothing happened since it was made";

    const DWORD first = StartJob(u"First");
    const DWORD second = StartJob(u"Second");
    EXPECT_EQ(WaitForSingleObject(change, 1000), WAIT_OBJECT_0);
    // Each start reports its fields separately, status before position, and the entries of the
    // first job come before those of the second.
    EXPECT_EQ(TakeChanges(change), (std::vector<Change>{{first, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_SPOOLING},
                                                        {first, JOB_NOTIFY_FIELD_POSITION, 1},
                                                        {second, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_SPOOLING},
                                                        {second, JOB_NOTIFY_FIELD_POSITION, 2}}))
        << "the priority is not watched";
    EXPECT_EQ(WaitForSingleObject(change, 0), WAIT_TIMEOUT) << "all was handed out";

    ASSERT_TRUE(AbortPrinter(JobHandle(0)));
    // An abort shows as two steps of status, first deleting while still spooling, then deleted.
    // After that the second job reports its move from position 2 to 1.
    EXPECT_EQ(TakeChanges(change),
              (std::vector<Change>{{first, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_SPOOLING | JOB_STATUS_DELETING},
                                   {first, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_DELETING | JOB_STATUS_DELETED},
                                   {second, JOB_NOTIFY_FIELD_POSITION, 1}}));
    EXPECT_TRUE(TakeChanges(change).empty());
    EXPECT_TRUE(FindClosePrinterChangeNotification(change));
    // Once closed, the handle can no longer be waited on, so the wait fails instead of timing out.
    EXPECT_EQ(WaitForSingleObject(change, 0), WAIT_FAILED);
}

TEST_F(SpoolerJobQueue, ChangesOfAnotherProcessReachTheWatcher) {
    const HANDLE change = WatchJobs(printer_, {JOB_NOTIFY_FIELD_STATUS});
    ASSERT_NE(change, INVALID_HANDLE_VALUE);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens a handle of its own and does not use the one inherited through the fork.
        HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        std::u16string name = u"Elsewhere";
        DOC_INFO_1W info{name.data(), nullptr, nullptr};
        const bool done = StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info)) != 0 && EndDocPrinter(printer);
        // _exit keeps the child from returning into the test runner, where it would go on with the
        // teardown and the tests that follow. The exit code carries its result to the parent.
        _exit(done ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child first means that all its changes are made before they are taken, so
    // the list below is complete.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(WaitForSingleObject(change, 1000), WAIT_OBJECT_0);
    // The job is the first in a fresh root and so has number 1. Its status goes from spooling to 0
    // at EndDocPrinter, then to printed, then to printed and deleted.
    EXPECT_EQ(TakeChanges(change),
              (std::vector<Change>{{1, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_SPOOLING},
                                   {1, JOB_NOTIFY_FIELD_STATUS, 0},
                                   {1, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_PRINTED},
                                   {1, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_PRINTED | JOB_STATUS_DELETED}}));
    FindClosePrinterChangeNotification(change);
}

TEST_F(SpoolerJobQueue, AWatcherThatFellBehindGetsTheStateOfEveryJob) {
    const HANDLE change = WatchJobs(printer_, {JOB_NOTIFY_FIELD_PRIORITY});
    const DWORD id = StartJob(u"Busy");
    // More changes than the watcher can have kept for it. The priorities run through 1 to 50 four
    // times, and the last, for i = 199, is 1 + 49 = 50.
    for (DWORD i = 0; i < 200; ++i) ASSERT_TRUE(MoveJob(id, 1, 1 + i % 50));
    DWORD flags = 0;
    // In place of the single changes comes one entry with the current priority, 50, and the flag
    // tells the watcher that changes were dropped.
    EXPECT_EQ(TakeChanges(change, &flags), (std::vector<Change>{{id, JOB_NOTIFY_FIELD_PRIORITY, 1 + 199 % 50}}));
    EXPECT_EQ(flags, PRINTER_NOTIFY_INFO_DISCARDED);
    FindClosePrinterChangeNotification(change);
}

TEST_F(SpoolerJobQueue, AJobOfAProcessThatEndedWhileSpoolingLeavesTheQueueAtItsNextChange) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        std::u16string name = u"Left behind";
        DOC_INFO_1W info{name.data(), nullptr, nullptr};
        // The child ends without EndDocPrinter or ClosePrinter, so its job is left in the middle
        // of spooling. It reports success if the job got number 1.
        _exit(StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info)) == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(ReadJob(printer_, 1)) << "reading changes nothing";
    // Starting a job is the change that drops the dead one. The new job gets number 2, because the
    // spool file still holds number 1, but position 1, because the queue is otherwise empty.
    const DWORD next = StartJob(u"Next");
    EXPECT_EQ(next, 2u) << "the spool file of the job stays";
    EXPECT_FALSE(ReadJob(printer_, 1));
    EXPECT_EQ(ReadJob(printer_, next)->position, 1u);
}

// Refusals by cause: no printer handle, a filter without job changes, options of version 1 where 2
// is expected, and a printer handle given where a change handle is due.
TEST_F(SpoolerJobQueue, RefusesWhatIsNoWatch) {
    EXPECT_EQ(FindFirstPrinterChangeNotification(nullptr, PRINTER_CHANGE_JOB, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(FindFirstPrinterChangeNotification(printer_, 0x1, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    PRINTER_NOTIFY_OPTIONS version1{1, 0, 0, nullptr};
    EXPECT_EQ(FindFirstPrinterChangeNotification(printer_, PRINTER_CHANGE_JOB, 0, &version1), INVALID_HANDLE_VALUE);
    DWORD changed = 0;
    EXPECT_FALSE(FindNextPrinterChangeNotification(printer_, &changed, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
