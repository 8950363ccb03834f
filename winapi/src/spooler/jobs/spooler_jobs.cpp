// Print jobs as spool files and shadow files in the printer's spool folder,
// each a job of its printer's queue from StartDocPrinterW on.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "files/errno_error.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "spooler/jobs/job_numbers.h"
#include "spooler/jobs/job_queue.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/job_shadow.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

using namespace winapi;

namespace {

// One started document, from StartDocPrinterW until EndDocPrinter or AbortPrinter. It has no
// destructor, so whoever drops a job must close fd first. StartDocPrinterW fills the fields by
// position, so a new or moved field must be matched there.
struct OpenJob {
    // Weak, so that an open job does not keep its printer object alive; an expired pointer is how
    // FindJob notices an abandoned job.
    std::weak_ptr<PrinterObject> printer;
    int fd = -1;
    DWORD id = 0;
    std::string spoolFile;
    // Composed when the job starts and written only when it completes, so it shows the printer's
    // name and port as they were at the start.
    std::string shadowText;
    DWORD failure = ERROR_SUCCESS;  // of a write that failed: the job fails from then on
    // The printer's queue holds the job.
    MachineLayout layout;
    std::u16string printerName;
    // Such a job gets no shadow file.
    bool toOutputFile = false;
    DWORD size = 0;
};

// The key is the object's address, so each printer object has at most one open job. The lock
// covers the map and the jobs in it, and is held across file writes and queue updates. It is not
// recursive: nothing called under it may call back into the document functions on the same thread.
struct JobTable {
    std::mutex lock;
    std::map<const PrinterObject*, OpenJob> jobs;
};

JobTable& Jobs() {
    static JobTable table;
    return table;
}

// Asks twice: the first call has no buffer and only learns the size in bytes, the second fetches
// the text.
std::optional<std::string> SpoolFolderOf(HANDLE printer) {
    std::u16string valueName = u"DefaultSpoolDirectory";
    DWORD needed = 0;
    GetPrinterDataW(printer, valueName.data(), nullptr, nullptr, 0, &needed);
    // needed stays 0 or too small for one character when the printer has no such value.
    if (needed < sizeof(char16_t)) return std::nullopt;
    // One character more than the data needs, so the text is terminated even if the stored value
    // is not: 10 bytes give 5 + 1 characters.
    std::vector<char16_t> text(needed / sizeof(char16_t) + 1, u'\0');
    if (GetPrinterDataW(printer, valueName.data(), nullptr, reinterpret_cast<LPBYTE>(text.data()), needed, &needed) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return NativePath(std::u16string_view(text.data()));
}

// A text that cannot be converted to UTF-8 and a missing port name both become empty rather than
// failing the job.
std::string ShadowText(DWORD id, const PrinterRecord& record, const DOC_INFO_1W& info) {
    const auto utf8 = [](std::u16string_view text) { return Utf8FromWide(text).value_or(""); };
    const JobShadow shadow{id, utf8(record.name), utf8(record.portName.value_or(u"")), utf8(WideView(info.pDocName)),
                           info.pDatatype != nullptr ? utf8(WideView(info.pDatatype)) : "RAW"};
    return JobShadowText(shadow);
}

// The bytes written before the first failure, and its errno (0: none).
struct WriteOutcome {
    std::size_t written = 0;
    int error = 0;
};

// Goes on after short writes: of 10 bytes with 4 taken, the next call offers the remaining 6. A
// size of 0 makes no call and succeeds.
WriteOutcome WriteAll(int fd, const char* bytes, std::size_t size) {
    WriteOutcome outcome;
    while (outcome.written < size) {
        const ssize_t put = ::write(fd, bytes + outcome.written, size - outcome.written);
        // A signal arrived before anything was written, so the same range is tried again.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that takes nothing sets no errno; it is reported as EIO, since trying again
            // could loop forever.
            outcome.error = put < 0 ? errno : EIO;
            break;
        }
        outcome.written += static_cast<std::size_t>(put);
    }
    return outcome;
}

// Swaps the last three characters, so the path must end in a three-letter extension: "12.SPL"
// gives "12.SHD".
std::string ShadowFileOf(const std::string& spoolFile) { return spoolFile.substr(0, spoolFile.size() - 3) + "SHD"; }

// Use it directly on the call's result, before another call can overwrite errno.
int ErrnoOf(int result) { return result == 0 ? 0 : errno; }

// Written beside its final name and renamed into place, so that a reader
// sees a complete shadow file or none.
DWORD WriteShadowFile(const std::string& shadow, const std::string& text) {
    const std::string temporary = shadow + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Win32ErrorFromErrno(errno);
    int error = WriteAll(fd, text.data(), text.size()).error;
    // Flushed before the rename, so that the final name does not come to stand for data that has
    // not reached the disk.
    if (error == 0) error = ErrnoOf(::fsync(fd));
    // The descriptor is closed in any case, but an earlier error is the one reported.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) error = ErrnoOf(::rename(temporary.c_str(), shadow.c_str()));
    if (error != 0) ::unlink(temporary.c_str());
    return Win32ErrorFromErrno(error);
}

// Closes the spool file, flushed, and writes the shadow file beside it
// (for a job to the port); a job whose write failed answers that failure.
DWORD CompleteJob(const OpenJob& job) {
    // No flush here, because the caller deletes the files of a failed job. Every path through this
    // function closes the descriptor, so callers must not close it again.
    if (job.failure != ERROR_SUCCESS) {
        ::close(job.fd);
        return job.failure;
    }
    int error = ErrnoOf(::fsync(job.fd));
    if (::close(job.fd) != 0 && error == 0) error = errno;
    if (error != 0) return Win32ErrorFromErrno(error);
    // A job into an output file is printed by the spooler itself.
    if (job.toOutputFile) return ERROR_SUCCESS;
    // Comes last, so a shadow file appears only beside a spool file that is already flushed and
    // closed.
    return WriteShadowFile(ShadowFileOf(job.spoolFile), job.shadowText);
}

// Results are ignored because the shadow file often does not exist yet. The descriptor is left to
// the caller.
void RemoveJobFiles(const OpenJob& job) {
    ::unlink(job.spoolFile.c_str());
    ::unlink(ShadowFileOf(job.spoolFile).c_str());
}

// The job leaves its queue unprinted: first deleting, then deleted.
void DeleteFromQueue(const OpenJob& job) {
    UpdateJobQueue(job.layout, job.printerName, [&](JobQueue& queue) {
        const QueuedJob* queued = queue.Find(job.id);
        // Someone may have taken the job out of the queue already; that counts as success.
        if (queued == nullptr) return DWORD{ERROR_SUCCESS};
        queue.SetStatus(job.id, queued->status | JOB_STATUS_DELETING);
        queue.Remove(job.id, JOB_STATUS_DELETING | JOB_STATUS_DELETED);
        return DWORD{ERROR_SUCCESS};
    });
}

// A job the queue could not take is no job.
DWORD AddToQueue(const OpenJob& job, const DOC_INFO_1W& info, const std::string& outputFile) {
    // Called before the job enters the table. The entry starts as spooling, and MarkSpooled later
    // clears that status and fills in the size.
    QueuedJob queued;
    queued.id = job.id;
    queued.document = std::u16string(WideView(info.pDocName));
    queued.userName = JobUserName();
    queued.notifyName = queued.userName;
    queued.datatype = info.pDatatype != nullptr ? std::u16string(WideView(info.pDatatype)) : u"RAW";
    queued.spoolFile = job.spoolFile;
    queued.outputFile = outputFile;
    queued.status = JOB_STATUS_SPOOLING;
    queued.ownerProcess = ::getpid();
    queued.submittedMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return UpdateJobQueue(job.layout, job.printerName, [&](JobQueue& queue) {
        queue.Add(queued);
        return DWORD{ERROR_SUCCESS};
    });
}

// Spooled: printed at once unless it is paused.
void MarkSpooled(const OpenJob& job) {
    UpdateJobQueue(job.layout, job.printerName, [&](JobQueue& queue) {
        QueuedJob* queued = queue.Find(job.id);
        if (queued == nullptr) return DWORD{ERROR_SUCCESS};
        // The entry must be complete before PrintWhenReady looks at it, so the flag, size and
        // status are set first. Only the spooling bit is cleared; others, such as a pause,
        // survive.
        queued->spooled = true;
        queued->size = job.size;
        queue.SetStatus(job.id, queued->status & ~JOB_STATUS_SPOOLING);
        PrintWhenReady(queue, job.id);
        return DWORD{ERROR_SUCCESS};
    });
}

// The open job of the handle; jobs of handles that went away are dropped.
OpenJob* FindJob(JobTable& table, const PrinterObject* printer) {
    // The sweep covers the whole table and must come before the lookup: a new printer object may
    // get the address of one that is gone, and would otherwise find that one's job. The caller
    // holds the table's lock, and the returned pointer is good only until the job is erased or the
    // lock released.
    for (auto it = table.jobs.begin(); it != table.jobs.end();) {
        if (it->second.printer.expired()) {
            ::close(it->second.fd);
            RemoveJobFiles(it->second);
            DeleteFromQueue(it->second);
            it = table.jobs.erase(it);
        } else {
            ++it;
        }
    }
    const auto found = table.jobs.find(printer);
    return found != table.jobs.end() ? &found->second : nullptr;
}

}  // namespace

// Checks everything that needs no cleanup first, then reserves the spool file, queues the job and
// only then enters it in the table. Returns the job's number, or 0 with the last error set.
DWORD StartDocPrinterW(HANDLE printer, DWORD level, LPBYTE docInfo) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith<DWORD>(error, 0);
    if (level != 1) return FailWith<DWORD>(ERROR_INVALID_LEVEL, 0);
    const auto* info = reinterpret_cast<const DOC_INFO_1W*>(docInfo);
    if (info == nullptr) return FailWith<DWORD>(ERROR_INVALID_PARAMETER, 0);
    std::string outputFile;
    // A null or empty name means that the job goes to the printer's port.
    if (info->pOutputFile != nullptr && *info->pOutputFile != u'\0') {
        const std::optional<std::string> native = NativePath(info->pOutputFile);
        if (!native) return FailWith<DWORD>(ERROR_INVALID_NAME, 0);
        outputFile = *native;
    }
    if (!object->Allows(PRINTER_ACCESS_USE)) return FailWith<DWORD>(ERROR_ACCESS_DENIED, 0);
    PrinterRecord record;
    if (const DWORD error = ReadPrinterRecord(object->layout, object->name, record)) return FailWith<DWORD>(error, 0);
    const std::optional<std::string> folder = SpoolFolderOf(printer);
    if (!folder) return FailWith<DWORD>(ERROR_PATH_NOT_FOUND, 0);
    JobTable& table = Jobs();
    std::lock_guard guard(table.lock);
    // Held under the same lock as the insertion below, so two threads cannot both start a document
    // on one handle.
    if (FindJob(table, object.get()) != nullptr) return FailWith<DWORD>(ERROR_INVALID_PARAMETER, 0);
    ReservedSpoolFile spoolFile;
    if (const DWORD error = ReserveSpoolFile(*folder, spoolFile)) return FailWith<DWORD>(error, 0);
    OpenJob job{
        object,        spoolFile.fd,   spoolFile.id, spoolFile.path,     ShadowText(spoolFile.id, record, *info),
        ERROR_SUCCESS, object->layout, object->name, !outputFile.empty()};
    // The reservation left an open descriptor and a file behind, which are undone by hand here.
    if (const DWORD error = AddToQueue(job, *info, outputFile)) {
        ::close(job.fd);
        RemoveJobFiles(job);
        return FailWith<DWORD>(error, 0);
    }
    const DWORD id = job.id;
    table.jobs.emplace(object.get(), std::move(job));
    return id;
}

// Appends to the spool file of the handle's open job. If 60 of 100 bytes fit before the disk is
// full, written becomes 60, the size grows by 60 and the call fails; later calls fail with the
// same error and write nothing.
BOOL WritePrinter(HANDLE printer, LPVOID buffer, DWORD bufferSize, LPDWORD written) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    // A null buffer is accepted only together with a size of 0.
    if (written == nullptr || (buffer == nullptr && bufferSize != 0)) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    *written = 0;
    JobTable& table = Jobs();
    std::lock_guard guard(table.lock);
    OpenJob* job = FindJob(table, object.get());
    if (job == nullptr) return FailWith(ERROR_SPL_NO_STARTDOC, FALSE);
    if (job->failure != ERROR_SUCCESS) return FailWith(job->failure, FALSE);
    const WriteOutcome outcome = WriteAll(job->fd, static_cast<const char*>(buffer), bufferSize);
    *written = static_cast<DWORD>(outcome.written);
    job->size += *written;
    if (outcome.error == 0) return TRUE;
    job->failure = Win32ErrorFromErrno(outcome.error);
    return FailWith(job->failure, FALSE);
}

// The job ends here whether or not it completes, so the handle can start another document
// afterwards.
BOOL EndDocPrinter(HANDLE printer) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    JobTable& table = Jobs();
    std::lock_guard guard(table.lock);
    OpenJob* job = FindJob(table, object.get());
    if (job == nullptr) return FailWith(ERROR_SPL_NO_STARTDOC, FALSE);
    // Closes the descriptor on success and failure alike, which is why the failure branch only
    // removes files and the queue entry.
    const DWORD error = CompleteJob(*job);
    if (error != ERROR_SUCCESS) {
        RemoveJobFiles(*job);
        DeleteFromQueue(*job);
    } else {
        MarkSpooled(*job);
    }
    // Destroys what job points to, so it must follow the last use of it.
    table.jobs.erase(object.get());
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

// Discards the document without flushing it or writing a shadow file. CompleteJob is not involved,
// so the descriptor is closed here.
BOOL AbortPrinter(HANDLE printer) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    JobTable& table = Jobs();
    std::lock_guard guard(table.lock);
    OpenJob* job = FindJob(table, object.get());
    if (job == nullptr) return FailWith(ERROR_SPL_NO_STARTDOC, FALSE);
    ::close(job->fd);
    RemoveJobFiles(*job);
    DeleteFromQueue(*job);
    table.jobs.erase(object.get());
    return TRUE;
}
