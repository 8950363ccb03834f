// Change notifications of a printer's jobs: a handle that remembers the
// last change of the printer's queue it handed out, signalled while newer
// changes of the watched fields are there.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "handles/waitable_object.h"
#include "last_error_result.h"
#include "spooler/jobs/job_queue.h"
#include "spooler/printers/printer_object.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/process.h"
#include "winapi/spooler.h"

using namespace winapi;

namespace {

// Lets a program wait for changes of a printer's jobs and collect them. Opening checks the filter
// and the options, then starts a ChangeNotification at the queue's present sequence, so only later
// events count. Waiting polls the store and leaves the events pending; collecting reads the queue
// again and moves the sequence on, so that the handle is signalled again only by newer watched
// events. The entries are then copied into one allocated block that the caller gives back through
// FreePrinterNotifyInfo.
constexpr DWORD kNotifyVersion = 2;
// How often a waiting thread looks at the queue's store.
constexpr std::chrono::milliseconds kPollInterval{5};

class ChangeNotification final : public WaitableObject {
public:
    ChangeNotification(MachineLayout layout, std::u16string printerName, std::vector<WORD> fields, DWORD lastSequence)
        : layout_(std::move(layout)),
          printerName_(std::move(printerName)),
          fields_(std::move(fields)),
          lastSequence_(lastSequence) {}

    bool ClosesWithCloseHandle() const override { return false; }

    // Looks before it checks the time, so a wait of 0 milliseconds still reports changes already
    // there. A successful wait consumes nothing: further waits succeed too until TakeChanges moves
    // lastSequence_ on.
    DWORD Wait(DWORD milliseconds) override {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            if (HasPending()) return WAIT_OBJECT_0;
            const auto waited = std::chrono::steady_clock::now() - start;
            if (milliseconds != INFINITE && waited >= std::chrono::milliseconds(milliseconds)) return WAIT_TIMEOUT;
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    // The changes since the last call, or the state of every job.
    std::vector<PRINTER_NOTIFY_INFO_DATA> TakeChanges(bool refresh, DWORD& change, DWORD& flags) {
        std::lock_guard guard(lock_);
        JobQueue queue;
        ReadJobQueue(layout_, printerName_, queue);
        bool lost = false;
        const std::vector<JobEvent> events = queue.EventsAfter(lastSequence_, lost);
        // Unwatched events are passed over for good as well, as the sequence moves to the end of
        // the queue and not to the last watched event.
        lastSequence_ = queue.LastSequence();
        change = 0;
        flags = lost ? PRINTER_NOTIFY_INFO_DISCARDED : 0;
        std::vector<PRINTER_NOTIFY_INFO_DATA> entries;
        for (const JobEvent& event : events) {
            if (!Watches(event.field)) continue;
            change |= event.change;
            if (!refresh && !lost) entries.push_back(Entry(event.jobId, event.field, event.value));
        }
        // With events lost the remaining ones are no full account, so each job's present values
        // replace them and the flag tells the caller.
        if (refresh || lost) entries = CurrentState(queue);
        return entries;
    }

private:
    bool Watches(WORD field) const { return std::find(fields_.begin(), fields_.end(), field) != fields_.end(); }

    static PRINTER_NOTIFY_INFO_DATA Entry(DWORD jobId, WORD field, DWORD value) {
        PRINTER_NOTIFY_INFO_DATA entry{};
        entry.Type = JOB_NOTIFY_TYPE;
        entry.Field = field;
        entry.Id = jobId;
        entry.NotifyData.adwData[0] = value;
        return entry;
    }

    std::vector<PRINTER_NOTIFY_INFO_DATA> CurrentState(const JobQueue& queue) const {
        std::vector<PRINTER_NOTIFY_INFO_DATA> entries;
        for (const QueuedJob& job : queue.Jobs()) {
            // Entries come job by job in the order of the watched fields: two jobs and the three
            // default fields give six entries, and a reported field listed twice gives two entries
            // per job.
            for (const WORD field : fields_) {
                if (field == JOB_NOTIFY_FIELD_STATUS) entries.push_back(Entry(job.id, field, job.status));
                if (field == JOB_NOTIFY_FIELD_PRIORITY) entries.push_back(Entry(job.id, field, job.priority));
                if (field == JOB_NOTIFY_FIELD_POSITION)
                    entries.push_back(Entry(job.id, field, queue.PositionOf(job.id)));
            }
        }
        return entries;
    }

    // The store is read again only once it was written since the last look.
    bool HasPending() {
        std::lock_guard guard(lock_);
        // The stamp is taken before the store is read: a write between the two leaves an older
        // stamp with newer content, and the next look merely reads again. The other order could
        // hide that write.
        const JobQueueStamp stamp = TakeJobQueueStamp(layout_, printerName_);
        // TakeChanges moves lastSequence_ without touching the stamp, so the sequence has to match
        // too before the kept answer holds.
        if (stamp == seenStamp_ && seenSequence_ == lastSequence_) return seenPending_;
        JobQueue queue;
        // A failed read counts as nothing pending and leaves the seen values alone, so the next
        // poll tries again.
        if (ReadJobQueue(layout_, printerName_, queue) != ERROR_SUCCESS) return false;
        seenStamp_ = stamp;
        seenSequence_ = lastSequence_;
        bool lost = false;
        const std::vector<JobEvent> events = queue.EventsAfter(lastSequence_, lost);
        seenPending_ = lost || std::any_of(events.begin(), events.end(),
                                           [this](const JobEvent& event) { return Watches(event.field); });
        return seenPending_;
    }

    const MachineLayout layout_;
    const std::u16string printerName_;
    const std::vector<WORD> fields_;
    // Guards the sequence and the seen values, since one thread may wait while another takes the
    // changes.
    std::mutex lock_;
    DWORD lastSequence_;
    // What the last look at the store found.
    JobQueueStamp seenStamp_;
    DWORD seenSequence_ = 0;
    bool seenPending_ = false;
};

// The job fields of the options; null options watch all that are reported.
bool WatchedFields(const PRINTER_NOTIFY_OPTIONS* options, std::vector<WORD>& fields) {
    if (options == nullptr) {
        fields = {JOB_NOTIFY_FIELD_STATUS, JOB_NOTIFY_FIELD_PRIORITY, JOB_NOTIFY_FIELD_POSITION};
        return true;
    }
    // A Count of 0 needs no array; such options are accepted and watch nothing.
    if (options->Version != kNotifyVersion || (options->Count != 0 && options->pTypes == nullptr)) return false;
    for (DWORD i = 0; i < options->Count; ++i) {
        const PRINTER_NOTIFY_OPTIONS_TYPE& type = options->pTypes[i];
        if (type.Type != JOB_NOTIFY_TYPE) continue;
        if (type.Count != 0 && type.pFields == nullptr) return false;
        fields.insert(fields.end(), type.pFields, type.pFields + type.Count);
    }
    return true;
}

PRINTER_NOTIFY_INFO* NotifyInfoBlock(const std::vector<PRINTER_NOTIFY_INFO_DATA>& entries, DWORD flags) {
    const std::size_t size = offsetof(PRINTER_NOTIFY_INFO, aData) + entries.size() * sizeof(PRINTER_NOTIFY_INFO_DATA);
    // The block is at least the whole structure, even with no entries, and calloc leaves unset
    // members zero.
    auto* info = static_cast<PRINTER_NOTIFY_INFO*>(std::calloc(1, std::max(size, sizeof(PRINTER_NOTIFY_INFO))));
    if (info == nullptr) return nullptr;
    info->Version = kNotifyVersion;
    info->Flags = flags;
    info->Count = static_cast<DWORD>(entries.size());
    if (!entries.empty()) std::memcpy(info->aData, entries.data(), entries.size() * sizeof(PRINTER_NOTIFY_INFO_DATA));
    return info;
}

}  // namespace

HANDLE FindFirstPrinterChangeNotification(HANDLE printer, DWORD filter, DWORD, LPVOID notifyOptions) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, INVALID_HANDLE_VALUE);
    std::vector<WORD> fields;
    // One job bit in the filter is enough, and the filter is not kept: the fields alone decide
    // what is reported later.
    if ((filter & PRINTER_CHANGE_JOB) == 0 ||
        !WatchedFields(static_cast<const PRINTER_NOTIFY_OPTIONS*>(notifyOptions), fields)) {
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    }
    JobQueue queue;
    if (const DWORD error = ReadJobQueue(object->layout, object->name, queue)) {
        return FailWith(error, INVALID_HANDLE_VALUE);
    }
    return InsertHandle(
        std::make_shared<ChangeNotification>(object->layout, object->name, std::move(fields), queue.LastSequence()));
}

BOOL FindNextPrinterChangeNotification(HANDLE change, LPDWORD changeFlags, LPVOID options, LPVOID* info) {
    const std::shared_ptr<ChangeNotification> notification = FindHandleOf<ChangeNotification>(change);
    if (notification == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    const auto* asked = static_cast<const PRINTER_NOTIFY_OPTIONS*>(options);
    const bool refresh = asked != nullptr && (asked->Flags & PRINTER_NOTIFY_OPTIONS_REFRESH) != 0;
    DWORD flags = 0;
    DWORD changed = 0;
    // The changes are taken before info is looked at, so a caller passing null for it uses them up
    // too and learns at most the change bits.
    const std::vector<PRINTER_NOTIFY_INFO_DATA> entries = notification->TakeChanges(refresh, changed, flags);
    if (changeFlags != nullptr) *changeFlags = changed;
    if (info == nullptr) return TRUE;
    *info = nullptr;
    // Lost events still produce a block when the queue has no jobs, so that the discarded flag
    // reaches the caller.
    if (entries.empty() && flags == 0) return TRUE;
    *info = NotifyInfoBlock(entries, flags);
    return *info != nullptr ? TRUE : FailWith(ERROR_NOT_ENOUGH_MEMORY, FALSE);
}

BOOL FreePrinterNotifyInfo(PRINTER_NOTIFY_INFO* info) {
    std::free(info);
    return TRUE;
}

BOOL FindClosePrinterChangeNotification(HANDLE change) {
    return RemoveHandleOf<ChangeNotification>(change) ? TRUE : FailWith(ERROR_INVALID_HANDLE, FALSE);
}
