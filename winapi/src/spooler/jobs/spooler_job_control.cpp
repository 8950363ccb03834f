// The jobs of a printer's queue: their information levels and their
// control.
#include <ctime>

#include "last_error_result.h"
#include "spooler/info_packer.h"
#include "spooler/jobs/job_queue.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

using namespace winapi;

namespace {

// A job as a level reports it: the queued job, its position and the
// printer it belongs to.
struct JobView {
    // A copy of the queue's entry, unlike the printer record below, which is only pointed to and
    // must outlive the view.
    QueuedJob job;
    DWORD position;
    const PrinterRecord* printer;
};

// Splits the time into whole seconds and a rest: 1500 gives 1970-01-01 00:00:01 UTC and 500
// milliseconds.
SYSTEMTIME SystemTimeOf(std::int64_t milliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // std::tm counts years from 1900 and months from 0, SYSTEMTIME uses the full year and months
    // from 1; both number Sunday as 0. The weekday stands before the day of the month in
    // SYSTEMTIME.
    return {static_cast<WORD>(utc.tm_year + 1900), static_cast<WORD>(utc.tm_mon + 1),
            static_cast<WORD>(utc.tm_wday),        static_cast<WORD>(utc.tm_mday),
            static_cast<WORD>(utc.tm_hour),        static_cast<WORD>(utc.tm_min),
            static_cast<WORD>(utc.tm_sec),         static_cast<WORD>(milliseconds % 1000)};
}

void FillLevel1(const JobView& view, InfoPacker& packer, JOB_INFO_1W& info) {
    info.JobId = view.job.id;
    info.pPrinterName = packer.Text(view.printer->name);
    info.pUserName = packer.Text(view.job.userName);
    info.pDocument = packer.Text(view.job.document);
    info.pDatatype = packer.Text(view.job.datatype);
    info.Status = view.job.status;
    info.Priority = view.job.priority;
    info.Position = view.position;
    info.Submitted = SystemTimeOf(view.job.submittedMilliseconds);
}

// The print processor and driver name come from the printer's record, so they are the same for all
// jobs in one answer.
void FillLevel2(const JobView& view, InfoPacker& packer, JOB_INFO_2W& info) {
    info.JobId = view.job.id;
    info.pPrinterName = packer.Text(view.printer->name);
    info.pUserName = packer.Text(view.job.userName);
    info.pDocument = packer.Text(view.job.document);
    info.pNotifyName = packer.Text(view.job.notifyName);
    info.pDatatype = packer.Text(view.job.datatype);
    info.pPrintProcessor = packer.Text(view.printer->printProcessor);
    info.pDriverName = packer.Text(view.printer->driverName);
    info.Status = view.job.status;
    info.Priority = view.job.priority;
    info.Position = view.position;
    info.Size = view.job.size;
    info.Submitted = SystemTimeOf(view.job.submittedMilliseconds);
}

// The level is checked only here, after the callers have read the queue, so a bad handle is
// reported ahead of a bad level.
BOOL PackJobs(DWORD level, const std::vector<JobView>& views, LPBYTE buffer, DWORD size, LPDWORD needed,
              LPDWORD returned) {
    switch (level) {
    case 1: return PackInfoRecords<JOB_INFO_1W>(views, FillLevel1, buffer, size, needed, returned);
    case 2: return PackInfoRecords<JOB_INFO_2W>(views, FillLevel2, buffer, size, needed, returned);
    default: return FailWith(ERROR_INVALID_LEVEL, FALSE);
    }
}

// The printer of the handle with its record and queue; a Win32 error.
struct PrinterQueue {
    std::shared_ptr<PrinterObject> object;
    PrinterRecord record;
    JobQueue queue;
};

// The object supplies the layout and name for the other two reads, so it must be found first. The
// queue read is a snapshot for reporting; changes go through UpdateJobQueue instead.
DWORD ReadPrinterQueue(HANDLE printer, PrinterQueue& read) {
    if (const DWORD error = FindPrinterObject(printer, read.object)) return error;
    if (const DWORD error = ReadPrinterRecord(read.object->layout, read.object->name, read.record)) return error;
    return ReadJobQueue(read.object->layout, read.object->name, read.queue);
}

// The job must be in the queue, since `job` is used without a test; SetJobW checks this first.
// Command 0 lets a caller set level 2 fields without controlling the job.
DWORD ApplyCommand(JobQueue& queue, DWORD id, DWORD command) {
    const QueuedJob* job = queue.Find(id);
    switch (command) {
    case 0: return ERROR_SUCCESS;
    // Adds one bit and keeps the others: a printing job (0x10) becomes 0x11.
    case JOB_CONTROL_PAUSE: queue.SetStatus(id, job->status | JOB_STATUS_PAUSED); return ERROR_SUCCESS;
    case JOB_CONTROL_RESUME:
        queue.SetStatus(id, job->status & ~JOB_STATUS_PAUSED);
        // The paused bit has to be cleared before this call, which prints only jobs that are not
        // paused. A job that finished spooling while paused is printed here and leaves the queue,
        // so `job` must not be used afterwards.
        PrintWhenReady(queue, id);
        return ERROR_SUCCESS;
    case JOB_CONTROL_CANCEL:
    case JOB_CONTROL_DELETE:
        // The deleting status is set while the job is still queued, so watchers can see it before
        // the removal is reported.
        queue.SetStatus(id, job->status | JOB_STATUS_DELETING);
        queue.Remove(id, JOB_STATUS_DELETING | JOB_STATUS_DELETED);
        return ERROR_SUCCESS;
    default: return ERROR_INVALID_PARAMETER;
    }
}

// Expects a job that is in the queue. The priority is checked before the first change, so a
// refused call leaves the job as it was. Null strings keep the present values.
DWORD ApplyLevel2(JobQueue& queue, DWORD id, const JOB_INFO_2W& info) {
    if (info.Priority < MIN_PRIORITY || info.Priority > MAX_PRIORITY) return ERROR_INVALID_PRIORITY;
    QueuedJob* job = queue.Find(id);
    if (info.pUserName != nullptr) job->userName = info.pUserName;
    if (info.pDocument != nullptr) job->document = info.pDocument;
    if (info.pNotifyName != nullptr) job->notifyName = info.pNotifyName;
    // An equal priority is skipped, so it reports no change.
    if (info.Priority != job->priority) queue.SetPriority(id, info.Priority);
    // Comes last because reordering the jobs can leave `job` pointing at a different one.
    if (info.Position != JOB_POSITION_UNSPECIFIED) queue.Move(id, info.Position);
    return ERROR_SUCCESS;
}

}  // namespace

BOOL GetJobW(HANDLE printer, DWORD jobId, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed) {
    if (needed == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    PrinterQueue read;
    if (const DWORD error = ReadPrinterQueue(printer, read)) return FailWith(error, FALSE);
    const QueuedJob* job = read.queue.Find(jobId);
    if (job == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // The view points into `read`, which lives until the record is packed.
    const std::vector<JobView> views{{*job, read.queue.PositionOf(jobId), &read.record}};
    return PackJobs(level, views, buffer, bufferSize, needed, nullptr);
}

BOOL EnumJobsW(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level, LPBYTE buffer, DWORD bufferSize,
               LPDWORD needed, LPDWORD returned) {
    if (needed == nullptr || returned == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    PrinterQueue read;
    if (const DWORD error = ReadPrinterQueue(printer, read)) return FailWith(error, FALSE);
    std::vector<JobView> views;
    const std::vector<QueuedJob>& jobs = read.queue.Jobs();
    // firstJob counts from 0 but positions from 1: in a queue of five, firstJob 2 and jobCount 2
    // report the jobs at positions 3 and 4. A start past the end gives an empty list, not an
    // error.
    for (std::size_t i = firstJob; i < jobs.size() && views.size() < jobCount; ++i) {
        views.push_back({jobs[i], static_cast<DWORD>(i + 1), &read.record});
    }
    return PackJobs(level, views, buffer, bufferSize, needed, returned);
}

// Level 0 only carries out the command; level 2 first applies the fields in jobInfo. Access and
// arguments are checked before the store is locked.
BOOL SetJobW(HANDLE printer, DWORD jobId, DWORD level, LPBYTE jobInfo, DWORD command) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    if (!object->Allows(PRINTER_ACCESS_USE)) return FailWith(ERROR_ACCESS_DENIED, FALSE);
    if (level != 0 && level != 2) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (level == 2 && jobInfo == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const DWORD error = UpdateJobQueue(object->layout, object->name, [&](JobQueue& queue) {
        // Tested inside the update because another process may have removed the job before the
        // lock was taken.
        if (queue.Find(jobId) == nullptr) return DWORD{ERROR_INVALID_PARAMETER};
        if (level == 2) {
            if (const DWORD refused = ApplyLevel2(queue, jobId, *reinterpret_cast<const JOB_INFO_2W*>(jobInfo))) {
                return refused;
            }
        }
        // Reported before the command runs, since the command may take the job out of the queue.
        queue.Report(jobId, PRINTER_CHANGE_SET_JOB);
        // An unknown command returns an error here, and UpdateJobQueue then keeps none of the
        // changes, including the level 2 fields already applied.
        return ApplyCommand(queue, jobId, command);
    });
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}
