/*
 * Converts paths between UTF-16 and UTF-8; only the way to UTF-8 changes separators.
 */
#include "paths/native_path.h"

#include <algorithm>

#include "text/wide_text.h"

namespace winapi {

std::optional<std::string> NativePath(LPCWSTR path) {
    if (path == nullptr) return std::nullopt;
    return NativePath(std::u16string_view(path));
}

std::optional<std::string> NativePath(std::u16string_view path) {
    std::optional<std::string> native = Utf8FromWide(path);
    // Bytes of a multi-byte UTF-8 sequence are all 0x80 or above, so this hits only real
    // backslashes.
    if (native) std::replace(native->begin(), native->end(), '\\', '/');
    return native;
}

std::optional<std::u16string> WidePath(std::string_view nativePath) { return WideFromUtf8(nativePath); }

}  // namespace winapi
