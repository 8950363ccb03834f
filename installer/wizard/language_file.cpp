/*
 * Looks up the installer's texts in an INI file and falls back to built-in defaults. The path is
 * worked out from the first command-line argument once per process; each LngText call then reads
 * the value, growing the buffer as needed, and only afterwards expands escapes, so defaults are
 * expanded too.
 */
#include "installer/wizard/language_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "installer/wizard/lng_escapes.h"
#include "installer/wizard/trimmed_text.h"
#include "winapi/command_line.h"
#include "winapi/crypt.h"
#include "winapi/files.h"
#include "winapi/profile.h"

namespace installer {

namespace {

constexpr char16_t kSection[] = u"Tolvane2";
constexpr char16_t kFileName[] = u"Tolvane.lng";
// The most characters a buffer for one value takes at once.
constexpr std::uint64_t kLongestRead = 0x7FFFFFF;

struct LngRow {
    std::string_view name;
    std::u16string_view text;
};

// Built from the same list as LngKey, in the same order, so a key's number is the index of its
// row.
constexpr LngRow kLngRows[] = {
#define LNG_TEXT(key, text) {#key, text},
#include "resources/installer/language_texts.def"
};

// A value holds no more characters than its file has bytes.
DWORD LongestValueOf(const std::u16string& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    LARGE_INTEGER size{};
    const bool known = GetFileSizeEx(file, &size) != FALSE;
    CloseHandle(file);
    // Zero stands for a missing, unreadable or empty file; the caller's buffer still grows by its
    // other terms.
    if (!known || size.QuadPart <= 0) return 0;
    return static_cast<DWORD>(std::min<std::uint64_t>(static_cast<std::uint64_t>(size.QuadPart), kLongestRead));
}

std::u16string FirstCommandLineArgument() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) return {};
    std::u16string first = count > 0 ? arguments[0] : u"";
    // The argument strings live in this one block, so the first is copied before it is freed.
    LocalFree(arguments);
    return first;
}

}  // namespace

std::u16string LngKeyName(LngKey key) {
    const std::string_view name = kLngRows[static_cast<std::size_t>(key)].name;
    return std::u16string(name.begin(), name.end());
}

std::u16string_view LngDefault(LngKey key) { return kLngRows[static_cast<std::size_t>(key)].text; }

std::u16string LngFilePathFor(std::u16string argument) {
    // Drops an opening quote and its partner, even with text after it: "C:\Setup\run.exe" leads to
    // C:\Setup\Tolvane.lng. Requiring the partner keeps the second erase within the string.
    if (argument.size() > 1 && argument.front() == u'"' && argument.find(u'"', 1) != std::u16string::npos) {
        argument.erase(0, 1);
        argument.erase(argument.find(u'"'), 1);
    }
    argument = TrimmedText(argument);
    // Catches quotes that outer white space hid from the first step.
    if (argument.size() > 2 && argument.front() == u'"' && argument.back() == u'"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    argument = TrimmedText(argument);
    const std::size_t folderEnd = argument.find_last_of(u"\\/");
    if (folderEnd == std::u16string::npos) return kFileName;
    return argument.substr(0, folderEnd) + u"\\" + kFileName;
}

const std::u16string& LngFilePath() {
    static const std::u16string path = LngFilePathFor(FirstCommandLineArgument());
    return path;
}

LanguageFile LanguageFile::OfProgram() { return LanguageFile(LngFilePath()); }

std::u16string LanguageFile::Read(std::u16string_view key, const char16_t* fallback) const {
    const std::u16string keyText(key);
    DWORD length = static_cast<DWORD>(fallback != nullptr ? std::u16string_view(fallback).size() : 0) + 1;
    for (;;) {
        std::vector<char16_t> buffer(length + 1, u'\0');
        const DWORD read =
            GetPrivateProfileStringW(kSection, keyText.c_str(), fallback, buffer.data(), length + 1, path_.c_str());
        // A cut value returns exactly length, so any other count is complete. With the default
        // "abc" length is 4: a value of 3 characters returns at once, one of 4 or more goes round
        // again.
        if (read != length) return std::u16string(buffer.data(), read);
        // The value may have been cut: the next read has room for the whole
        // file, so that the file is read a bounded number of times.
        length = std::max({length + 1, std::min<DWORD>(length, kLongestRead) * 2, LongestValueOf(path_) + 1});
    }
}

std::u16string LngText(std::u16string_view key, const char16_t* fallback) {
    std::u16string text = LanguageFile::OfProgram().Read(key, fallback);
    ExpandEscapes(text);
    return text;
}

std::u16string LngText(LngKey key) {
    // The view promises no terminating NUL, which the profile call needs, so the default is
    // copied.
    const std::u16string fallback(LngDefault(key));
    return LngText(LngKeyName(key), fallback.c_str());
}

}  // namespace installer
