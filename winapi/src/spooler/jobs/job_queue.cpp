// The job queue's model, its store codec and the printing of a spooled job.
#include "spooler/jobs/job_queue.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/errno_error.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kJobsKey[] = u"Jobs";
constexpr char16_t kNextSequenceName[] = u"NextSequence";
constexpr char16_t kEventsName[] = u"Events";
// Four 4-byte words: sequence, job id, value, then field and change together.
constexpr std::size_t kEventBytes = 16;

// Ties a stored value's name to a member of QueuedJob. StoreJob and LoadJob both loop over these
// tables, so a row added here is saved and loaded alike, while a renamed one no longer finds the
// values stored before.
struct JobText {
    const char16_t* name;
    std::u16string QueuedJob::*member;
};

constexpr JobText kJobTexts[] = {
    {u"Document", &QueuedJob::document},
    {u"User", &QueuedJob::userName},
    {u"NotifyName", &QueuedJob::notifyName},
    {u"Datatype", &QueuedJob::datatype},
};

struct JobNumber {
    const char16_t* name;
    DWORD QueuedJob::*member;
};

constexpr JobNumber kJobNumbers[] = {
    {u"Id", &QueuedJob::id},
    {u"Status", &QueuedJob::status},
    {u"Priority", &QueuedJob::priority},
    {u"Size", &QueuedJob::size},
};

// Paths are stored as REG_BINARY, byte for byte, because a file name here need not be valid UTF-8.
struct JobPath {
    const char16_t* name;
    std::string QueuedJob::*member;
};

constexpr JobPath kJobPaths[] = {
    {u"SpoolFile", &QueuedJob::spoolFile},
    {u"OutputFile", &QueuedJob::outputFile},
};

constexpr char16_t kOwnerName[] = u"Owner";
constexpr char16_t kSubmittedName[] = u"Submitted";
constexpr char16_t kSpooledName[] = u"Spooled";

// Writes the lowest byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01. The
// caller must have sized `bytes` to hold at + 4.
void StoreWord(std::vector<BYTE>& bytes, std::size_t at, DWORD value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}

DWORD LoadWord(const std::vector<BYTE>& bytes, std::size_t at) {
    DWORD value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<DWORD>(bytes[at + i]) << (8 * i);
    return value;
}

std::vector<BYTE> Int64Bytes(std::int64_t value) {
    std::vector<BYTE> bytes(8);
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// A value that is not 8 bytes long reads as 0. For an owner process that means unknown, and
// ProcessEnded never reports such a process as ended.
std::int64_t Int64FromBytes(const std::vector<BYTE>& bytes) {
    std::int64_t value = 0;
    if (bytes.size() == 8) std::memcpy(&value, bytes.data(), 8);
    return value;
}

std::vector<BYTE> EncodeEvents(const std::deque<JobEvent>& events) {
    std::vector<BYTE> bytes(events.size() * kEventBytes);
    std::size_t at = 0;
    for (const JobEvent& event : events) {
        StoreWord(bytes, at, event.sequence);
        StoreWord(bytes, at + 4, event.jobId);
        StoreWord(bytes, at + 8, event.value);
        // Field takes the low half and change the high half, so a change must fit in 16 bits:
        // field 15 with change 0x200 is stored as 0x0200000F.
        StoreWord(bytes, at + 12, DWORD{event.field} | (event.change << 16));
        at += kEventBytes;
    }
    return bytes;
}

std::deque<JobEvent> DecodeEvents(const std::vector<BYTE>& bytes) {
    std::deque<JobEvent> events;
    // Stops at the last whole event, so 40 bytes give two events and the 8 left over are ignored.
    for (std::size_t at = 0; at + kEventBytes <= bytes.size(); at += kEventBytes) {
        const DWORD fieldAndChange = LoadWord(bytes, at + 12);
        events.push_back({LoadWord(bytes, at), LoadWord(bytes, at + 4), static_cast<WORD>(fieldAndChange & 0xFFFF),
                          LoadWord(bytes, at + 8), fieldAndChange >> 16});
    }
    return events;
}

void StoreJob(store::KeyTree& tree, const QueuedJob& job, std::size_t index) {
    // The key is named after the job's index in the queue, not its id: the job at index 2 goes
    // under Jobs\2, and its id is one of the values.
    store::StoreKey& key =
        tree.CreateKey(std::u16string(kJobsKey) + u"\\" + WideFromUtf8(std::to_string(index)).value_or(u"0"));
    for (const JobText& text : kJobTexts) key.SetValue(text.name, REG_SZ, store::TextValueBytes(job.*text.member));
    for (const JobNumber& number : kJobNumbers) {
        key.SetValue(number.name, REG_DWORD, store::DwordValueBytes(job.*number.member));
    }
    for (const JobPath& path : kJobPaths) {
        key.SetValue(path.name, REG_BINARY, std::vector<BYTE>((job.*path.member).begin(), (job.*path.member).end()));
    }
    key.SetValue(kOwnerName, REG_BINARY, Int64Bytes(job.ownerProcess));
    key.SetValue(kSubmittedName, REG_BINARY, Int64Bytes(job.submittedMilliseconds));
    key.SetValue(kSpooledName, REG_DWORD, store::DwordValueBytes(job.spooled ? 1 : 0));
}

// Tolerant by design of its checks: a value that is absent, or a table number that cannot be
// decoded, leaves the member at QueuedJob's default instead of rejecting the job.
QueuedJob LoadJob(const store::StoreKey& key) {
    QueuedJob job;
    for (const JobText& text : kJobTexts) {
        if (const store::StoreValue* value = key.FindValue(text.name))
            job.*text.member = store::TextFromValueBytes(value->data);
    }
    for (const JobNumber& number : kJobNumbers) {
        const store::StoreValue* value = key.FindValue(number.name);
        if (value == nullptr) continue;
        if (const auto found = store::DwordFromValueBytes(value->data)) job.*number.member = *found;
    }
    for (const JobPath& path : kJobPaths) {
        if (const store::StoreValue* value = key.FindValue(path.name)) {
            job.*path.member = std::string(value->data.begin(), value->data.end());
        }
    }
    if (const store::StoreValue* value = key.FindValue(kOwnerName)) job.ownerProcess = Int64FromBytes(value->data);
    if (const store::StoreValue* value = key.FindValue(kSubmittedName)) {
        job.submittedMilliseconds = Int64FromBytes(value->data);
    }
    if (const store::StoreValue* value = key.FindValue(kSpooledName)) {
        job.spooled = store::DwordFromValueBytes(value->data).value_or(0) != 0;
    }
    return job;
}

void DecodeQueue(const store::KeyTree& tree, JobQueue& queue) {
    queue = JobQueue();
    const store::StoreKey* top = tree.FindKey(u"");
    if (top != nullptr) {
        if (const store::StoreValue* value = top->FindValue(kNextSequenceName)) {
            // Sequence numbers stay at 1 or above, so EventsAfter(0) covers every kept event.
            queue.SetNextSequence(std::max<DWORD>(1, store::DwordFromValueBytes(value->data).value_or(1)));
        }
        if (const store::StoreValue* value = top->FindValue(kEventsName))
            queue.MutableEvents() = DecodeEvents(value->data);
    }
    for (const store::StoreKey* key : tree.Subkeys(kJobsKey)) queue.MutableJobs().push_back(LoadJob(*key));
}

void EncodeQueue(JobQueue& queue, store::KeyTree& tree) {
    // Starting from an empty tree drops the keys of jobs that are gone. If three jobs became two,
    // writing over the old tree would leave Jobs\2 behind.
    tree = store::KeyTree();
    store::StoreKey& top = tree.CreateKey(u"");
    top.SetValue(kNextSequenceName, REG_DWORD, store::DwordValueBytes(queue.NextSequence()));
    top.SetValue(kEventsName, REG_BINARY, EncodeEvents(queue.MutableEvents()));
    tree.CreateKey(kJobsKey);
    for (std::size_t i = 0; i < queue.Jobs().size(); ++i) StoreJob(tree, queue.Jobs()[i], i);
}

bool ProcessEnded(std::int64_t process) {
    // Signal 0 sends nothing and only tests whether the process exists. A failure such as EPERM
    // means that it does, so ESRCH alone counts as ended. Zero and negative numbers would address
    // process groups and are kept away from kill.
    return process > 0 && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

// A job still spooling whose process is gone will never be finished. Its
// spool file stays, as a process that ends leaves it: the process may have
// completed it without being able to tell the queue.
void RemoveJobsOfEndedProcesses(JobQueue& queue) {
    // The ids are collected first because Remove erases from the list this loop walks.
    std::vector<DWORD> orphans;
    for (const QueuedJob& job : queue.Jobs()) {
        if (!job.spooled && ProcessEnded(job.ownerProcess)) orphans.push_back(job.id);
    }
    for (const DWORD id : orphans) queue.Remove(id, JOB_STATUS_DELETED);
}

// The whole file appears at once under the output name: a reader sees the
// file as it was or complete.
bool CopyIntoOutputFile(const std::string& spoolFile, const std::string& outputFile) {
    // The temporary file lies beside the output file, so the rename stays within one folder, and
    // the process number keeps two processes apart: "a.prn" in process 42 goes through
    // "a.prn.spooling-42".
    const std::string temporary = outputFile + ".spooling-" + std::to_string(::getpid());
    std::error_code failure;
    std::filesystem::copy_file(spoolFile, temporary, std::filesystem::copy_options::overwrite_existing, failure);
    if (!failure) std::filesystem::rename(temporary, outputFile, failure);
    if (failure) std::filesystem::remove(temporary, failure);
    return !failure;
}

}  // namespace

// The pointer leads into the job list, so do not hold it across Add, Move or Remove.
QueuedJob* JobQueue::Find(DWORD id) {
    const auto found = std::find_if(jobs_.begin(), jobs_.end(), [id](const QueuedJob& job) { return job.id == id; });
    return found != jobs_.end() ? &*found : nullptr;
}

const QueuedJob* JobQueue::Find(DWORD id) const { return const_cast<JobQueue*>(this)->Find(id); }

// Positions count from 1, which leaves 0 to mean that no such job is queued.
DWORD JobQueue::PositionOf(DWORD id) const {
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        if (jobs_[i].id == id) return static_cast<DWORD>(i + 1);
    }
    return 0;
}

// Each event takes the next sequence number. Once more than kKeptEvents are held the oldest are
// dropped, which EventsAfter detects from the first number left.
void JobQueue::Emit(DWORD jobId, WORD field, DWORD value, DWORD change) {
    events_.push_back({nextSequence_++, jobId, field, value, change});
    while (events_.size() > kKeptEvents) events_.pop_front();
}

void JobQueue::ReportPositionsFrom(std::size_t index) {
    for (std::size_t i = index; i < jobs_.size(); ++i) {
        Emit(jobs_[i].id, JOB_NOTIFY_FIELD_POSITION, static_cast<DWORD>(i + 1), PRINTER_CHANGE_SET_JOB);
    }
}

void JobQueue::Add(QueuedJob job) {
    // Taken before the move below, which leaves `job` unspecified.
    const DWORD id = job.id;
    jobs_.push_back(std::move(job));
    Report(id, PRINTER_CHANGE_ADD_JOB);
}

void JobQueue::SetStatus(DWORD id, DWORD status) {
    QueuedJob* job = Find(id);
    if (job == nullptr) return;
    job->status = status;
    Emit(id, JOB_NOTIFY_FIELD_STATUS, status, PRINTER_CHANGE_SET_JOB);
}

void JobQueue::SetPriority(DWORD id, DWORD priority) {
    QueuedJob* job = Find(id);
    if (job == nullptr) return;
    job->priority = priority;
    Emit(id, JOB_NOTIFY_FIELD_PRIORITY, priority, PRINTER_CHANGE_SET_JOB);
}

// Moves a job to a position counted from 1. Position 0 and unknown ids are ignored, and a position
// past the end means the last place.
void JobQueue::Move(DWORD id, DWORD position) {
    const DWORD from = PositionOf(id);
    if (from == 0 || position == 0) return;
    const std::size_t to = std::min<std::size_t>(position, jobs_.size()) - 1;
    QueuedJob moved = std::move(jobs_[from - 1]);
    jobs_.erase(jobs_.begin() + (from - 1));
    // `to` is the index in the finished order, so it needs no correction for the erase. Moving A
    // to position 3 in A B C D leaves B C D, and inserting at index 2 gives B C A D.
    jobs_.insert(jobs_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    const std::size_t first = std::min<std::size_t>(from - 1, to);
    const std::size_t last = std::max<std::size_t>(from - 1, to);
    // Only jobs between the old and new place have shifted. In that example indexes 0 to 2 are
    // reported and D is not.
    for (std::size_t i = first; i <= last; ++i) {
        Emit(jobs_[i].id, JOB_NOTIFY_FIELD_POSITION, static_cast<DWORD>(i + 1), PRINTER_CHANGE_SET_JOB);
    }
}

// Announces the job's status, priority and position as three events with the same change, so a
// listener that has just learned of the job gets its full state.
void JobQueue::Report(DWORD id, DWORD change) {
    const QueuedJob* job = Find(id);
    if (job == nullptr) return;
    const DWORD status = job->status;
    const DWORD priority = job->priority;
    Emit(id, JOB_NOTIFY_FIELD_STATUS, status, change);
    Emit(id, JOB_NOTIFY_FIELD_PRIORITY, priority, change);
    Emit(id, JOB_NOTIFY_FIELD_POSITION, PositionOf(id), change);
}

void JobQueue::Remove(DWORD id, DWORD finalStatus) {
    const DWORD position = PositionOf(id);
    if (position == 0) return;
    // Emitted before the job goes. The job itself gets this one event, and its spool file is not
    // touched here.
    Emit(id, JOB_NOTIFY_FIELD_STATUS, finalStatus, PRINTER_CHANGE_DELETE_JOB);
    jobs_.erase(jobs_.begin() + (position - 1));
    // After the erase this index holds the job that followed. Removing the second of four reports
    // new positions 2 and 3.
    ReportPositionsFrom(position - 1);
}

std::vector<JobEvent> JobQueue::EventsAfter(DWORD sequence, bool& lost) const {
    // Lost means that an event after `sequence` was already dropped. With 5 as the oldest kept, a
    // caller at 3 has missed 4, while a caller at 4 has missed nothing.
    lost = !events_.empty() && events_.front().sequence > sequence + 1;
    std::vector<JobEvent> after;
    for (const JobEvent& event : events_) {
        if (event.sequence > sequence) after.push_back(event);
    }
    return after;
}

// Only decodes what is stored: jobs of ended processes are still listed until the next
// UpdateJobQueue.
DWORD ReadJobQueue(const MachineLayout& layout, std::u16string_view printerName, JobQueue& queue) {
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.JobQueueStore(printerName), tree)) return error;
    DecodeQueue(tree, queue);
    return ERROR_SUCCESS;
}

DWORD UpdateJobQueue(const MachineLayout& layout, std::u16string_view printerName,
                     const std::function<DWORD(JobQueue&)>& change) {
    std::error_code ignored;
    // A failure to create the folder is not reported from here.
    std::filesystem::create_directories(layout.JobQueueFolder(), ignored);
    return store::UpdateStore(layout.JobQueueStore(printerName), [&](store::KeyTree& tree) {
        JobQueue queue;
        DecodeQueue(tree, queue);
        RemoveJobsOfEndedProcesses(queue);
        // An error from `change` returns before encoding, so the tree stays as it was read, and
        // the jobs dropped above are still in it.
        if (const DWORD error = change(queue)) return error;
        EncodeQueue(queue, tree);
        return DWORD{ERROR_SUCCESS};
    });
}

// A cheap way to notice a changed queue without decoding it: compare two stamps of inode, change
// time in nanoseconds and size. A time of 2 s and 5 ns becomes 2000000005. If stat fails, for
// instance because there is no store yet, the stamp is the default one.
JobQueueStamp TakeJobQueueStamp(const MachineLayout& layout, std::u16string_view printerName) {
    struct stat status {};
    if (::stat(layout.JobQueueStore(printerName).c_str(), &status) != 0) return {};
    return {static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec,
            static_cast<std::int64_t>(status.st_size)};
}

void PrintWhenReady(JobQueue& queue, DWORD id) {
    QueuedJob* job = queue.Find(id);
    // Does nothing for an unknown, unfinished or paused job, so it can be called again whenever
    // one of these conditions may have changed.
    if (job == nullptr || !job->spooled || (job->status & JOB_STATUS_PAUSED) != 0) return;
    if (!job->outputFile.empty()) {
        const bool written = CopyIntoOutputFile(job->spoolFile, job->outputFile);
        ::unlink(job->spoolFile.c_str());
        if (!written) {
            queue.Remove(id, JOB_STATUS_ERROR | JOB_STATUS_DELETED);
            return;
        }
    }
    // Listeners first see the job change to printed and then see it deleted. Remove comes last
    // because it ends the job's entry, and `job` must not be used after it.
    queue.SetStatus(id, JOB_STATUS_PRINTED);
    queue.Remove(id, JOB_STATUS_PRINTED | JOB_STATUS_DELETED);
}

std::u16string JobUserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // With no entry for the user the call can return 0 and leave `found` null, so both are tested.
    // The name points into `buffer`, which must live until the conversion is done.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        if (auto name = WideFromUtf8(found->pw_name)) return *name;
    }
    // Also reached when the account name cannot be converted from UTF-8.
    return u"user";
}

}  // namespace winapi
