// Reading one value of an INI file.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "last_error_result.h"
#include "paths/native_path.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/profile.h"

using namespace winapi;

namespace {

// Looks up one key in one section of an INI file, reading the whole file anew for each lookup. The
// bytes are decoded by their byte order mark, or as UTF-8 without one, and split into UTF-16
// lines, which FindValue searches. The result is cut to the caller's buffer; if the file, the
// section or the key is not found, the default is copied out in the same way. The trimming helpers
// return views into their input, so the lines must outlive them.
constexpr std::u16string_view kBlanks = u" \t";

std::u16string_view TrimBlanks(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone has no first character to keep; substr would throw on npos.
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::u16string_view TrimTrailingBlanks(std::u16string_view text) {
    const std::size_t last = text.find_last_not_of(kBlanks);
    return last == std::u16string_view::npos ? std::u16string_view() : text.substr(0, last + 1);
}

std::u16string_view Unquoted(std::u16string_view value) {
    // The size test keeps a lone quote from serving as its own closing quote. Only one outer pair
    // is removed.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<std::string> FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

// Splits at CR LF, LF or CR.
template <class Text>
std::vector<Text> SplitLines(const Text& text) {
    std::vector<Text> lines;
    std::size_t start = 0;
    // The test includes the end of the text, so "a\n" gives "a" and an empty line, and empty text
    // gives one empty line.
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        lines.push_back(text.substr(start, end - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::vector<std::u16string> Utf16LittleEndianLines(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // An odd byte at the end is left out.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts prevent sign extension, which would set the upper bits for bytes from 0x80 up.
        // The bytes AC 20 give 0x20AC.
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return SplitLines(text);
}

std::vector<std::u16string> Utf8Lines(std::string_view bytes) {
    std::vector<std::u16string> lines;
    for (const std::string& line : SplitLines(std::string(bytes))) {
        // Lines are decoded one at a time, so one that is not UTF-8 is dropped alone and the rest
        // of the file still counts.
        if (std::optional<std::u16string> decoded = WideFromUtf8(line)) lines.push_back(std::move(*decoded));
    }
    return lines;
}

std::vector<std::u16string> DecodedLines(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return Utf16LittleEndianLines(bytes.substr(2));
    if (bytes.starts_with("\xEF\xBB\xBF")) return Utf8Lines(bytes.substr(3));
    return Utf8Lines(bytes);
}

// The name of a "[name]" line, if the line is one.
std::optional<std::u16string_view> SectionName(std::u16string_view line) {
    const std::u16string_view trimmed = TrimBlanks(line);
    if (!trimmed.starts_with(u'[')) return std::nullopt;
    // What follows the first closing bracket is ignored: "[ a ] x" names the section "a".
    const std::size_t close = trimmed.find(u']');
    if (close == std::u16string_view::npos) return std::nullopt;
    return TrimBlanks(trimmed.substr(1, close - 1));
}

std::optional<std::u16string> FindValue(const std::vector<std::u16string>& lines, std::u16string_view section,
                                        std::u16string_view key) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::u16string& text) {
        const std::optional<std::u16string_view> name = SectionName(text);
        return name && store::SameName(*name, section);
    });
    if (line == lines.end()) return std::nullopt;
    // The search stops at the next section line, so a second section of the same name is not
    // reached.
    for (++line; line != lines.end() && !SectionName(*line); ++line) {
        const std::u16string_view text(*line);
        // The first equals sign divides the line: "k = a=b" gives the value "a=b".
        const std::size_t equals = text.find(u'=');
        if (equals == std::u16string_view::npos || !store::SameName(TrimBlanks(text.substr(0, equals)), key)) continue;
        // Blanks go before the quotes do, so blanks inside the quotes are kept. The copy is needed
        // because the lines do not outlive the caller's expression.
        return std::u16string(Unquoted(TrimBlanks(text.substr(equals + 1))));
    }
    return std::nullopt;
}

DWORD CopyCut(std::u16string_view text, LPWSTR buffer, DWORD size) {
    // size must be at least 1, or size - 1 would wrap; the caller returns early for 0. With size
    // 4, "hello" is stored as "hel" and a terminator, and the result is 3.
    const std::size_t stored = std::min<std::size_t>(text.size(), size - 1);
    std::copy_n(text.begin(), stored, buffer);
    buffer[stored] = u'\0';
    return static_cast<DWORD>(stored);
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR appName, LPCWSTR keyName, LPCWSTR defaultValue, LPWSTR returnedString,
                               DWORD size, LPCWSTR fileName) {
    if (appName == nullptr || keyName == nullptr || fileName == nullptr) {
        return FailWith<DWORD>(ERROR_INVALID_PARAMETER, 0);
    }
    if (returnedString == nullptr || size == 0) return 0;
    const std::optional<std::string> path = NativePath(fileName);
    const std::optional<std::string> bytes = path ? FileBytes(*path) : std::nullopt;
    if (!bytes) {
        // Set when the path cannot be converted or the file cannot be read, and the default is
        // still copied out below. A missing section or key does not set it.
        SetLastError(ERROR_FILE_NOT_FOUND);
    } else if (const std::optional<std::u16string> value = FindValue(DecodedLines(*bytes), appName, keyName)) {
        return CopyCut(*value, returnedString, size);
    }
    // The default loses its trailing blanks but keeps leading ones and quotes, unlike a value from
    // the file.
    return CopyCut(TrimTrailingBlanks(WideView(defaultValue)), returnedString, size);
}
