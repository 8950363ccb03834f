/*
 * Derives the path of a file installed beside a module from the module's own path. SiblingFilePath
 * reads that path into the caller's buffer, checks its ending, asks for its long form, cuts it to
 * a base and appends the suffix picked by kind. The buffer doubles as work space, so after a false
 * return it may hold the module's path rather than its old text.
 */
#include "settings/platform/sibling_files.h"

#include <limits>
#include <string>
#include <string_view>

#include "winapi/files.h"

namespace settings {

namespace {

// Indexed by SiblingKind, so the order must follow that enumeration.
constexpr std::u16string_view kSiblingSuffixes[] = {
    u"_ui.dll", u".chm", u"_ps.dll", u"_umpd.dll", u".dll", u"_pcl.dll", u".lng", u"_n.dll",
};

// One character, a dot and "dll"; BaseOf relies on this minimum when it drops four characters.
constexpr std::size_t kShortestModulePath = 5;

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EndsInDll(std::u16string_view path) {
    if (path.size() < kShortestModulePath) return false;
    const std::u16string_view tail = path.substr(path.size() - 3);
    return LowerAscii(tail[0]) == u'd' && LowerAscii(tail[1]) == u'l' && LowerAscii(tail[2]) == u'l';
}

// The path without its last underscore and what follows it, when the file
// name has one; else without its last four characters (".dll").
std::u16string_view BaseOf(std::u16string_view path) {
    const std::size_t nameStart = path.find_last_of(u"\\/") + 1;  // npos + 1 is 0
    const std::size_t underscore = path.rfind(u'_');
    // The nameStart test keeps an underscore in a folder name from cutting the path:
    // "C:\a_b\x_ui.dll" and "C:\a_b\x.dll" both give "C:\a_b\x".
    if (underscore != std::u16string_view::npos && underscore >= nameStart) return path.substr(0, underscore);
    return path.substr(0, path.size() - 4);
}

}  // namespace

bool SiblingFilePath(HMODULE module, std::uint32_t kind, char16_t* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0 || capacity == std::numeric_limits<std::uint32_t>::max()) return false;
    const DWORD length = GetModuleFileNameW(module, buffer, capacity);
    // A path cut to the buffer would name another file's siblings.
    if (length == 0 || length >= capacity) return false;
    if (!EndsInDll(std::u16string_view(buffer, length))) return false;

    const DWORD longLength = GetLongPathNameW(buffer, buffer, capacity);
    const std::u16string path(buffer, longLength != 0 && longLength < capacity ? longLength : length);
    if (kind >= std::size(kSiblingSuffixes)) return false;
    const std::u16string sibling = std::u16string(BaseOf(path)) + std::u16string(kSiblingSuffixes[kind]);
    if (sibling.size() + 1 > capacity) return false;
    sibling.copy(buffer, sibling.size());
    buffer[sibling.size()] = u'\0';
    return true;
}

}  // namespace settings
