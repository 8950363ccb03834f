// Files through handles: opening, reading, writing, size and closing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/errno_error.h"
#include "files/file_object.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Zero is a real answer here, meaning no extra flags, so an unknown disposition is marked by -1
// and the caller tests for a negative value.
int OpenFlagsFor(DWORD creationDisposition) {
    switch (creationDisposition) {
    case CREATE_NEW: return O_CREAT | O_EXCL;
    case CREATE_ALWAYS: return O_CREAT | O_TRUNC;
    case OPEN_EXISTING: return 0;
    case OPEN_ALWAYS: return O_CREAT;
    case TRUNCATE_EXISTING: return O_TRUNC;
    default: return -1;
    }
}

// A request for neither right still opens the file, read-only. The FileObject keeps canRead false,
// so ReadFile refuses such a handle while GetFileSizeEx works on it.
int AccessFlagsFor(bool canRead, bool canWrite) {
    if (canRead && canWrite) return O_RDWR;
    return canWrite ? O_WRONLY : O_RDONLY;
}

bool IsFolder(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Exists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

namespace winapi {

// Runs when the last reference goes. A read or write in progress holds its own reference, so the
// descriptor is not closed under it. The file is deleted by the path it was opened with.
FileObject::~FileObject() {
    if (deleteOnClose) ::unlink(path.c_str());
    ::close(fd);
}

}  // namespace winapi

// Checks the arguments, opens the descriptor and hands it to a FileObject, which owns it from then
// on. Share mode, security attributes and template are ignored, and of the flags only
// FILE_FLAG_DELETE_ON_CLOSE has an effect.
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/,
                   LPSECURITY_ATTRIBUTES /*securityAttributes*/, DWORD creationDisposition, DWORD flagsAndAttributes,
                   HANDLE /*templateFile*/) {
    const std::optional<std::string> path = NativePath(fileName);
    const int creation = OpenFlagsFor(creationDisposition);
    const bool canRead = (desiredAccess & GENERIC_READ) != 0;
    const bool canWrite = (desiredAccess & GENERIC_WRITE) != 0;
    // Truncating changes the file, so this disposition is refused without write access.
    const bool truncatesWithoutWriting = creationDisposition == TRUNCATE_EXISTING && !canWrite;
    if (!path || path->empty() || creation < 0 || truncatesWithoutWriting) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Folders are turned away explicitly because a read-only open of one would succeed.
    if (IsFolder(*path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // Has to be asked before the open, which may create the file and so make the answer always
    // yes.
    const bool existed = Exists(*path);
    int fd;
    do fd = ::open(path->c_str(), AccessFlagsFor(canRead, canWrite) | creation | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        SetLastError(Win32ErrorForPath(errno, *path));
        return INVALID_HANDLE_VALUE;
    }
    const bool deleteOnClose = (flagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0;
    const HANDLE handle = InsertHandle(std::make_shared<FileObject>(fd, *path, canRead, canWrite, deleteOnClose));
    // Only these two dispositions both accept an existing file and may create one, so only they
    // tell the caller which happened. An existing file opened with OPEN_ALWAYS gives a valid
    // handle and ERROR_ALREADY_EXISTS.
    const bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
    // The last error is set on success as well, and after the handle is made, so that no earlier
    // value remains for the caller to read.
    SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

// Reads once from the descriptor's current position, so fewer bytes than asked may come back. TRUE
// with a count of 0 for a nonzero request means the end of the file.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD numberOfBytesToRead, LPDWORD numberOfBytesRead,
              LPOVERLAPPED overlapped) {
    // Cleared before any check, so each failure below reports 0 bytes.
    if (numberOfBytesRead != nullptr) *numberOfBytesRead = 0;
    // Overlapped calls are not supported. A null buffer is accepted only for a request of 0 bytes.
    if (overlapped != nullptr || (buffer == nullptr && numberOfBytesToRead > 0)) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    const auto object = FindHandleOf<FileObject>(file);
    if (!object) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (!object->canRead) return FailWith(ERROR_ACCESS_DENIED, FALSE);
    ssize_t got;
    do got = ::read(object->fd, buffer, numberOfBytesToRead);
    while (got < 0 && errno == EINTR);
    if (got < 0) return FailWith(Win32ErrorFromErrno(errno), FALSE);
    if (numberOfBytesRead != nullptr) *numberOfBytesRead = static_cast<DWORD>(got);
    return TRUE;
}

// Unlike ReadFile this repeats the system call until all bytes are taken or an error comes.
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD numberOfBytesToWrite, LPDWORD numberOfBytesWritten,
               LPOVERLAPPED overlapped) {
    if (numberOfBytesWritten != nullptr) *numberOfBytesWritten = 0;
    if (overlapped != nullptr || (buffer == nullptr && numberOfBytesToWrite > 0)) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    const auto object = FindHandleOf<FileObject>(file);
    if (!object) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (!object->canWrite) return FailWith(ERROR_ACCESS_DENIED, FALSE);
    DWORD done = 0;
    while (done < numberOfBytesToWrite) {
        const ssize_t put = ::write(object->fd, static_cast<const BYTE*>(buffer) + done, numberOfBytesToWrite - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            // The bytes already written stay in the file, so they are reported along with the
            // failure: if 6 of 10 went out before the error, the count is 6 and the result FALSE.
            if (numberOfBytesWritten != nullptr) *numberOfBytesWritten = done;
            return FailWith(Win32ErrorFromErrno(errno), FALSE);
        }
        done += static_cast<DWORD>(put);
    }
    if (numberOfBytesWritten != nullptr) *numberOfBytesWritten = done;
    return TRUE;
}

// Asks the descriptor rather than the path, needs neither read nor write access and does not move
// the file position.
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize) {
    if (fileSize == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const auto object = FindHandleOf<FileObject>(file);
    if (!object) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    struct stat status;
    if (::fstat(object->fd, &status) != 0) return FailWith(Win32ErrorFromErrno(errno), FALSE);
    fileSize->QuadPart = status.st_size;
    return TRUE;
}

// Moves the one position that reads and writes on this handle share. A position past the end is
// accepted, and a failed call leaves it where it was.
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPosition, DWORD moveMethod) {
    const auto object = FindHandleOf<FileObject>(file);
    if (!object) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    int whence = SEEK_SET;
    if (moveMethod == FILE_CURRENT) whence = SEEK_CUR;
    else if (moveMethod == FILE_END) whence = SEEK_END;
    else if (moveMethod != FILE_BEGIN) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const off_t position = ::lseek(object->fd, static_cast<off_t>(distance.QuadPart), whence);
    // The origin was checked above, so EINVAL here means that the resulting position would be
    // negative.
    if (position < 0) return FailWith(errno == EINVAL ? ERROR_NEGATIVE_SEEK : Win32ErrorFromErrno(errno), FALSE);
    if (newPosition != nullptr) newPosition->QuadPart = position;
    return TRUE;
}

// The object itself decides whether this call may close it. A folder search answers no, so its
// handle fails here with ERROR_INVALID_HANDLE and has to go through FindClose.
BOOL CloseHandle(HANDLE object) {
    const bool closed =
        RemoveHandleIf(object, [](const KernelObject& candidate) { return candidate.ClosesWithCloseHandle(); });
    return closed ? TRUE : FailWith(ERROR_INVALID_HANDLE, FALSE);
}
