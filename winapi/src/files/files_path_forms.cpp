// The long and the short form of a path.
#include <filesystem>

#include "files/short_names.h"
#include "paths/native_path.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

enum class Form { Long, Short };

// Rewrites each component of an existing path into the wanted form; the
// search goes on in the entry that the component names.
DWORD rewritePath(LPCWSTR source, LPWSTR buffer, DWORD bufferLength, Form form) {
    const std::optional<std::string> native = NativePath(source);
    if (!native || native->empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::filesystem::path path(*native);
    std::filesystem::path folder = path.has_root_directory() ? path.root_path() : std::filesystem::path(".");
    std::filesystem::path result = path.root_path();
    const std::filesystem::path components = path.relative_path();
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->empty() || *it == ".") continue;
        const std::optional<std::string> entry = *it == ".." ? std::optional<std::string>("..") : EntryNamed(folder, it->string());
        if (!entry) {
            SetLastError(std::next(it) == components.end() ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
            return 0;
        }
        result /= form == Form::Long || *entry == ".." ? *entry : ShortNameOf(folder, *entry);
        folder /= *entry;
    }
    const std::optional<std::u16string> wide = WidePath(result.string());
    if (!wide) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    return CopyTextOut(*wide, buffer, bufferLength);
}

}  // namespace

DWORD GetLongPathNameW(LPCWSTR shortPath, LPWSTR longPath, DWORD bufferLength) {
    return rewritePath(shortPath, longPath, bufferLength, Form::Long);
}

DWORD GetShortPathNameW(LPCWSTR longPath, LPWSTR shortPath, DWORD bufferLength) {
    return rewritePath(longPath, shortPath, bufferLength, Form::Short);
}
