/*
 * Works out where the language file lies from the path of a module. OwnLanguageFilePath gives the
 * override when one is set; otherwise it finds the module that holds this code, and the
 * localisation role decides between a sibling file and a name formed from the module's own.
 * LanguageFilePath gets the path from Windows and leaves the string work to
 * LanguageFilePathForModule.
 */
#include "settings/localisation/language_file_path.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "settings/localisation/localisation_role.h"
#include "settings/platform/sibling_files.h"
#include "winapi/files.h"

namespace settings {

namespace {

// One more than the four characters cut off a name without "_", and enough for the three that
// EndsInDll reads unchecked.
constexpr std::size_t kShortestModulePath = 5;
constexpr std::u16string_view kLanguageFileExtension = u".lng";

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EndsInDll(std::u16string_view path) {
    const std::u16string_view tail = path.substr(path.size() - 3);
    return LowerAscii(tail[0]) == u'd' && LowerAscii(tail[1]) == u'l' && LowerAscii(tail[2]) == u'l';
}

std::mutex& OverrideLock() {
    static std::mutex lock;
    return lock;
}

std::optional<std::u16string>& PathOverride() {
    static std::optional<std::u16string> path;
    return path;
}

// A byte inside the module that holds this code, to find that module by.
const char kModuleAnchor = 0;

HMODULE ModuleOfThisCode() {
    HMODULE module = nullptr;
    // The first flag makes the name argument an address inside the module; the second leaves the
    // module's reference count alone, so no release is owed.
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&kModuleAnchor), &module)) return nullptr;
    return module;
}

bool FormOwnLanguageFilePath(char16_t* buffer, std::size_t capacity) {
    const HMODULE module = ModuleOfThisCode();
    if (CurrentLocalizationRole() == LocalizationRole::Plugin) {
        return SiblingFilePath(module, kSiblingLanguageFile, buffer, static_cast<std::uint32_t>(capacity));
    }
    return LanguageFilePath(module, buffer, capacity);
}

}  // namespace

std::optional<std::u16string> LanguageFilePathForModule(std::u16string_view modulePath) {
    if (modulePath.size() < kShortestModulePath || !EndsInDll(modulePath)) return std::nullopt;
    const std::size_t nameStart = modulePath.find_last_of(u"\\/") + 1;  // npos + 1 is 0
    const std::size_t underscore = modulePath.rfind(u'_');
    // An underscore in a folder name does not count: "C:\my_app\core.dll" gives
    // "C:\my_app\core.lng", while "C:\app\core_x.dll" gives "C:\app\core.lng".
    const bool nameHasUnderscore = underscore != std::u16string_view::npos && underscore >= nameStart;
    std::u16string path(modulePath.substr(0, nameHasUnderscore ? underscore : modulePath.size() - 4));
    path += kLanguageFileExtension;
    return path;
}

bool LanguageFilePath(HMODULE module, char16_t* buffer, std::size_t capacity) {
    if (buffer == nullptr || capacity == 0 || capacity == std::numeric_limits<std::size_t>::max()) return false;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(capacity, std::numeric_limits<DWORD>::max()));
    DWORD length = GetModuleFileNameW(module, buffer, size);
    // A path cut to the buffer would name another module's file.
    if (length == 0 || length >= size) return false;
    const DWORD longLength = GetLongPathNameW(buffer, buffer, size);
    // When the long form cannot be had or does not fit, the length of the first path stays in
    // force.
    if (longLength != 0 && longLength < size) length = longLength;

    const std::optional<std::u16string> path = LanguageFilePathForModule(std::u16string_view(buffer, length));
    if (!path) return false;
    // The path ends in "dll", so its last "_" is at least four characters from the end. The cut
    // path plus ".lng" is therefore no longer than the module path, and the terminator fits too.
    std::copy(path->begin(), path->end(), buffer);
    buffer[path->size()] = u'\0';
    return true;
}

std::optional<std::u16string> OwnLanguageFilePath() {
    {
        std::lock_guard lock(OverrideLock());
        // The copy is made while the lock is held, so a concurrent setter cannot change the string
        // under it.
        if (PathOverride()) return PathOverride();
    }
    std::vector<char16_t> buffer(kLanguageFilePathCapacity);
    if (!FormOwnLanguageFilePath(buffer.data(), buffer.size())) return std::nullopt;
    return std::u16string(buffer.data());
}

void SetLanguageFilePathForTesting(std::u16string path) {
    std::lock_guard lock(OverrideLock());
    PathOverride() = std::move(path);
}

}  // namespace settings
