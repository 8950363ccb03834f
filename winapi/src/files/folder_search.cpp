// Folder searches by a name pattern, and the current folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "files/errno_error.h"
#include "handles/handle_table.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// 100 ns steps from 1601 to 1970.
constexpr std::uint64_t kUnixEpochInFileTime = 116444736000000000ull;

// Holds the complete result of a search, gathered before the handle is given out. Later changes in
// the folder do not reach it. `next` is the index of the entry to hand out next and does not pass
// the number of entries.
class FolderSearchObject : public KernelObject {
public:
    bool ClosesWithCloseHandle() const override { return false; }

    std::vector<WIN32_FIND_DATAW> entries;
    std::size_t next = 0;
};

// "*" and "?" over the folded name and pattern.
bool Matches(std::u16string_view name, std::u16string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    // Remembers the latest star and where in the name its match ends, so that a mismatch can give
    // the star one more character. For abab and *ab, the first ab uses up the pattern too early,
    // the star then grows to cover ab, and the second ab completes the match.
    std::size_t starAt = std::u16string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::u16string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    // The name is used up, so the pattern must be too, apart from trailing stars, which match
    // nothing: ab fits ab*.
    return p == pattern.size();
}

FILETIME FileTimeOf(const struct timespec& time) {
    // Seconds count 10000000 steps and nanoseconds a hundredth each, so 1 s and 500 ns after 1970
    // give 116444736010000005. Seconds before 1970 are negative, and the unsigned sum wraps to the
    // right value for times since 1601.
    const std::uint64_t value = kUnixEpochInFileTime + static_cast<std::uint64_t>(time.tv_sec) * 10000000ull +
                                static_cast<std::uint64_t>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

// Fills one result, or returns false to leave the item out. stat follows links, so a link is
// described by its target and one without a target is dropped.
bool EntryOf(const std::filesystem::path& path, const std::u16string& name, WIN32_FIND_DATAW& entry) {
    struct stat status {};
    if (name.size() >= MAX_PATH || ::stat(path.c_str(), &status) != 0) return false;
    // Zeroing also ends the name, because the copy below writes no terminator. The length check
    // above keeps at least one unit free for it.
    entry = WIN32_FIND_DATAW{};
    entry.dwFileAttributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if ((status.st_mode & S_IWUSR) == 0) {
        // FILE_ATTRIBUTE_NORMAL may not stand beside another attribute, so it is taken out when
        // read-only is added.
        entry.dwFileAttributes = (entry.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_READONLY;
    }
    entry.ftCreationTime = FileTimeOf(status.st_ctim);
    entry.ftLastAccessTime = FileTimeOf(status.st_atim);
    entry.ftLastWriteTime = FileTimeOf(status.st_mtim);
    const auto size = S_ISDIR(status.st_mode) ? 0u : static_cast<std::uint64_t>(status.st_size);
    entry.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    entry.nFileSizeLow = static_cast<DWORD>(size);
    name.copy(entry.cFileName, name.size());
    return true;
}

}  // namespace

// Lists the folder, keeps the matching entries and returns the first of them with a handle for the
// rest. Wildcards work in the last part of the path only, since the folder part is opened as it
// stands.
HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findFileData) {
    const std::optional<std::string> native = NativePath(fileName);
    if (!native || native->empty() || findFileData == nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    }
    const std::filesystem::path pattern(*native);
    const std::filesystem::path folder = pattern.has_parent_path() ? pattern.parent_path() : ".";
    // Folded once here and compared with folded names below, so case does not matter. A pattern
    // without a wide form becomes empty and matches no entry.
    const std::u16string wanted = store::FoldName(WidePath(pattern.filename().string()).value_or(u""));
    std::error_code error;
    std::filesystem::directory_iterator listing(folder, error);
    if (error) return FailWith(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);

    auto search = std::make_shared<FolderSearchObject>();
    for (const std::filesystem::directory_entry& item : listing) {
        const std::optional<std::u16string> name = WidePath(item.path().filename().string());
        WIN32_FIND_DATAW entry;
        if (name && Matches(store::FoldName(*name), wanted) && EntryOf(item.path(), *name, entry)) {
            search->entries.push_back(entry);
        }
    }
    // A search with no match gets no handle, which also ensures that the first entry taken below
    // exists.
    if (search->entries.empty()) return FailWith(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
    // The directory is listed in no set order, so sorting by folded name makes the sequence
    // predictable.
    std::sort(search->entries.begin(), search->entries.end(),
              [](const auto& a, const auto& b) { return store::FoldName(a.cFileName) < store::FoldName(b.cFileName); });
    *findFileData = search->entries[search->next++];
    return InsertHandle(std::move(search));
}

BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findFileData) {
    const std::shared_ptr<FolderSearchObject> search = FindHandleOf<FolderSearchObject>(findFile);
    if (!search) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (findFileData == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // The index stays put at the end, so further calls keep giving ERROR_NO_MORE_FILES until the
    // handle is closed.
    if (search->next >= search->entries.size()) return FailWith(ERROR_NO_MORE_FILES, FALSE);
    *findFileData = search->entries[search->next++];
    return TRUE;
}

// Accepts search handles only, the counterpart of CloseHandle turning them away.
BOOL FindClose(HANDLE findFile) {
    return RemoveHandleOf<FolderSearchObject>(findFile) ? TRUE : FailWith(ERROR_INVALID_HANDLE, FALSE);
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return FailWith<DWORD>(Win32ErrorFromErrno(error.value()), 0);
    const std::optional<std::u16string> text = WidePath(current.string());
    if (!text) return FailWith<DWORD>(ERROR_INVALID_NAME, 0);
    // A null buffer is accepted only together with a length of 0.
    if (buffer == nullptr && bufferLength != 0) return FailWith<DWORD>(ERROR_INVALID_PARAMETER, 0);
    return CopyTextOut(*text, buffer, bufferLength);
}
