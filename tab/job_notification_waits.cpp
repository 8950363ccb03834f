/*
 * Waits until print jobs reach a wanted state, judged by the spooler's change notifications.
 * JobNotifications opens the notification handle and closes it in its destructor; its Wait passes
 * handle and predicate to WaitForJobNotification. That loop waits in rounds and lets
 * FeedNotifications read a batch and feed its job entries to the predicate. The predicates latch:
 * once a job counts as done, later notifications no longer change that.
 */
#include "tab/job_notification_waits.h"

#include <algorithm>
#include <cstdlib>

#include "winapi/kernel.h"
#include "winapi/process.h"

namespace tab {

JobStatusPredicate::JobStatusPredicate(std::array<std::int32_t, kSlots> jobIds) {
    // Slots without a job start as done, so {7, 0, 0, 0} waits for job 7 alone, and four such
    // slots are satisfied at once.
    for (std::size_t i = 0; i < kSlots; ++i) slots_[i] = {jobIds[i], jobIds[i] <= 0};
}

bool JobStatusPredicate::IsDone() const {
    return std::all_of(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.done; });
}

void JobStatusPredicate::Feed(const PRINTER_NOTIFY_INFO_DATA& entry) {
    if (IsDone() || entry.Field != JOB_NOTIFY_FIELD_STATUS) return;
    for (Slot& slot : slots_) {
        // A job that fails the test stays open and is tested again at its next status. The loop
        // does not stop at a match, so slots with the same id are all updated.
        if (!slot.done && static_cast<DWORD>(slot.jobId) == entry.Id) slot.done = Test(entry.NotifyData.adwData[0]);
    }
}

bool JobPausedPredicate::Test(DWORD status) const { return (status & JOB_STATUS_PAUSED) != 0; }

bool JobNotPausedPredicate::Test(DWORD status) const { return (status & JOB_STATUS_PAUSED) == 0; }

bool JobFinishedPredicate::Test(DWORD status) const {
    // One of these bits is enough, so a job that is blocked or in error ends the wait just as a
    // printed one does.
    constexpr DWORD kFinished = JOB_STATUS_PRINTED | JOB_STATUS_ERROR | JOB_STATUS_DELETED | JOB_STATUS_COMPLETE |
                                JOB_STATUS_DELETING | JOB_STATUS_BLOCKED_DEVQ;
    return (status & kFinished) != 0;
}

JobPositionPredicate::JobPositionPredicate(DWORD jobId, DWORD expectedPosition)
    : jobId_(jobId), expected_(expectedPosition), done_(jobId == 0) {}

void JobPositionPredicate::Feed(const PRINTER_NOTIFY_INFO_DATA& entry) {
    if (done_ || entry.Field != JOB_NOTIFY_FIELD_POSITION || entry.Id != jobId_) return;
    done_ = Test(entry.NotifyData.adwData[0]);
}

const JobWaitSystem& SystemJobWait() {
    static const JobWaitSystem system{&GetTickCount, &WaitForSingleObject, &std::rand};
    return system;
}

namespace {

constexpr DWORD kRoundWait = 1000;
constexpr int kRoundWaitSpread = 200;

// One batch of notifications, fed entry by entry until the predicate is
// satisfied.
void FeedNotifications(HANDLE change, JobWaitPredicate& predicate) {
    DWORD flags = 0;
    void* block = nullptr;
    const BOOL read = FindNextPrinterChangeNotification(change, &flags, nullptr, &block);
    auto* info = static_cast<PRINTER_NOTIFY_INFO*>(block);
    if (read && info != nullptr && !predicate.IsDone()) {
        for (DWORD i = 0; i < info->Count; ++i) {
            const PRINTER_NOTIFY_INFO_DATA& entry = info->aData[i];
            if (entry.Type == JOB_NOTIFY_TYPE) predicate.Feed(entry);
            if (predicate.IsDone()) break;
        }
    }
    // The spooler allocated the block, so it is freed here even when its entries were skipped or
    // the feeding stopped early.
    if (info != nullptr) FreePrinterNotifyInfo(info);
}

}  // namespace

JobNotifications::JobNotifications(HANDLE printer) {
    WORD fields[] = {JOB_NOTIFY_FIELD_STATUS, JOB_NOTIFY_FIELD_POSITION, JOB_NOTIFY_FIELD_PRIORITY};
    PRINTER_NOTIFY_OPTIONS_TYPE type{JOB_NOTIFY_TYPE, 0, 0, 0, 3, fields};
    PRINTER_NOTIFY_OPTIONS options{2, PRINTER_NOTIFY_OPTIONS_REFRESH, 1, &type};
    handle_ = FindFirstPrinterChangeNotification(printer, PRINTER_CHANGE_JOB, 0, &options);
}

JobNotifications::~JobNotifications() {
    if (Valid()) FindClosePrinterChangeNotification(handle_);
}

void JobNotifications::Wait(JobWaitPredicate&& predicate) const {
    if (Valid()) WaitForJobNotification(handle_, &predicate);
}

bool WaitForJobNotification(HANDLE change, JobWaitPredicate* predicate) {
    return WaitForJobNotification(change, predicate, SystemJobWait());
}

bool WaitForJobNotification(HANDLE change, JobWaitPredicate* predicate, const JobWaitSystem& system) {
    if (predicate == nullptr) return false;
    const DWORD start = system.tickCount();
    if (predicate->IsDone()) return true;
    DWORD now = start;
    // The limit is checked only between rounds, so a round begun at 19,900 ms still runs its full
    // wait and can end past 20,000.
    while (now - start < kJobWaitLimit) {
        const DWORD wait = kRoundWait + static_cast<DWORD>(system.random() % kRoundWaitSpread);
        const DWORD answer = system.waitForObject(change, wait);
        if (answer == WAIT_ABANDONED) break;
        if (answer != WAIT_TIMEOUT) FeedNotifications(change, *predicate);
        now = system.tickCount();
        if (predicate->IsDone()) break;
    }
    return predicate->IsDone();
}

}  // namespace tab
