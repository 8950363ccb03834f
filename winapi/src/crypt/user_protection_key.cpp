/*
 * Loads the user's protection key from a file, creating that file on first use.
 * LoadUserProtectionKey finds the path and tries to open it; only if the file is missing does
 * CreateKeyFile run, followed by a second open. The key is taken from the file by ReadKeyFile even
 * just after creation, so processes that race to create it end up with the same key.
 */
#include "crypt/user_protection_key.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "machine/machine_layout.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace winapi::crypt {
namespace {

std::filesystem::path KeyFilePath(const MachineLayout& layout) { return layout.ProtectionKeyFolder() / "user.key"; }

DWORD ErrorFromErrno(int error) {
    switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    // Opening with O_NOFOLLOW reports ELOOP when the key file's name is a symbolic link.
    case ELOOP: return ERROR_ACCESS_DENIED;
    case ENOSPC: return ERROR_DISK_FULL;
    default: return ERROR_GEN_FAILURE;
    }
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        // An interrupted write is repeated; a short one moves on and writes the rest.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes a fresh key beside the final name and links it into place; when
// another process linked its key first, that one stays.
DWORD CreateKeyFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    ::chmod(path.parent_path().c_str(), 0700);
    // The temporary file sits in the same folder because a hard link cannot cross file systems.
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return ErrorFromErrno(errno);
    ProtectionKey fresh;
    // Mode, content and fsync are all done before the link, so the final name never shows a
    // half-written key.
    bool ok = RAND_bytes(fresh.bytes.data(), static_cast<int>(fresh.bytes.size())) == 1 && ::fchmod(fd, 0600) == 0 &&
              WriteAll(fd, fresh.bytes.data(), fresh.bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    DWORD result = ok ? ERROR_SUCCESS : ERROR_GEN_FAILURE;
    // Unlike rename, link does not replace an existing file. EEXIST means another process was
    // first, which counts as success.
    if (ok && ::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST) result = ErrorFromErrno(errno);
    ::unlink(temporary.c_str());
    return result;
}

DWORD ReadKeyFile(int fd, ProtectionKey& key) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return ErrorFromErrno(errno);
    // Checking the open descriptor ties the result to the file that is then read. Any group or
    // other permission is refused: 0600 passes, 0640 does not.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    if (status.st_size != static_cast<off_t>(kProtectionKeySize)) return ERROR_INVALID_DATA;
    std::size_t filled = 0;
    while (filled < key.bytes.size()) {
        const ssize_t got = ::read(fd, key.bytes.data() + filled, key.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        // The file ended early or the read failed, so the key is incomplete.
        if (got <= 0) return ERROR_INVALID_DATA;
        filled += static_cast<std::size_t>(got);
    }
    return ERROR_SUCCESS;
}

int OpenKeyFile(const std::filesystem::path& path) { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); }

}  // namespace

// Wipes each key object as it goes, both the caller's and the fresh one in CreateKeyFile.
ProtectionKey::~ProtectionKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }

DWORD LoadUserProtectionKey(ProtectionKey& key) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    const std::filesystem::path path = KeyFilePath(layout);
    int fd = OpenKeyFile(path);
    if (fd < 0 && errno == ENOENT) {
        if (const DWORD error = CreateKeyFile(path)) return error;
        fd = OpenKeyFile(path);
    }
    if (fd < 0) return ErrorFromErrno(errno);
    const DWORD result = ReadKeyFile(fd, key);
    ::close(fd);
    return result;
}

}  // namespace winapi::crypt
