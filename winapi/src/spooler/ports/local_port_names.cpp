/*
 * Decides by form alone whether a text can name a local port; nothing is looked up on disk or
 * network.
 */
#include "spooler/ports/local_port_names.h"

namespace winapi {

namespace {

constexpr std::u16string_view kUncStart = u"\\\\";

// Names separated by single "\", none of them empty.
bool IsNamePath(std::u16string_view path) {
    if (path.empty()) return false;
    for (std::size_t start = 0;;) {
        const std::size_t separator = path.find(u'\\', start);
        // The first test catches a leading or doubled separator, the second a trailing one, after
        // which start equals the size.
        if (separator == start || start == path.size()) return false;
        if (separator == std::u16string_view::npos) return true;
        start = separator + 1;
    }
}

bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool IsUncPath(std::u16string_view name) {
    if (!name.starts_with(kUncStart)) return false;
    const std::u16string_view path = name.substr(kUncStart.size());
    // The separator is required because a server without a share is no path: "\\server" fails,
    // "\\server\share" passes.
    return path.find(u'\\') != std::u16string_view::npos && IsNamePath(path);
}

bool IsDrivePath(std::u16string_view name) {
    // More than three characters, so a bare drive root is refused.
    return name.size() > 3 && IsDriveLetter(name[0]) && name[1] == u':' && name[2] == u'\\' &&
           IsNamePath(name.substr(3));
}

}  // namespace

bool IsLocalPortName(std::u16string_view name) {
    if (name.empty()) return false;
    if (name.find(u'\\') == std::u16string_view::npos) return true;
    return IsUncPath(name) || IsDrivePath(name);
}

}  // namespace winapi
