// File queues: the copies and deletions an install section asks for,
// queued from its "CopyFiles" and "DelFiles" lines and run by a commit that
// asks the caller's callback about each file.
#include <sys/stat.h>

#include <mutex>
#include <vector>

#include "last_error_result.h"
#include "paths/native_path.h"
#include "setupapi/destination_folders.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/file_copy.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Counts the first try too, so a file is retried at most twice.
constexpr int kAttemptsPerFile = 3;

struct QueuedFile {
    std::filesystem::path source;  // empty for a deletion
    std::filesystem::path target;
    UINT copyFlags = 0;
};

class FileQueueObject : public KernelObject {
public:
    // Queue handles are released through SetupCloseFileQueue, not CloseHandle.
    bool ClosesWithCloseHandle() const override { return false; }

    // Guards both lists; it is held only while entries are added or swapped out, never while files
    // are worked on.
    std::mutex mutex;
    std::vector<QueuedFile> deletions;
    std::vector<QueuedFile> copies;
};

// Sets the last error itself, so callers can return at once. The shared pointer keeps the queue
// alive for the caller even if its handle is closed meanwhile.
std::shared_ptr<FileQueueObject> FindQueue(HSPFILEQ queue) {
    std::shared_ptr<FileQueueObject> found = FindHandleOf<FileQueueObject>(queue);
    if (!found) SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

// The values of the install section's lines keyed `key`, in line order.
std::vector<std::u16string> ListedEntries(const inf::Section& section, std::u16string_view key) {
    std::vector<std::u16string> entries;
    for (const inf::Line& line : section.lines) {
        if (!line.key || !store::SameName(*line.key, key)) continue;
        for (const std::u16string& field : line.fields) {
            // Dropping empty fields here is what lets QueueListedSections call front() on each
            // entry.
            if (!field.empty()) entries.push_back(field);
        }
    }
    return entries;
}

// Accepts only a non-empty relative name, because joining an absolute one to a root with "/" would
// discard the root.
std::optional<std::filesystem::path> NativeName(std::u16string_view name) {
    const std::optional<std::string> native = NativePath(name);
    if (!native || native->empty() || std::filesystem::path(*native).is_absolute()) {
        return FailWith(ERROR_INVALID_DATA, std::optional<std::filesystem::path>());
    }
    return std::filesystem::path(*native);
}

// Queues one file: `target` in the destination folder, from `source` (or
// the same name) in the source root.
bool QueueFile(std::vector<QueuedFile>& files, const std::filesystem::path& sourceRoot,
               const std::filesystem::path& destination, std::u16string_view target, std::u16string_view source,
               UINT copyFlags, bool copy) {
    const std::optional<std::filesystem::path> targetName = NativeName(target);
    const std::optional<std::filesystem::path> sourceName = NativeName(source.empty() ? target : source);
    if (!targetName || !sourceName) return false;
    files.push_back({copy ? sourceRoot / *sourceName : std::filesystem::path(), destination / *targetName, copyFlags});
    return true;
}

// Queues every file of the sections an install section lists under `key`
// ("@" and a file name stands for that one file).
bool QueueListedSections(const InfFileObject& file, const inf::Section& install, std::u16string_view key,
                         const std::filesystem::path& sourceRoot, UINT copyFlags, std::vector<QueuedFile>& files) {
    // The key alone decides the kind of entry: with "CopyFiles" a source path is stored, otherwise
    // the source stays empty, which RunOperation later reports as a null source.
    const bool copy = store::SameName(key, u"CopyFiles");
    for (const std::u16string& entry : ListedEntries(install, key)) {
        if (entry.front() == u'@') {
            const std::optional<std::filesystem::path> folder = DestinationFolder(file, u"");
            if (!folder ||
                !QueueFile(files, sourceRoot, *folder, std::u16string_view(entry).substr(1), u"", copyFlags, copy)) {
                return false;
            }
            continue;
        }
        const std::optional<std::size_t> section = file.document.FindSection(entry);
        if (!section) return FailWith(ERROR_SECTION_NOT_FOUND, false);
        const std::optional<std::filesystem::path> folder = DestinationFolder(file, entry);
        if (!folder) return false;
        for (const inf::Line& line : file.document.sections[*section].lines) {
            // Values count from 1 even on a line without a key: "new.dll,old.dll" has new.dll as
            // field 1, the target, and old.dll as field 2, the source. With no second field the
            // source takes the target's name.
            const std::u16string* target = line.Field(1) != nullptr ? line.Field(1) : line.Field(0);
            const std::u16string* source = line.Field(2);
            if (target == nullptr || target->empty()) continue;
            if (!QueueFile(files, sourceRoot, *folder, *target, source != nullptr ? *source : u"", copyFlags, copy)) {
                return false;
            }
        }
    }
    return true;
}

// Tells whether a copy is to be passed over. A target that can't be read by stat never stays, and
// the no-overwrite flag then wins over the newer flag. Under the newer flag only a strictly later
// target stays: 100 s and 500 ns stays against 100 s and 400 ns, while equal times are copied. If
// the source can't be read the answer is false, so the copy is tried and its failure reaches the
// callback.
bool TargetStays(const QueuedFile& copy) {
    struct stat target {};
    if (::stat(copy.target.c_str(), &target) != 0) return false;
    if ((copy.copyFlags & SP_COPY_NOOVERWRITE) != 0) return true;
    struct stat source {};
    if ((copy.copyFlags & SP_COPY_NEWER) == 0 || ::stat(copy.source.c_str(), &source) != 0) return false;
    return target.st_mtim.tv_sec > source.st_mtim.tv_sec ||
           (target.st_mtim.tv_sec == source.st_mtim.tv_sec && target.st_mtim.tv_nsec > source.st_mtim.tv_nsec);
}

DWORD CopyQueuedFile(const QueuedFile& copy) {
    std::error_code error;
    // The error is left unread: if the folder couldn't be made, the copy below fails and supplies
    // the code.
    std::filesystem::create_directories(copy.target.parent_path(), error);
    const std::optional<std::u16string> source = WidePath(copy.source.string());
    const std::optional<std::u16string> target = WidePath(copy.target.string());
    if (!source || !target) return ERROR_INVALID_NAME;
    // No flags means an existing target is replaced; whether it may be was settled by TargetStays
    // beforehand.
    if (CopyFileExW(source->c_str(), target->c_str(), nullptr, nullptr, nullptr, 0)) return ERROR_SUCCESS;
    return GetLastError();
}

DWORD DeleteQueuedFile(const QueuedFile& deletion) {
    std::error_code error;
    // Removing a file that doesn't exist sets no error, so such a deletion counts as done.
    std::filesystem::remove(deletion.target, error);
    if (!error) return ERROR_SUCCESS;
    return error == std::errc::permission_denied ? ERROR_ACCESS_DENIED : ERROR_GEN_FAILURE;
}

struct Notifications {
    UINT start;
    UINT end;
    UINT error;
};
constexpr Notifications kCopyNotifications{SPFILENOTIFY_STARTCOPY, SPFILENOTIFY_ENDCOPY, SPFILENOTIFY_COPYERROR};
constexpr Notifications kDeleteNotifications{SPFILENOTIFY_STARTDELETE, SPFILENOTIFY_ENDDELETE,
                                             SPFILENOTIFY_DELETEERROR};

// Runs one operation as the callback answers; the error that stops the
// commit, else ERROR_SUCCESS.
DWORD RunOperation(const QueuedFile& file, DWORD (*operation)(const QueuedFile&), const Notifications& notify,
                   PSP_FILE_CALLBACK_W callback, PVOID context) {
    const std::u16string target = WidePath(file.target.string()).value_or(u"");
    const std::u16string source = WidePath(file.source.string()).value_or(u"");
    // Holds bare pointers into the two strings above, which must outlive every callback. The same
    // structure goes with each notification, so the error callback finds the failure code in
    // Win32Error.
    FILEPATHS_W paths{target.c_str(), file.source.empty() ? nullptr : source.c_str(), 0, 0};
    const auto parameter = reinterpret_cast<UINT_PTR>(&paths);
    const UINT start = callback(context, notify.start, parameter, 0);
    if (start == FILEOP_ABORT) return ERROR_CANCELLED;
    // Skipping here leaves out the end notification, whereas a skip after a failed attempt still
    // leads to it.
    if (start == FILEOP_SKIP) return ERROR_SUCCESS;
    for (int attempt = 1;; ++attempt) {
        paths.Win32Error = operation(file);
        if (paths.Win32Error == ERROR_SUCCESS) break;
        const UINT answer = callback(context, notify.error, parameter, 0);
        // An abort returns the operation's own error, not ERROR_CANCELLED. Any answer but abort or
        // skip means retry: failures 1 and 2 run the operation again, and the third ends the
        // commit with its error.
        if (answer == FILEOP_ABORT || (answer != FILEOP_SKIP && attempt == kAttemptsPerFile)) {
            return paths.Win32Error;
        }
        if (answer == FILEOP_SKIP) break;
    }
    callback(context, notify.end, parameter, 0);
    return ERROR_SUCCESS;
}

// Deletions run before copies, and the first error stops both. A refused start ends the run
// without an end-of-queue notification; after an accepted start one is sent, with 1 for success
// and 0 for failure.
DWORD RunQueue(const std::vector<QueuedFile>& deletions, const std::vector<QueuedFile>& copies,
               PSP_FILE_CALLBACK_W callback, PVOID context) {
    if (callback(context, SPFILENOTIFY_STARTQUEUE, 0, 0) == 0) return ERROR_CANCELLED;
    DWORD error = ERROR_SUCCESS;
    for (const QueuedFile& deletion : deletions) {
        error = RunOperation(deletion, DeleteQueuedFile, kDeleteNotifications, callback, context);
        if (error != ERROR_SUCCESS) break;
    }
    for (const QueuedFile& copy : copies) {
        if (error != ERROR_SUCCESS) break;
        // Checked just before each copy, after the deletions, so a target deleted by this commit
        // no longer holds its copy back. A copy passed over here causes no callback.
        if (TargetStays(copy)) continue;
        error = RunOperation(copy, CopyQueuedFile, kCopyNotifications, callback, context);
    }
    callback(context, SPFILENOTIFY_ENDQUEUE, error == ERROR_SUCCESS, 0);
    return error;
}

}  // namespace

HSPFILEQ SetupOpenFileQueue() {
    HSPFILEQ queue = InsertHandle(std::make_shared<FileQueueObject>());
    // Failure is reported as INVALID_HANDLE_VALUE, not null.
    return queue != nullptr ? queue : FailWith(ERROR_NOT_ENOUGH_MEMORY, INVALID_HANDLE_VALUE);
}

BOOL SetupCloseFileQueue(HSPFILEQ queue) {
    if (!RemoveHandleOf<FileQueueObject>(queue)) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    return TRUE;
}

BOOL SetupInstallFilesFromInfSectionW(HINF inf, HINF layoutInf, HSPFILEQ queue, PCWSTR sectionName,
                                      PCWSTR sourceRootPath, UINT copyFlags) {
    const std::shared_ptr<InfFileObject> file = FindInf(inf);
    // The queue is looked up only once the INF is found, so the last error belongs to the first
    // handle that failed.
    const std::shared_ptr<FileQueueObject> files = file ? FindQueue(queue) : nullptr;
    if (!files) return FALSE;
    if (layoutInf != nullptr || sectionName == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const std::optional<std::size_t> section = file->document.FindSection(WideView(sectionName));
    if (!section) return FailWith(ERROR_SECTION_NOT_FOUND, FALSE);

    // The INF's own folder is the source root unless the caller gives a non-empty path.
    std::filesystem::path sourceRoot = file->folder;
    if (sourceRootPath != nullptr && *sourceRootPath != u'\0') {
        const std::optional<std::string> native = NativePath(sourceRootPath);
        if (!native) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
        sourceRoot = *native;
    }
    const inf::Section& install = file->document.sections[*section];
    // Entries are gathered in local lists first, so a bad line or missing section leaves the queue
    // as it was. Both lists then go in under one lock, and a commit can't take the deletions
    // without their copies.
    std::vector<QueuedFile> deletions;
    std::vector<QueuedFile> copies;
    if (!QueueListedSections(*file, install, u"DelFiles", sourceRoot, copyFlags, deletions) ||
        !QueueListedSections(*file, install, u"CopyFiles", sourceRoot, copyFlags, copies)) {
        return FALSE;
    }
    const std::lock_guard lock(files->mutex);
    files->deletions.insert(files->deletions.end(), deletions.begin(), deletions.end());
    files->copies.insert(files->copies.end(), copies.begin(), copies.end());
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL SetupCommitFileQueueW(HWND, HSPFILEQ queue, PSP_FILE_CALLBACK_W msgHandler, PVOID context) {
    const std::shared_ptr<FileQueueObject> files = FindQueue(queue);
    if (!files) return FALSE;
    if (msgHandler == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::vector<QueuedFile> deletions;
    std::vector<QueuedFile> copies;
    {
        // The entries are moved out under the lock and run without it, so the callback can add to
        // this queue without deadlock; what it adds waits for the next commit. Entries left over
        // when a commit stops early aren't put back.
        const std::lock_guard lock(files->mutex);
        deletions.swap(files->deletions);
        copies.swap(files->copies);
    }
    if (const DWORD error = RunQueue(deletions, copies, msgHandler, context)) return FailWith(error, FALSE);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
