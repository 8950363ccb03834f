// The queue of one printer's jobs as the machine root keeps it: the jobs in
// queue order, and the changes of their numeric fields as numbered events,
// which change notifications hand out. Every process reads and changes the
// same store, under its lock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_layout.h"
#include "winapi/spooler.h"

namespace winapi {

struct QueuedJob {
    DWORD id = 0;
    std::u16string document;
    std::u16string userName;
    std::u16string notifyName;
    std::u16string datatype;
    std::string spoolFile;   // native path
    std::string outputFile;  // native path; empty: the job goes to the port
    DWORD status = 0;
    DWORD priority = DEF_PRIORITY;
    DWORD size = 0;  // bytes spooled
    std::int64_t ownerProcess = 0;
    std::int64_t submittedMilliseconds = 0;  // since the epoch, UTC
    bool spooled = false;
};

// One change of a job's field; `change` holds the PRINTER_CHANGE_* flag.
struct JobEvent {
    DWORD sequence = 0;
    DWORD jobId = 0;
    WORD field = 0;
    DWORD value = 0;
    DWORD change = 0;
};

class JobQueue {
public:
    // The most events kept; a watcher further behind learns that it lost some.
    static constexpr std::size_t kKeptEvents = 512;

    const std::vector<QueuedJob>& Jobs() const { return jobs_; }
    QueuedJob* Find(DWORD id);
    const QueuedJob* Find(DWORD id) const;
    // 1 for the first job; 0 for none of the queue.
    DWORD PositionOf(DWORD id) const;

    // Each reports what it changed.
    void Add(QueuedJob job);
    void SetStatus(DWORD id, DWORD status);
    void SetPriority(DWORD id, DWORD priority);
    // Moves the job to the position (1 the first; past the end: the end).
    void Move(DWORD id, DWORD position);
    // The job's status, priority and position as they are.
    void Report(DWORD id, DWORD change);
    // The job leaves the queue reporting `finalStatus`.
    void Remove(DWORD id, DWORD finalStatus);

    // The sequence number of the newest event; 0 before the first.
    DWORD LastSequence() const { return nextSequence_ - 1; }
    // The events after `sequence`, oldest first; `lost` when some of them
    // are no longer kept.
    std::vector<JobEvent> EventsAfter(DWORD sequence, bool& lost) const;

    // For the store codec.
    std::vector<QueuedJob>& MutableJobs() { return jobs_; }
    std::deque<JobEvent>& MutableEvents() { return events_; }
    void SetNextSequence(DWORD next) { nextSequence_ = next; }
    DWORD NextSequence() const { return nextSequence_; }

private:
    void Emit(DWORD jobId, WORD field, DWORD value, DWORD change);
    void ReportPositionsFrom(std::size_t index);

    std::vector<QueuedJob> jobs_;
    std::deque<JobEvent> events_;
    DWORD nextSequence_ = 1;
};

// The queue of the printer (empty when it has none yet); a Win32 error.
DWORD ReadJobQueue(const MachineLayout& layout, std::u16string_view printerName, JobQueue& queue);

// Runs `change` on the current queue under the store's lock and keeps the
// result when it answers ERROR_SUCCESS. Before it runs, jobs of processes
// that ended while spooling them are removed.
DWORD UpdateJobQueue(const MachineLayout& layout, std::u16string_view printerName,
                     const std::function<DWORD(JobQueue&)>& change);

// Whether a watcher may have missed nothing since the stamp was taken: a
// stamp of the store file that changes whenever the queue is written.
struct JobQueueStamp {
    std::uint64_t inode = 0;
    std::int64_t changedNanoseconds = 0;
    std::int64_t size = -1;
    friend bool operator==(const JobQueueStamp&, const JobQueueStamp&) = default;
};
JobQueueStamp TakeJobQueueStamp(const MachineLayout& layout, std::u16string_view printerName);

// Prints a job that is spooled and not paused: its bytes into its output
// file, or left to the port; it then leaves the queue. A job whose output
// cannot be written leaves it reporting JOB_STATUS_ERROR.
void PrintWhenReady(JobQueue& queue, DWORD id);

// The current user's name, as jobs carry it.
std::u16string JobUserName();

}  // namespace winapi
