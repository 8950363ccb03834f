#include "device/request/response_text.h"

#include <climits>
#include <cwchar>

#include "winapi/nls.h"

namespace device {
namespace {

std::u16string LowerAscii(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return text;
}

bool NamesUtf8(const std::u16string& text) {
    std::u16string lower = LowerAscii(text);
    return lower.find(u"utf8") != std::u16string::npos || lower.find(u"utf-8") != std::u16string::npos;
}

// Strict UTF-8; nothing for ill-formed bytes.
bool Utf8ToText(const char* bytes, std::size_t length, std::u16string& out) {
    if (length == 0) return true;
    if (length > INT_MAX) return false;
    int source = static_cast<int>(length);
    int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, source, nullptr, 0);
    if (units <= 0) return false;
    std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(units));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, source, out.data() + start, units) == units;
}

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c > 0xFFFF && c <= 0x10FFFF) {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else if (c <= 0xFFFF) {
        out += static_cast<char16_t>(c);
    }
}

// Character by character through the multibyte code page of the C
// library's current locale; a byte that begins no character is skipped.
void CodePageToText(const char* bytes, std::size_t length, std::u16string& out) {
    std::mbstate_t state{};
    std::size_t at = 0;
    while (at < length) {
        wchar_t c = 0;
        std::size_t used = std::mbrtowc(&c, bytes + at, length - at, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            state = {};
            ++at;
            continue;
        }
        AppendCodePoint(out, static_cast<char32_t>(c));
        at += used == 0 ? 1 : used;
    }
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::u16string ResponseBytesToText(const std::string& bytes, bool declaredUtf8) {
    std::u16string text;
    if (declaredUtf8) {
        if (!Utf8ToText(bytes.data(), bytes.size(), text)) text.clear();
        return text;
    }
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at + 1;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) ++end;
        std::size_t before = text.size();
        if (!Utf8ToText(bytes.data() + at, end - at, text)) {
            text.resize(before);
            CodePageToText(bytes.data() + at, end - at, text);
        }
        at = end;
    }
    return text;
}

bool ReadResponseText(std::u16string& out, wxInputStream& stream, const std::u16string& contentType,
                      const std::u16string& charset) {
    std::string bytes;
    char buffer[4096];
    do {
        stream.Read(buffer, sizeof buffer - 1);
        bytes.append(buffer, stream.LastRead());
    } while (stream.IsOk() && bytes.size() < kLongestResponseText);
    if (bytes.size() > kLongestResponseText) bytes.resize(kLongestResponseText);
    out = ResponseBytesToText(bytes, NamesUtf8(contentType) || NamesUtf8(charset));
    return true;
}

}  // namespace device
