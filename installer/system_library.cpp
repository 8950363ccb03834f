/*
 * Loads a system library by its full path in the system folder, then in the Windows folder; any
 * other mode passes the name to LoadLibraryW as given. A folder whose path comes back empty counts
 * as a failed load.
 */
#include "installer/system_library.h"

#include <string>

#include "winapi/system_info.h"

namespace installer {

namespace {

using FolderQuery = UINT (*)(LPWSTR buffer, UINT size);

constexpr UINT kFirstBufferCharacters = 256;

// The folder's path: asked with a first buffer, and once more with the
// size it asked for when that was too small.
std::u16string FolderPath(FolderQuery query) {
    std::u16string buffer(kFirstBufferCharacters, u'\0');
    UINT answer = query(buffer.data(), kFirstBufferCharacters - 1);
    // A query that fits returns the length without the terminator, at most 254 here; otherwise it
    // returns the size needed with it. A 300-character path answers 301, which the second call
    // passes.
    if (answer >= kFirstBufferCharacters - 1) {
        buffer.assign(static_cast<std::size_t>(answer) + 1, u'\0');
        answer = query(buffer.data(), answer);
    }
    return std::u16string(buffer.c_str());
}

HMODULE LoadFromFolder(FolderQuery query, const char16_t* fileName) {
    const std::u16string folder = FolderPath(query);
    if (folder.empty()) return nullptr;
    return LoadLibraryW((folder + u"\\" + fileName).c_str());
}

}  // namespace

HMODULE LoadSystemLibrary(HMODULE& module, const char16_t* fileName, int mode) {
    module = nullptr;
    if (fileName == nullptr) return nullptr;
    if (mode != kLoadFromSystemFolders) {
        module = LoadLibraryW(fileName);
        return module;
    }
    module = LoadFromFolder(GetSystemDirectoryW, fileName);
    if (module == nullptr) module = LoadFromFolder(GetWindowsDirectoryW, fileName);
    return module;
}

}  // namespace installer
