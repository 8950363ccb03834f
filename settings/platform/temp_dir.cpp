/*
 * Picks a folder by trying to create a file in it, not by reading its access rights.
 * FindWritableTempDirForOsClass runs an ordered list of candidate readers over one shared buffer,
 * hands a text that was read to ProbeWritableDir, and ends the first folder that passes with a
 * separator. The buffer is cleared before the first reader and after a failed candidate; the
 * registry and printer readers depend on that for their terminator.
 */
#include "settings/platform/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "settings/platform/os_class.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"
#include "winapi/system_info.h"

namespace settings {

namespace {

constexpr char16_t kShellFoldersKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char16_t kCommonAppData[] = u"Common AppData";
constexpr char16_t kDefaultSpoolDirectory[] = u"DefaultSpoolDirectory";
constexpr std::u16string_view kNameCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kRandomNameLength = 14;
constexpr std::uint32_t kMostProbeNames = 47110815;

// Each candidate fills the buffer (capacity characters, cleared, room kept
// for a terminator) and tells whether it produced a text.
bool ReadTempPath(char16_t* buffer, std::uint32_t capacity, HANDLE) {
    const DWORD length = GetTempPathW(capacity, buffer);
    // When the buffer is too small, GetTempPathW returns the size it needs, so a length at or
    // above capacity means that no path was stored.
    return length != 0 && length < capacity;
}

bool ReadCommonAppData(char16_t* buffer, std::uint32_t capacity, HANDLE) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kShellFoldersKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    // A registry string may be stored without its terminator. Asking for one character less than
    // the cleared buffer holds leaves a zero at the end: a capacity of 260 asks for 518 bytes.
    DWORD size = (capacity - 1) * sizeof(char16_t);
    const LSTATUS result =
        RegQueryValueExW(key, kCommonAppData, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool ReadSpoolDirectory(char16_t* buffer, std::uint32_t capacity, HANDLE printer) {
    DWORD needed = 0;
    return GetPrinterDataW(printer, const_cast<LPWSTR>(kDefaultSpoolDirectory), nullptr,
                           reinterpret_cast<BYTE*>(buffer), (capacity - 1) * sizeof(char16_t),
                           &needed) == ERROR_SUCCESS;
}

using Candidate = bool (*)(char16_t* buffer, std::uint32_t capacity, HANDLE printer);

void Clear(char16_t* buffer, std::uint32_t capacity) { std::fill_n(buffer, capacity, u'\0'); }

bool Exists(DWORD attributes) { return attributes != INVALID_FILE_ATTRIBUTES; }
bool IsFolder(DWORD attributes) { return Exists(attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

}  // namespace

bool FindWritableTempDir(char16_t* buffer, std::uint32_t capacity, HANDLE printer) {
    return FindWritableTempDirForOsClass(buffer, capacity, printer, GetOsClass());
}

bool FindWritableTempDirForOsClass(char16_t* buffer, std::uint32_t capacity, HANDLE printer, std::int32_t osClass) {
    if (buffer == nullptr || capacity < 3) return false;
    Clear(buffer, capacity);
    const bool beforeVista = osClass < kOsClassVista;
    const bool withPrinter = printer != nullptr;
    const struct {
        bool tried;
        Candidate read;
    } candidates[] = {
        {beforeVista, ReadTempPath},
        {withPrinter, ReadCommonAppData},
        {withPrinter, ReadSpoolDirectory},
        {!beforeVista, ReadTempPath},
    };
    for (const auto& candidate : candidates) {
        if (!candidate.tried) continue;
        // The first folder that passes settles the search: when the separator does not fit, the
        // result is false and later candidates are not tried.
        if (candidate.read(buffer, capacity, printer) && ProbeWritableDir(buffer)) {
            return AppendPathSeparator(buffer, capacity);
        }
        // Leftovers of a longer failed text would otherwise run on behind a shorter one that comes
        // without a terminator.
        Clear(buffer, capacity);
    }
    return false;
}

bool ProbeWritableDir(const char16_t* folder) {
    // An empty text, such as an empty registry value, is refused here, before JoinPath could turn
    // it into a bare file name in the current folder.
    if (folder == nullptr || *folder == u'\0' || !IsFolder(GetFileAttributesW(folder))) return false;
    std::u16string path = JoinPath(folder, RandomTempFileName(u"tmp").c_str());
    std::uint32_t drawn = 1;
    while (Exists(GetFileAttributesW(path.c_str())) && !IsFolder(GetFileAttributesW(path.c_str()))) {
        if (drawn == kMostProbeNames) return false;
        path = JoinPath(folder, RandomTempFileName(u"tmp").c_str());
        ++drawn;
    }
    // CREATE_NEW fails rather than opening a file that appeared after the check above, so an
    // existing file is not deleted; closing the handle removes the probe.
    const HANDLE probe = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return false;
    CloseHandle(probe);
    return true;
}

std::u16string RandomTempFileName(const char16_t* extension) {
    std::u16string name;
    for (std::size_t i = 0; i < kRandomNameLength; ++i) {
        name += kNameCharacters[static_cast<std::size_t>(std::rand()) % kNameCharacters.size()];
    }
    name += u'.';
    if (extension != nullptr) name += extension;
    return name;
}

std::u16string JoinPath(const char16_t* folder, const char16_t* name) {
    const std::u16string_view directory = folder != nullptr ? folder : u"";
    const std::u16string file = name != nullptr ? name : u"";
    if (directory.empty()) return file;
    std::u16string joined(directory);
    // After a colon nothing is added, so "C:" and "a.tmp" give the drive-relative "C:a.tmp".
    if (directory.back() != u'\\' && directory.back() != u':') joined += u'\\';
    return joined + file;
}

bool AppendPathSeparator(char16_t* buffer, std::uint32_t capacity) {
    const char16_t* end = std::find(buffer, buffer + capacity, u'\0');
    if (end == buffer + capacity) return false;
    const auto length = static_cast<std::uint32_t>(end - buffer);
    if (length == 0) {
        if (capacity <= 2) return false;
        buffer[0] = u'.';
        buffer[1] = u'\\';
        buffer[2] = u'\0';
        return true;
    }
    // Room for the separator and the moved terminator: "C:\Temp" has 7 characters and needs a
    // capacity of 9.
    if (capacity < length + 2) return false;
    buffer[length] = u'\\';
    buffer[length + 1] = u'\0';
    return true;
}

}  // namespace settings
