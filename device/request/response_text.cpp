/*
 * Reads a response body up to a bound and converts it to UTF-16. ReadResponseText collects the
 * bytes first and converts them only when the whole body fits. The conversion either takes the
 * body as one piece of declared UTF-8 or decides line by line, so one line in another encoding
 * does not spoil the rest.
 */
#include "device/request/response_text.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string_view>

#include "settings/util/wide_text.h"

namespace device {
namespace {

std::u16string LowerAscii(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return text;
}

// Matches anywhere in the text and in any ASCII case, so "text/xml; charset=UTF-8" counts.
bool NamesUtf8(const std::u16string& text) {
    std::u16string lower = LowerAscii(text);
    return lower.find(u"utf8") != std::u16string::npos || lower.find(u"utf-8") != std::u16string::npos;
}

// Character by character through the multibyte code page of the C
// library's current locale; a byte that begins no character is skipped, and
// so is a character above U+10FFFF.
void CodePageToText(const char* bytes, std::size_t length, std::u16string& out) {
    std::mbstate_t state{};
    std::size_t at = 0;
    while (at < length) {
        wchar_t c = 0;
        std::size_t used = std::mbrtowc(&c, bytes + at, length - at, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            // After a failed conversion the state is not usable, so it starts afresh at the next
            // byte.
            state = {};
            ++at;
            continue;
        }
        const auto codePoint = static_cast<char32_t>(c);
        if (codePoint <= 0x10FFFF) settings::AppendUtf16(out, codePoint);
        // A NUL byte is reported as length 0; it still takes up one byte, and without this step
        // the loop would never end.
        at += used == 0 ? 1 : used;
    }
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::u16string ResponseBytesToText(const std::string& bytes, bool declaredUtf8) {
    if (declaredUtf8) return settings::Utf8ToWideWhole(bytes).value_or(u"");
    std::u16string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The search starts one past the current byte, so each piece has at least one byte and a
        // line end opens the next piece instead of being lost: "a\r\nb" splits into "a", "\r" and
        // "\nb".
        std::size_t end = at + 1;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) ++end;
        const std::string_view line(bytes.data() + at, end - at);
        if (const std::optional<std::u16string> converted = settings::Utf8ToWideWhole(line)) {
            text += *converted;
        } else {
            CodePageToText(line.data(), line.size(), text);
        }
        at = end;
    }
    return text;
}

bool ReadResponseBytes(std::string& bytes, wxInputStream& stream, std::uint64_t longest) {
    bytes.clear();
    char buffer[4096];
    do {
        // Room is left for one byte past the bound, which is how a body that is too long shows
        // itself. With a bound of 5000, a full first read of 4096 leaves 905.
        const std::uint64_t room = longest + 1 - bytes.size();
        stream.Read(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, room)));
        // A read may deliver less than was asked for, so only the bytes that arrived are appended.
        bytes.append(buffer, stream.LastRead());
    } while (stream.IsOk() && bytes.size() <= longest);
    if (bytes.size() <= longest) return true;
    bytes.clear();
    return false;
}

bool ReadResponseText(std::u16string& out, wxInputStream& stream, const std::u16string& contentType,
                      const std::u16string& charset, std::uint64_t longest) {
    out.clear();
    std::string bytes;
    if (!ReadResponseBytes(bytes, stream, longest)) return false;
    out = ResponseBytesToText(bytes, NamesUtf8(contentType) || NamesUtf8(charset));
    return true;
}

}  // namespace device
