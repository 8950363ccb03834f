#include "store/store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "files/errno_error.h"
#include "store/store_text_format.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi::store {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Makes a new file with exactly `mode`, whatever the umask.
int CreateWithMode(const char* path, int flags, mode_t mode) {
    const int fd = OpenRetrying(path, flags | O_CREAT | O_EXCL, mode);
    if (fd < 0 || ::fchmod(fd, mode) == 0) return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// The mode a store is written with: an existing store keeps its own.
mode_t StoreMode(const std::filesystem::path& file, mode_t modeIfNew) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : modeIfNew;
}

// Opens the lock file, making it with `mode` when it is missing. A shared
// lock needs only read access; an exclusive one asks for write access,
// which flock over NFS needs.
int OpenLockFile(const std::string& lockFile, int operation, mode_t mode) {
    const int access = operation == LOCK_SH ? O_RDONLY : O_RDWR;
    const int fd = OpenRetrying(lockFile.c_str(), access);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int created = CreateWithMode(lockFile.c_str(), access, mode);
    return created >= 0 || errno != EEXIST ? created : OpenRetrying(lockFile.c_str(), access);
}

bool IsMissing(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// Whether no one but root can make or replace a file in the folder: it is
// on a read-only file system, or has no write permission for anyone.
bool NobodyCanWriteIn(const std::filesystem::path& folder) {
    struct statvfs volume {};
    if (::statvfs(folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) return true;
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Holds flock on "<file>.lock" (made with the store's mode) for its
// lifetime. A reader that can neither open nor make the lock file reads
// without it only when there is none and nobody can write in the store's
// folder: then no writer can come to replace the store while it is read.
class StoreLock {
public:
    StoreLock(const std::filesystem::path& file, int operation, mode_t mode)
        : StoreLock(file.string() + ".lock", file.parent_path(), operation, mode) {}

    DWORD error() const { return error_; }

private:
    StoreLock(const std::string& lockFile, const std::filesystem::path& folder, int operation, mode_t mode)
        : fd_(OpenLockFile(lockFile, operation, mode)) {
        if (!fd_.valid()) {
            const int openError = errno;
            const bool nothingToLockAgainst = operation == LOCK_SH && IsMissing(lockFile) && NobodyCanWriteIn(folder);
            if (!nothingToLockAgainst) error_ = Win32ErrorFromErrno(openError);
            return;
        }
        int result;
        do result = ::flock(fd_.get(), operation);
        while (result != 0 && errno == EINTR);
        if (result != 0) error_ = Win32ErrorFromErrno(errno);
    }

    FileDescriptor fd_;
    DWORD error_ = ERROR_SUCCESS;
};

DWORD ReadFrom(int fd, std::string& text) {
    text.clear();
    char chunk[16384];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Win32ErrorFromErrno(errno);
        if (got == 0) return ERROR_SUCCESS;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

DWORD ReadAll(const std::filesystem::path& file, std::optional<std::string>& content) {
    content.reset();
    const FileDescriptor fd(OpenRetrying(file.c_str(), O_RDONLY));
    if (!fd.valid()) return errno == ENOENT ? ERROR_SUCCESS : Win32ErrorFromErrno(errno);
    std::string text;
    if (const DWORD error = ReadFrom(fd.get(), text)) return error;
    content = std::move(text);
    return ERROR_SUCCESS;
}

// A missing file (no content) is an empty tree.
DWORD ParseInto(const std::string* content, KeyTree& tree) {
    if (content == nullptr) {
        tree = KeyTree();
        return ERROR_SUCCESS;
    }
    std::optional<KeyTree> parsed = ParseStore(*content);
    if (!parsed) return ERROR_BADDB;
    tree = std::move(*parsed);
    return ERROR_SUCCESS;
}

DWORD WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return Win32ErrorFromErrno(errno);
        done += static_cast<std::size_t>(put);
    }
    return ERROR_SUCCESS;
}

DWORD SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return Win32ErrorFromErrno(errno);
    return ERROR_SUCCESS;
}

DWORD WriteTemporary(const std::string& temporary, const std::string& text, mode_t mode) {
    ::unlink(temporary.c_str());
    const FileDescriptor fd(CreateWithMode(temporary.c_str(), O_WRONLY, mode));
    if (!fd.valid()) return Win32ErrorFromErrno(errno);
    if (const DWORD error = WriteAll(fd.get(), text)) return error;
    if (::fsync(fd.get()) != 0) return Win32ErrorFromErrno(errno);
    return ERROR_SUCCESS;
}

// Only ever called under the exclusive lock, so one temporary name serves;
// a leftover of a killed writer is removed first. A replace that fails (a
// full disk) removes its temporary file, so that what it had written is
// not kept taking up the space.
DWORD ReplaceAtomically(const std::filesystem::path& file, const std::string& text, mode_t mode) {
    const std::string temporary = file.string() + ".tmp";
    DWORD error = WriteTemporary(temporary, text, mode);
    if (error == ERROR_SUCCESS && ::rename(temporary.c_str(), file.c_str()) != 0) error = Win32ErrorFromErrno(errno);
    if (error != ERROR_SUCCESS) {
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(file.parent_path());
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::chrono::nanoseconds SinceEpoch(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// File times advance in clock ticks of a few milliseconds: a file changed
// in place twice within one tick keeps its times. A content younger than
// this may be changed again unseen, so it is not kept.
constexpr std::chrono::milliseconds kSettledAge(100);

// What identifies one content of a store file: the file (a writer always
// replaces it by a new one) and, for a file changed in place, its size and
// times.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit FileVersion(const struct stat& status)
        : device(status.st_dev),
          inode(status.st_ino),
          size(status.st_size),
          modified(status.st_mtim),
          changed(status.st_ctim) {}

    bool operator==(const FileVersion& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               SameTime(modified, other.modified) && SameTime(changed, other.changed);
    }

    bool Settled() const {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const std::chrono::nanoseconds latest = std::max(SinceEpoch(modified), SinceEpoch(changed));
        return SinceEpoch(now) - latest >= kSettledAge;
    }
};

// The last parsed content of the store files this process read, so that
// reading an unchanged store again copies its tree instead of parsing the
// text again. Each entry holds its file open: while it does, the file's
// inode cannot be reused, so a replaced store never matches an old entry.
class ParsedStores {
public:
    std::optional<KeyTree> Find(const std::filesystem::path& file, const FileVersion& version) {
        const std::lock_guard guard(mutex_);
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->file != file) continue;
            if (!(entry->version == version)) return std::nullopt;
            entries_.splice(entries_.begin(), entries_, entry);
            return entry->tree;
        }
        return std::nullopt;
    }

    void Keep(const std::filesystem::path& file, const FileVersion& version, FileDescriptor fd, const KeyTree& tree) {
        const std::lock_guard guard(mutex_);
        Forget(file);
        entries_.push_front(Entry{file, version, std::move(fd), tree});
        if (entries_.size() > kKept) entries_.pop_back();
    }

    void Drop(const std::filesystem::path& file) {
        const std::lock_guard guard(mutex_);
        Forget(file);
    }

private:
    static constexpr std::size_t kKept = 16;

    struct Entry {
        std::filesystem::path file;
        FileVersion version;
        FileDescriptor fd;
        KeyTree tree;
    };

    void Forget(const std::filesystem::path& file) {
        entries_.remove_if([&file](const Entry& entry) { return entry.file == file; });
    }

    std::mutex mutex_;
    std::list<Entry> entries_;
};

ParsedStores& Parsed() {
    static ParsedStores* stores = new ParsedStores();
    return *stores;
}

}  // namespace

DWORD ReadStore(const std::filesystem::path& file, KeyTree& tree) {
    const StoreLock lock(file, LOCK_SH, StoreMode(file, kSharedStoreMode));
    if (lock.error() != ERROR_SUCCESS) return lock.error();
    FileDescriptor fd(OpenRetrying(file.c_str(), O_RDONLY));
    struct stat status {};
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        const int error = errno;
        Parsed().Drop(file);
        if (fd.valid() || error != ENOENT) return Win32ErrorFromErrno(error);
        return ParseInto(nullptr, tree);
    }
    const FileVersion version(status);
    if (std::optional<KeyTree> kept = Parsed().Find(file, version)) {
        tree = std::move(*kept);
        return ERROR_SUCCESS;
    }
    std::string text;
    if (const DWORD error = ReadFrom(fd.get(), text)) return error;
    if (const DWORD error = ParseInto(&text, tree)) return error;
    if (version.Settled()) {
        Parsed().Keep(file, version, std::move(fd), tree);
    } else {
        Parsed().Drop(file);
    }
    return ERROR_SUCCESS;
}

DWORD UpdateStore(const std::filesystem::path& file, const std::function<DWORD(KeyTree&)>& change) {
    const StoreLock lock(file, LOCK_EX, StoreMode(file, kSharedStoreMode));
    if (lock.error() != ERROR_SUCCESS) return lock.error();
    std::optional<std::string> content;
    KeyTree tree;
    if (const DWORD error = ReadAll(file, content)) return error;
    if (const DWORD error = ParseInto(content ? &*content : nullptr, tree)) return error;
    if (const DWORD error = change(tree)) return error;
    const std::optional<std::string> text = FormatStore(tree);
    if (!text) return ERROR_INVALID_PARAMETER;
    return ReplaceAtomically(file, *text, StoreMode(file, kSharedStoreMode));
}

DWORD CreateStore(const std::filesystem::path& file, mode_t mode) {
    const StoreLock lock(file, LOCK_EX, mode);
    if (lock.error() != ERROR_SUCCESS) return lock.error();
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) return ERROR_SUCCESS;
    return ReplaceAtomically(file, *FormatStore(KeyTree()), mode);
}

DWORD RemoveStore(const std::filesystem::path& file) {
    const StoreLock lock(file, LOCK_EX, StoreMode(file, kSharedStoreMode));
    if (lock.error() != ERROR_SUCCESS) return lock.error();
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return Win32ErrorFromErrno(errno);
    return ERROR_SUCCESS;
}

}  // namespace winapi::store
