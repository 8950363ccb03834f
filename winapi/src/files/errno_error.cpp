/*
 * Translates errno values into Windows error codes. A fixed table serves calls without a path, and
 * a second form looks at the disk to split ENOENT into a missing file and a missing folder.
 */
#include "files/errno_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "winapi/files.h"
#include "winapi/kernel.h"

namespace winapi {

DWORD Win32ErrorFromErrno(int error) {
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    // Values without a row of their own all become this general failure.
    default: return ERROR_GEN_FAILURE;
    }
}

DWORD Win32ErrorForPath(int error, const std::string& path) {
    if (error != ENOENT) return Win32ErrorFromErrno(error);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // For /a/b/c this asks whether /a/b is a folder. A bare name has no parent part and is
    // reported as a missing file.
    if (!parent.empty() && !std::filesystem::is_directory(parent, ignored)) {
        return ERROR_PATH_NOT_FOUND;
    }
    return ERROR_FILE_NOT_FOUND;
}

}  // namespace winapi
