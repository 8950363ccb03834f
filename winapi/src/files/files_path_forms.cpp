// The long and the short form of a path.
#include <filesystem>

#include "files/short_names.h"
#include "last_error_result.h"
#include "paths/native_path.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Does the work of both public calls, which differ only in the form they ask for. The path goes
// from wide to native, is rewritten there and goes back to wide.
DWORD CopyPathInForm(LPCWSTR source, LPWSTR buffer, DWORD bufferLength, PathForm form) {
    const std::optional<std::string> native = NativePath(source);
    if (!native || native->empty()) return FailWith<DWORD>(ERROR_INVALID_PARAMETER, 0);
    // Read only when the rewriting gives nothing, to choose between a missing file and a missing
    // folder.
    bool lastMissing = false;
    const std::optional<std::filesystem::path> rewritten = PathInForm(*native, form, &lastMissing);
    if (!rewritten) return FailWith<DWORD>(lastMissing ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND, 0);
    const std::optional<std::u16string> wide = WidePath(rewritten->string());
    // A rewritten path may have no wide form, and that is reported as a bad name.
    if (!wide) return FailWith<DWORD>(ERROR_INVALID_NAME, 0);
    return CopyTextOut(*wide, buffer, bufferLength);
}

}  // namespace

DWORD GetLongPathNameW(LPCWSTR shortPath, LPWSTR longPath, DWORD bufferLength) {
    return CopyPathInForm(shortPath, longPath, bufferLength, PathForm::Long);
}

DWORD GetShortPathNameW(LPCWSTR longPath, LPWSTR shortPath, DWORD bufferLength) {
    return CopyPathInForm(longPath, shortPath, bufferLength, PathForm::Short);
}
