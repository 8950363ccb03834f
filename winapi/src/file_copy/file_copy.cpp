// Copying a file and naming temporary files.
#include "winapi/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "files/errno_error.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// write may take fewer bytes than asked, so this goes on from where it stopped: if 40000 of 65536
// bytes are taken, the next call offers the remaining 25536. An interrupted call is repeated.
bool WriteAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the bytes of `from` into a new file beside `to`, then renames it
// over `to`.
DWORD CopyContents(const std::string& from, const std::string& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return Win32ErrorForPath(errno, from);
    struct stat status {};
    ::fstat(source, &status);
    // The partial file shares the target's folder because rename cannot cross file systems. The
    // process id keeps two processes that copy to the same target from writing into one partial
    // file.
    const std::string partial = to + ".partial-" + std::to_string(::getpid());
    // The new file takes the source's permission bits, less what the umask removes. O_TRUNC
    // empties a partial file left under the same name.
    const int target = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, status.st_mode & 07777);
    if (target < 0) {
        // The error is worked out before close, which may change errno. It is judged by the target
        // path, whose folder is the one the partial file needed.
        const DWORD error = Win32ErrorForPath(errno, to);
        ::close(source);
        return error;
    }
    char buffer[65536];
    DWORD error = ERROR_SUCCESS;
    for (;;) {
        const ssize_t count = ::read(source, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || (count > 0 && !WriteAll(target, buffer, static_cast<std::size_t>(count)))) {
            error = Win32ErrorFromErrno(errno);
            break;
        }
        if (count == 0) break;
    }
    ::close(source);
    // The bytes are flushed before the rename, so that the target name does not come to stand for
    // data still unwritten. An earlier error is kept over one from the flush.
    if (::fsync(target) != 0 && error == ERROR_SUCCESS) error = Win32ErrorFromErrno(errno);
    ::close(target);
    if (error == ERROR_SUCCESS && ::rename(partial.c_str(), to.c_str()) != 0) error = Win32ErrorForPath(errno, to);
    // After any failure the partial file goes, and an existing target is left as it was, since
    // only a successful rename replaces it.
    if (error != ERROR_SUCCESS) ::unlink(partial.c_str());
    return error;
}

// Copies the link's own text, so a relative target stays relative and is then resolved from the
// new link's folder.
DWORD CopyLink(const std::string& from, const std::string& to) {
    std::error_code failure;
    const std::filesystem::path target = std::filesystem::read_symlink(from, failure);
    if (failure) return Win32ErrorForPath(failure.value(), from);
    // create_symlink does not replace an existing name, so the old entry goes first. A failed
    // removal is not reported by itself: the next call overwrites the code and fails on the name
    // still in place.
    std::filesystem::remove(to, failure);
    std::filesystem::create_symlink(target, to, failure);
    return failure ? Win32ErrorForPath(failure.value(), to) : ERROR_SUCCESS;
}

// Uses lstat because stat would follow the link and describe its target.
bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::u16string HexNumber(UINT number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%X", number);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

// Joins folder, at most three units of the prefix, the number in hex and the ending: C:\Temp,
// abcdef and 6699 give C:\Temp\abc1A2B.TMP. An empty folder gets no separator, so the name stays
// relative.
std::u16string TempName(std::u16string_view folder, std::u16string_view prefix, UINT number) {
    std::u16string name(folder);
    // A native folder path keeps native separators.
    const char16_t separator = folder.find(u'/') != std::u16string_view::npos ? u'/' : u'\\';
    if (!name.empty() && name.back() != u'\\' && name.back() != u'/') name += separator;
    name += prefix.substr(0, 3);
    name += HexNumber(number);
    name += u".TMP";
    return name;
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

BOOL CopyFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, LPPROGRESS_ROUTINE progress, LPVOID, LPBOOL,
                 DWORD flags) {
    const std::optional<std::string> from = NativePath(existingFileName);
    const std::optional<std::string> to = NativePath(newFileName);
    // Progress callbacks are not supported, and a call that passes one is refused rather than run
    // without it.
    if (!from || !to || from->empty() || to->empty() || progress != nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    std::error_code ignored;
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // existing.
    if ((flags & COPY_FILE_FAIL_IF_EXISTS) != 0 &&
        std::filesystem::exists(std::filesystem::symlink_status(*to, ignored))) {
        return FailWith(ERROR_FILE_EXISTS, FALSE);
    }
    // Without the flag a link is followed and the bytes of its target are copied.
    const bool asLink = (flags & COPY_FILE_COPY_SYMLINK) != 0 && IsLink(*from);
    const DWORD error = asLink ? CopyLink(*from, *to) : CopyContents(*from, *to);
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

// With a nonzero number this only composes a name and neither creates nor looks for the file. With
// zero it picks numbers until it has created an empty file, which is left for the caller.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
    if (pathName == nullptr || tempFileName == nullptr) return FailWith<UINT>(ERROR_INVALID_PARAMETER, 0);
    const std::u16string_view folder = WideView(pathName);
    const std::u16string_view start = WideView(prefix);
    const std::optional<std::string> nativeFolder = NativePath(folder);
    if (!nativeFolder || !IsFolder(nativeFolder->empty() ? std::string(".") : *nativeFolder)) {
        return FailWith<UINT>(ERROR_DIRECTORY, 0);
    }
    // Strictly less than MAX_PATH, which leaves room for the terminator.
    auto fits = [&](const std::u16string& name) { return name.size() < MAX_PATH; };
    if (unique != 0) {
        const std::u16string name = TempName(folder, start, unique);
        if (!fits(name)) return FailWith<UINT>(ERROR_FILENAME_EXCED_RANGE, 0);
        CopyTextOut(name, tempFileName, MAX_PATH);
        return unique;
    }
    std::random_device seed;
    std::mt19937 numbers(seed());
    for (int attempt = 0; attempt < 65535; ++attempt) {
        // The range is 1 to 65535. Zero must not come up, because a return of 0 means failure.
        const UINT number = 1 + numbers() % 0xFFFF;
        const std::u16string name = TempName(folder, start, number);
        if (!fits(name)) return FailWith<UINT>(ERROR_FILENAME_EXCED_RANGE, 0);
        const std::optional<std::string> native = NativePath(name);
        if (!native) break;
        // O_EXCL makes the creation itself the test for a free name, so two callers cannot be
        // given the same file. A taken name leads to another draw.
        const int fd = ::open(native->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return FailWith<UINT>(Win32ErrorForPath(errno, *native), 0);
        ::close(fd);
        CopyTextOut(name, tempFileName, MAX_PATH);
        return number;
    }
    // Draws can repeat, so running out of attempts does not prove that every number is taken.
    return FailWith<UINT>(ERROR_FILE_EXISTS, 0);
}
