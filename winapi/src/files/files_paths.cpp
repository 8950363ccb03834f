// Files and folders by path: deleting, folders, attributes.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/errno_error.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

// Removes names of files only. For a folder unlink fails with EISDIR or EPERM, and both become
// ERROR_ACCESS_DENIED.
BOOL DeleteFileW(LPCWSTR fileName) {
    const std::optional<std::string> path = NativePath(fileName);
    if (!path || path->empty()) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (::unlink(path->c_str()) != 0) return FailWith(Win32ErrorForPath(errno, *path), FALSE);
    return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES /*securityAttributes*/) {
    const std::optional<std::string> path = NativePath(pathName);
    if (!path || path->empty()) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (::mkdir(path->c_str(), 0755) == 0) return TRUE;
    // Handled here because the general table turns EEXIST into ERROR_FILE_EXISTS.
    if (errno == EEXIST) return FailWith(ERROR_ALREADY_EXISTS, FALSE);
    // mkdir makes one level only, so ENOENT speaks of the folder above and not of the new name.
    return FailWith(errno == ENOENT ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno), FALSE);
}

BOOL RemoveDirectoryW(LPCWSTR pathName) {
    const std::optional<std::string> path = NativePath(pathName);
    if (!path || path->empty()) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (::rmdir(path->c_str()) == 0) return TRUE;
    // The path exists but is no folder, which the general table would call a missing path. A
    // folder that still has entries gives ERROR_DIR_NOT_EMPTY.
    return FailWith(errno == ENOTDIR ? ERROR_DIRECTORY : Win32ErrorForPath(errno, *path), FALSE);
}

DWORD GetFileAttributesW(LPCWSTR fileName) {
    const std::optional<std::string> path = NativePath(fileName);
    struct stat status;
    if (!path || path->empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_FILE_ATTRIBUTES;
    }
    if (::stat(path->c_str(), &status) != 0) {
        SetLastError(Win32ErrorForPath(errno, *path));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(status.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // Read-only follows the owner's write bit alone, so a folder of mode 0555 gets both
    // attributes.
    if ((status.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL stands only by itself, when no other attribute applies.
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}
