#include "settings/platform/system_library.h"

#include <string>

#include "winapi/system_info.h"

namespace settings {

namespace {

using FolderQuery = UINT (*)(LPWSTR buffer, UINT size);

constexpr UINT kFirstBufferCharacters = 256;

// The folder's path, or nothing when the query fails: the size is asked
// with a first buffer and asked again with the size it reports.
std::u16string FolderPath(FolderQuery query) {
    std::u16string buffer(kFirstBufferCharacters, u'\0');
    UINT answer = query(buffer.data(), kFirstBufferCharacters - 1);
    if (answer >= kFirstBufferCharacters - 1) {
        const UINT size = answer;
        buffer.assign(static_cast<std::size_t>(size) + 1, u'\0');
        answer = query(buffer.data(), size);
        // A folder that grew between the two calls is not taken half.
        if (answer >= size) return {};
    }
    if (answer == 0) return {};
    buffer.resize(answer);
    return buffer;
}

HMODULE LoadFrom(FolderQuery query, const char16_t* fileName) {
    const std::u16string folder = FolderPath(query);
    if (folder.empty()) return nullptr;
    const std::u16string path = folder + u"\\" + fileName;
    return LoadLibraryW(path.c_str());
}

}  // namespace

HMODULE LoadFromSystemFolders(const char16_t* fileName) {
    if (fileName == nullptr) return nullptr;
    HMODULE const module = LoadFrom(GetSystemDirectoryW, fileName);
    return module != nullptr ? module : LoadFrom(GetWindowsDirectoryW, fileName);
}

SystemLibrary::SystemLibrary(const char16_t* fileName) : module_(LoadFromSystemFolders(fileName)) {}

SystemLibrary::~SystemLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
}

}  // namespace settings
