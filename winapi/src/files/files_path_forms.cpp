// The long and the short form of a path.
#include <filesystem>

#include "files/short_names.h"
#include "paths/native_path.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

DWORD fail(DWORD error) {
    SetLastError(error);
    return 0;
}

DWORD pathInForm(LPCWSTR source, LPWSTR buffer, DWORD bufferLength, PathForm form) {
    const std::optional<std::string> native = NativePath(source);
    if (!native || native->empty()) return fail(ERROR_INVALID_PARAMETER);
    bool lastMissing = false;
    const std::optional<std::filesystem::path> rewritten = PathInForm(*native, form, &lastMissing);
    if (!rewritten) return fail(lastMissing ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    const std::optional<std::u16string> wide = WidePath(rewritten->string());
    if (!wide) return fail(ERROR_INVALID_NAME);
    return CopyTextOut(*wide, buffer, bufferLength);
}

}  // namespace

DWORD GetLongPathNameW(LPCWSTR shortPath, LPWSTR longPath, DWORD bufferLength) {
    return pathInForm(shortPath, longPath, bufferLength, PathForm::Long);
}

DWORD GetShortPathNameW(LPCWSTR longPath, LPWSTR shortPath, DWORD bufferLength) {
    return pathInForm(longPath, shortPath, bufferLength, PathForm::Short);
}
