/*
 * Checks, copies, compares and cleans up terminated narrow text. CopyUtf8Bounded first asks
 * IsValidUtf8, and the answer picks between a copy that cuts at character borders and one that
 * masks bytes of 0x80 and above. It and CopyBoundedString stop at size - 1 and then zero the tail,
 * so a text they copy ends terminated with no stale bytes behind it. The functions share no state.
 */
#include "settings/util/text.h"

#include <cstdint>
#include <cstring>

namespace settings {

namespace {

constexpr std::size_t kShortTextSize = 9;

bool IsContinuationByte(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The length of the character that a lead byte starts, or 0 for a byte that
// cannot start one.
std::size_t Utf8SequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 upwards only values above
    // U+10FFFF, so both fall through to 0 together with stray continuation bytes.
    if (lead <= 0x7F) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The length a lead byte announces by its top bits alone (110, 1110, 11110),
// 1 for any other byte.
std::size_t AnnouncedLength(unsigned char byte) {
    if ((byte & 0xE0) == 0xC0) return 2;
    if ((byte & 0xF0) == 0xE0) return 3;
    if ((byte & 0xF8) == 0xF0) return 4;
    return 1;
}

std::size_t CopyWholeCharacters(char* array, const char* source, std::size_t limit) {
    std::size_t copied = 0;
    while (source[copied] != '\0' && copied < limit) {
        // At a lead byte the whole character must still fit; continuation bytes announce 1 and
        // pass, as their lead was checked before. With a limit of 4, "abc" and a two-byte
        // character stop at 3, because 3 + 2 > 4.
        if (copied + AnnouncedLength(static_cast<unsigned char>(source[copied])) > limit) break;
        array[copied] = source[copied];
        ++copied;
    }
    return copied;
}

std::size_t CopyMaskingNonAscii(char* array, const char* source, std::size_t limit) {
    std::size_t copied = 0;
    for (; source[copied] != '\0' && copied < limit; ++copied) {
        array[copied] = static_cast<unsigned char>(source[copied]) >= 0x80 ? '?' : source[copied];
    }
    return copied;
}

// Whether the source starts at most `size` bytes before or after the array;
// compared as addresses, so that unrelated texts can be compared at all.
bool SourceLiesNearArray(const char* source, const char* array, std::size_t size) {
    const auto s = reinterpret_cast<std::uintptr_t>(source);
    const auto a = reinterpret_cast<std::uintptr_t>(array);
    // The smaller address is taken from the larger, as the unsigned difference would wrap
    // otherwise. With size 16, a source 16 bytes away still counts as near, one 17 bytes away does
    // not.
    return (s >= a ? s - a : a - s) <= size;
}

bool IsNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsTrimmedSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

bool IsValidUtf8(const char* text) {
    if (text == nullptr) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const std::size_t length = Utf8SequenceLength(*p);
        if (length == 0) return false;
        for (std::size_t i = 1; i < length; ++i) {
            // A text that ends inside a character fails here, since its NUL is no continuation
            // byte; the loop therefore never reads past the terminator.
            if (!IsContinuationByte(p[i])) return false;
        }
        p += length;
    }
    return true;
}

char* CopyUtf8Bounded(char* array, const char* source, std::size_t size) {
    if (array == nullptr || size == 0) return array;
    if (source == nullptr) {
        std::memset(array, 0, size);
        return array;
    }
    const std::size_t limit = size - 1;
    const std::size_t copied =
        IsValidUtf8(source) ? CopyWholeCharacters(array, source, limit) : CopyMaskingNonAscii(array, source, limit);
    std::memset(array + copied, 0, size - copied);
    return array;
}

void CopyBoundedString(char* array, const char* source, std::size_t size) {
    if (array == nullptr || size == 0 || array == source) return;
    if (source == nullptr || SourceLiesNearArray(source, array, size)) {
        std::memset(array, 0, size);
        return;
    }
    std::size_t copied = 0;
    for (; copied < size - 1 && source[copied] != '\0'; ++copied) array[copied] = source[copied];
    std::memset(array + copied, 0, size - copied);
}

bool CopyStringToBuffer(const std::string& text, char* buffer, std::size_t size) {
    if (size == 0) return false;
    // The added 1 is the terminator: three characters and size 8 copy 4 bytes and leave the other
    // 4 untouched, while size 3 copies the characters without a NUL.
    const std::size_t count = text.size() + 1 < size ? text.size() + 1 : size;
    std::memcpy(buffer, text.c_str(), count);
    return true;
}

bool ShortTextDiffers(const char* a, const char* b) {
    if (a == nullptr || b == nullptr || a == b) return true;
    for (std::size_t i = 0; i < kShortTextSize; ++i) {
        if (a[i] != b[i]) return true;
        // Both bytes are equal here, so a NUL ends both texts, and whatever follows it in the
        // fields is ignored.
        if (a[i] == '\0') return false;
    }
    return true;
}

std::string NormalizeName(const char* name) {
    std::string normalized;
    if (name == nullptr) return normalized;
    for (const char* p = name; *p != '\0'; ++p) {
        if (!IsNameCharacter(*p)) continue;
        normalized.push_back(*p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p);
    }
    return normalized;
}

std::string& TrimWhitespace(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsTrimmedSpace(text[end - 1])) --end;
    text.erase(end);
    std::size_t begin = 0;
    while (begin < text.size() && IsTrimmedSpace(text[begin])) ++begin;
    text.erase(0, begin);
    return text;
}

}  // namespace settings
