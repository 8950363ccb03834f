// The predicates of the tab job's waits, and the wait on a printer's change
// notification.
#include "tab/job_notification_waits.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/process.h"
#include "winapi/spooler.h"

namespace {

// Builds one job entry as a printer's notification would carry it. The value sits in the first
// data word, where the predicates look for a status or position; the rest stays zero.
PRINTER_NOTIFY_INFO_DATA Entry(DWORD job, WORD field, DWORD value) {
    PRINTER_NOTIFY_INFO_DATA entry{};
    entry.Type = JOB_NOTIFY_TYPE;
    entry.Field = field;
    entry.Id = job;
    entry.NotifyData.adwData[0] = value;
    return entry;
}

TEST(JobWaitPredicates, TestTheWatchedFieldOfTheWatchedJobsOnly) {
    tab::JobPausedPredicate paused({7, 0, 0, 0});
    // Each of these three misses by one thing: another job, another field holding the same number,
    // and a status without the paused bit.
    paused.Feed(Entry(8, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_PAUSED));
    paused.Feed(Entry(7, JOB_NOTIFY_FIELD_PRIORITY, JOB_STATUS_PAUSED));
    paused.Feed(Entry(7, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_SPOOLING));
    EXPECT_FALSE(paused.IsDone());
    // Paused counts as a bit, so other status bits may be set beside it.
    paused.Feed(Entry(7, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_PAUSED | JOB_STATUS_SPOOLING));
    EXPECT_TRUE(paused.IsDone());

    tab::JobNotPausedPredicate resumed({7, 0, 0, 0});
    resumed.Feed(Entry(7, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_PAUSED));
    EXPECT_FALSE(resumed.IsDone());
    // A status of 0 has no paused bit, which is enough to count as resumed.
    resumed.Feed(Entry(7, JOB_NOTIFY_FIELD_STATUS, 0));
    EXPECT_TRUE(resumed.IsDone());

    // Waits for job 7 to reach position 1. The first entry below has the right number in the wrong
    // field, the second belongs to another job and the third gives another position.
    tab::JobPositionPredicate position(7, 1);
    position.Feed(Entry(7, JOB_NOTIFY_FIELD_STATUS, 1));
    position.Feed(Entry(8, JOB_NOTIFY_FIELD_POSITION, 1));
    position.Feed(Entry(7, JOB_NOTIFY_FIELD_POSITION, 2));
    EXPECT_FALSE(position.IsDone());
    position.Feed(Entry(7, JOB_NOTIFY_FIELD_POSITION, 1));
    EXPECT_TRUE(position.IsDone());
}

TEST(JobWaitPredicates, CountEveryEndOfAJobAsFinished) {
    const DWORD finished[] = {JOB_STATUS_PRINTED,  JOB_STATUS_ERROR,    JOB_STATUS_DELETED,
                              JOB_STATUS_COMPLETE, JOB_STATUS_DELETING, JOB_STATUS_BLOCKED_DEVQ};
    for (const DWORD status : finished) {
        tab::JobFinishedPredicate predicate({3, 0, 0, 0});
        // The added paused bit shows that an end is recognised among other bits.
        predicate.Feed(Entry(3, JOB_NOTIFY_FIELD_STATUS, status | JOB_STATUS_PAUSED));
        EXPECT_TRUE(predicate.IsDone()) << status;
    }
    tab::JobFinishedPredicate printing({3, 0, 0, 0});
    printing.Feed(Entry(3, JOB_NOTIFY_FIELD_STATUS, JOB_STATUS_PRINTING | JOB_STATUS_SPOOLING));
    EXPECT_FALSE(printing.IsDone());
}

TEST(JobWaitPredicates, WithoutJobsAreSatisfiedBeforeAnyWait) {
    // Ids of zero or below name no job, so there is nothing to wait for.
    tab::JobFinishedPredicate none({0, -1, 0, 0});
    tab::JobPositionPredicate noPosition(0, 5);
    EXPECT_TRUE(none.IsDone());
    EXPECT_TRUE(noPosition.IsDone());
    // The null handle does no harm because the predicate is done before any wait; without a
    // predicate the call fails.
    EXPECT_TRUE(tab::WaitForJobNotification(nullptr, &none));
    EXPECT_FALSE(tab::WaitForJobNotification(nullptr, nullptr));
}

// A clock that the waits themselves move, starting just before the tick
// counter wraps.
struct SilentNotification {
    // Static, because the functions are handed over by address with no object. The values outlast
    // a test, so a test has to set both before use.
    static inline DWORD now = 0;
    static inline std::vector<DWORD> waits;
    static DWORD Tick() { return now; }
    static DWORD Wait(HANDLE, DWORD milliseconds) {
        waits.push_back(milliseconds);
        // Time moves only here, by the full wait, so the test takes no real time; the unsigned sum
        // wraps like the tick counter.
        now += milliseconds;
        return WAIT_TIMEOUT;
    }
    // Gives 0, 97, 194, 291 and so on as waits pile up. Values above 199 have to be reduced by the
    // caller, since the test allows no wait over 1199.
    static int Random() { return static_cast<int>(waits.size() * 97); }
};

TEST(JobWaits, GiveUpAfterTwentySecondsOfSilenceEvenAcrossATickWrap) {
    // The counter wraps within the first four waits. A deadline of start + 20000 would wrap to
    // 16999, and comparing ticks with it directly would end the wait at once; only the elapsed
    // difference works.
    SilentNotification::now = 0xFFFFFFFFu - 3000;
    SilentNotification::waits.clear();
    const tab::JobWaitSystem system{&SilentNotification::Tick, &SilentNotification::Wait, &SilentNotification::Random};
    tab::JobPausedPredicate paused({7, 0, 0, 0});
    // The handle only has to be non-null in form; the substitute Wait ignores it.
    EXPECT_FALSE(tab::WaitForJobNotification(reinterpret_cast<HANDLE>(1), &paused, system));
    DWORD total = 0;
    for (const DWORD wait : SilentNotification::waits) {
        EXPECT_GE(wait, 1000u);
        EXPECT_LE(wait, 1199u);
        total += wait;
    }
    EXPECT_GE(total, 20000u);
    // The last wait begins before 20 seconds are over, so the total passes the limit by less than
    // one wait.
    EXPECT_LT(total, 20000u + 1200u);
}

TEST(JobWaits, FollowAJobOfThePrinterThroughItsNotifications) {
    testing_support::TemporaryMachineRoot root;
    testing_support::AddTestPrinter(u"Office");
    HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
    HANDLE jobHandle = testing_support::OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_NE(printer, nullptr);
    // Opened before the job exists, so that none of its changes comes too early to be seen.
    const tab::JobNotifications changes(printer);
    ASSERT_TRUE(changes.Valid());
    HANDLE change = changes.Handle();
    // The structure takes a pointer to writable text, which a literal cannot give.
    std::u16string name = u"Tab Page";
    DOC_INFO_1W info{name.data(), nullptr, nullptr};
    const DWORD job = StartDocPrinterW(jobHandle, 1, reinterpret_cast<LPBYTE>(&info));
    ASSERT_GT(job, 0u);
    ASSERT_TRUE(SetJobW(printer, job, 0, nullptr, JOB_CONTROL_PAUSE));
    tab::JobPausedPredicate paused({static_cast<std::int32_t>(job), 0, 0, 0});
    // The pause was requested before this wait, so the change must still be there to collect.
    EXPECT_TRUE(tab::WaitForJobNotification(change, &paused));
    ASSERT_TRUE(AbortPrinter(jobHandle));
    tab::JobFinishedPredicate finished({static_cast<std::int32_t>(job), 0, 0, 0});
    // The same change handle goes on to report the end of the job that AbortPrinter caused; any of
    // the finished statuses will do.
    EXPECT_TRUE(tab::WaitForJobNotification(change, &finished));
    ClosePrinter(jobHandle);
    ClosePrinter(printer);
}

}  // namespace
