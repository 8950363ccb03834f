// Finding and taking the number of a new job in a spool folder.
#include "spooler/jobs/job_numbers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "files/errno_error.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace winapi {
namespace {

constexpr std::string_view kSpoolExtension = ".SPL";
constexpr std::size_t kDigits = 5;
constexpr std::uint32_t kNameChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
constexpr std::uint32_t kNameArrivals = IN_CREATE | IN_MOVED_TO;

// The job numbers a folder's spool files have. Every number below
// lowestFree_ is taken, so the search for a free one starts there.
class TakenNumbers {
public:
    void Clear() {
        taken_.assign(kMostJobs + 1, false);
        lowestFree_ = 1;
    }

    void Mark(DWORD id, bool taken) {
        taken_[id] = taken;
        if (!taken) lowestFree_ = std::min(lowestFree_, id);
    }

    // 0 when every number is taken.
    DWORD LowestFree() {
        while (lowestFree_ <= kMostJobs && taken_[lowestFree_]) ++lowestFree_;
        return lowestFree_ <= kMostJobs ? lowestFree_ : 0;
    }

private:
    std::vector<bool> taken_;
    DWORD lowestFree_ = 1;
};

DWORD SpoolFolderError(int error) { return error == ENOENT ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(error); }

// The number a spool file's name gives, or 0 for any other name.
DWORD JobNumberOfName(std::string_view name) {
    if (name.size() != kDigits + kSpoolExtension.size() || !name.ends_with(kSpoolExtension)) return 0;
    DWORD id = 0;
    for (const char digit : name.substr(0, kDigits)) {
        if (digit < '0' || digit > '9') return 0;
        id = id * 10 + static_cast<DWORD>(digit - '0');
    }
    return id;
}

DWORD ReadTakenNumbers(const std::string& folder, TakenNumbers& taken) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return SpoolFolderError(errno);
    taken.Clear();
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (const DWORD id = JobNumberOfName(entry->d_name)) taken.Mark(id, true);
    }
    const int error = errno;
    ::closedir(listing);
    return error != 0 ? SpoolFolderError(error) : ERROR_SUCCESS;
}

// The taken numbers of the folders this process started jobs in, one set
// per watched folder. A watch is added (or found again: the kernel keeps
// one per folder) before the folder is read, so no change is missed; a
// change the reading saw already is applied once more to the same effect.
class FolderNumbers {
public:
    DWORD Reserve(const std::string& folder, ReservedSpoolFile& file) {
        std::lock_guard guard(lock_);
        DWORD error = ERROR_SUCCESS;
        TakenNumbers* taken = Current(folder, error);
        if (taken == nullptr) return error;
        for (DWORD id = taken->LowestFree(); id != 0; id = taken->LowestFree()) {
            const std::string path = (std::filesystem::path(folder) / JobFileName(id, "SPL")).string();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) return SpoolFolderError(errno);
            taken->Mark(id, true);  // by this job, or by another process since the folder was read
            if (fd >= 0) {
                file = {fd, id, path};
                return ERROR_SUCCESS;
            }
        }
        return ERROR_FILE_EXISTS;
    }

private:
    TakenNumbers* Current(const std::string& folder, DWORD& error) {
        FollowThisProcess();
        const int watch = notifications_ >= 0 ? ::inotify_add_watch(notifications_, folder.c_str(), kNameChanges) : -1;
        ApplyNotifications();
        if (watch < 0) {
            error = ReadTakenNumbers(folder, unwatched_);
            return error == ERROR_SUCCESS ? &unwatched_ : nullptr;
        }
        const auto [found, added] = byWatch_.try_emplace(watch);
        if (added) error = ReadTakenNumbers(folder, found->second);
        if (error == ERROR_SUCCESS) return &found->second;
        byWatch_.erase(found);
        return nullptr;
    }

    // Notifications go to the process that asked for them: a forked child
    // reading the ones it inherited would take them from its parent.
    void FollowThisProcess() {
        const pid_t self = ::getpid();
        if (owner_ == self) return;
        if (notifications_ >= 0) ::close(notifications_);
        byWatch_.clear();
        owner_ = self;
        notifications_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }

    void ApplyNotifications() {
        if (notifications_ < 0) return;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(notifications_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return;
            ApplyEvents(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
    }

    void ApplyEvents(std::string_view events) {
        while (events.size() >= sizeof(inotify_event)) {
            inotify_event event;
            std::memcpy(&event, events.data(), sizeof event);
            const std::size_t size = sizeof event + event.len;
            if (size > events.size()) return;
            const std::string_view name = events.substr(sizeof event, event.len);
            Apply(event, name.substr(0, name.find('\0')));
            events.remove_prefix(size);
        }
    }

    void Apply(const inotify_event& event, std::string_view name) {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            byWatch_.clear();  // changes were lost: read the folders again
            return;
        }
        if ((event.mask & IN_IGNORED) != 0) {
            byWatch_.erase(event.wd);  // the folder went away
            return;
        }
        const auto folder = byWatch_.find(event.wd);
        const DWORD id = JobNumberOfName(name);
        if (folder != byWatch_.end() && id != 0) folder->second.Mark(id, (event.mask & kNameArrivals) != 0);
    }

    std::mutex lock_;
    pid_t owner_ = 0;
    int notifications_ = -1;
    std::map<int, TakenNumbers> byWatch_;
    TakenNumbers unwatched_;
};

FolderNumbers& Folders() {
    static FolderNumbers folders;
    return folders;
}

}  // namespace

std::string JobFileName(DWORD id, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "%05u.%s", static_cast<unsigned>(id), extension);
    return name;
}

DWORD ReserveSpoolFile(const std::string& folder, ReservedSpoolFile& file) { return Folders().Reserve(folder, file); }

}  // namespace winapi
