// MultiByteToWideChar and WideCharToMultiByte of nls.h, between UTF-8 and UTF-16.
#include <climits>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "last_error_result.h"
#include "winapi/kernel.h"
#include "winapi/nls.h"

using winapi::FailWith;

namespace {

// Converts text between UTF-8 and UTF-16 by way of single code points, and strictly: one
// ill-formed character fails the whole conversion. Both entry points check their arguments, make a
// span of the source and call Convert with a decoder and an encoder. Convert runs Transcode twice,
// first to count the output and then to write it. The first run has checked the source and the
// capacity is compared in between, so the second run writes without checks.
bool IsUtf8CodePage(UINT codePage) { return codePage == CP_UTF8 || codePage == CP_ACP; }

// A length of -1 stands for a terminated source; 0 and lengths below -1 are refused. A null
// destination passes only with a capacity of 0, which makes the call a size query.
bool ArgumentsValid(const void* src, int srcLen, const void* dst, int dstCap) {
    return src != nullptr && srcLen != 0 && srcLen >= -1 && dstCap >= 0 && (dstCap == 0 || dst != nullptr);
}

template <typename Unit>
std::span<const Unit> SourceUnits(const Unit* src, int srcLen) {
    // With -1 the terminator belongs to the source, so it is converted and counted too: "ab" gives
    // 3. With an explicit length the output has a terminator only if the source range holds one.
    const std::size_t length =
        srcLen == -1 ? std::char_traits<Unit>::length(src) + 1 : static_cast<std::size_t>(srcLen);
    return {src, length};
}

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The well-formed UTF-8 sequences: the lead byte fixes the length and the
// range of the second byte; the narrow second-byte ranges are what rule out
// overlong forms, surrogates and code points above U+10FFFF.
struct Utf8Shape {
    std::size_t length;  // 0: not a lead byte
    unsigned char secondMin;
    unsigned char secondMax;
};

Utf8Shape ShapeOfLead(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    // Besides the continuation bytes 80 to BF this refuses C0 and C1, which could only begin
    // overlong forms.
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    // E0, ED and F0 are tested ahead of the wider ranges that contain them, so the order of these
    // lines matters.
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Decodes the sequence starting at `pos` and moves `pos` past it.
std::optional<char32_t> DecodeUtf8(std::span<const char> bytes, std::size_t& pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const Utf8Shape shape = ShapeOfLead(byteAt(pos));
    // Tested before a continuation byte is read, so a sequence cut off by the end of the source
    // fails instead of reading past it. The caller keeps pos below the size, so the subtraction
    // cannot wrap.
    if (shape.length == 0 || bytes.size() - pos < shape.length) return std::nullopt;
    if (shape.length == 1) return byteAt(pos++);

    // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t codePoint = byteAt(pos) & (0x7F >> shape.length);
    for (std::size_t i = 1; i < shape.length; ++i) {
        const unsigned char continuation = byteAt(pos + i);
        const unsigned char min = i == 1 ? shape.secondMin : 0x80;
        const unsigned char max = i == 1 ? shape.secondMax : 0xBF;
        if (continuation < min || continuation > max) return std::nullopt;
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    pos += shape.length;
    return codePoint;
}

// Decodes the character starting at `pos` (one unit or a surrogate pair) and
// moves `pos` past it.
std::optional<char32_t> DecodeUtf16(std::span<const char16_t> units, std::size_t& pos) {
    const char32_t first = units[pos];
    if (IsLowSurrogate(first)) return std::nullopt;
    if (!IsHighSurrogate(first)) {
        ++pos;
        return first;
    }
    // The end test comes first, since a high surrogate as the last unit has no next unit to read.
    if (pos + 1 == units.size() || !IsLowSurrogate(units[pos + 1])) return std::nullopt;
    const char32_t second = units[pos + 1];
    pos += 2;
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

// A function object and not a function template, so that Convert can pass it on as a value while
// Emit is still deduced per call; the counting and the writing run have different Emit types.
struct EncodeUtf16 {
    template <typename Emit>
    void operator()(char32_t codePoint, Emit& emit) const;
};

struct EncodeUtf8 {
    template <typename Emit>
    void operator()(char32_t codePoint, Emit& emit) const;
};

template <typename Emit>
void EncodeUtf16::operator()(char32_t codePoint, Emit& emit) const {
    if (codePoint < 0x10000) {
        emit(static_cast<char16_t>(codePoint));
        return;
    }
    // The offset fits 20 bits, ten for each surrogate: 0x1F600 leaves 0xF600, which splits into
    // 0x3D and 0x200 and gives D83D DE00.
    const char32_t offset = codePoint - 0x10000;
    emit(static_cast<char16_t>(0xD800 + (offset >> 10)));
    emit(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

// Picks the shortest form that holds the code point: 0x20AC falls below 0x10000 and becomes E2 82
// AC. Surrogates do not arrive here, as the UTF-16 decoder joins or refuses them.
template <typename Emit>
void EncodeUtf8::operator()(char32_t codePoint, Emit& emit) const {
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (codePoint < 0x80) {
        emit(byte(codePoint));
    } else if (codePoint < 0x800) {
        emit(byte(0xC0 | (codePoint >> 6)));
        emit(byte(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        emit(byte(0xE0 | (codePoint >> 12)));
        emit(byte(0x80 | ((codePoint >> 6) & 0x3F)));
        emit(byte(0x80 | (codePoint & 0x3F)));
    } else {
        emit(byte(0xF0 | (codePoint >> 18)));
        emit(byte(0x80 | ((codePoint >> 12) & 0x3F)));
        emit(byte(0x80 | ((codePoint >> 6) & 0x3F)));
        emit(byte(0x80 | (codePoint & 0x3F)));
    }
}

// Re-encodes every character of `source`, handing each output unit to
// `emit`; false as soon as a character is ill-formed.
template <typename In, typename Decode, typename Encode, typename Emit>
bool Transcode(std::span<const In> source, Decode decode, Encode encode, Emit emit) {
    // The loop has no step of its own and relies on the decoder to move pos on success.
    for (std::size_t pos = 0; pos < source.size();) {
        const std::optional<char32_t> codePoint = decode(source, pos);
        if (!codePoint) return false;
        encode(*codePoint, emit);
    }
    return true;
}

// Counts the output first, so that a size query or a short buffer writes
// nothing, then writes it.
template <typename In, typename Out, typename Decode, typename Encode>
int Convert(std::span<const In> source, Decode decode, Encode encode, Out* dst, int dstCap) {
    std::size_t needed = 0;
    if (!Transcode(source, decode, encode, [&](Out) { ++needed; })) {
        return FailWith(ERROR_NO_UNICODE_TRANSLATION, 0);
    }
    // The count is returned as an int, so it has to fit one.
    if (needed > INT_MAX) return FailWith(ERROR_ARITHMETIC_OVERFLOW, 0);
    if (dstCap == 0) return static_cast<int>(needed);
    if (needed > static_cast<std::size_t>(dstCap)) return FailWith(ERROR_INSUFFICIENT_BUFFER, 0);

    Out* out = dst;
    Transcode(source, decode, encode, [&](Out unit) { *out++ = unit; });
    return static_cast<int>(needed);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, LPCSTR src, int srcLen, LPWSTR dst, int dstCap) {
    if (!IsUtf8CodePage(codePage) || !ArgumentsValid(src, srcLen, dst, dstCap)) {
        return FailWith(ERROR_INVALID_PARAMETER, 0);
    }
    return Convert(SourceUnits(src, srcLen), DecodeUtf8, EncodeUtf16{}, dst, dstCap);
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, LPCWSTR src, int srcLen, LPSTR dst, int dstCap,
                        LPCSTR defaultChar, LPBOOL usedDefault) {
    // The arguments for a replacement character are refused, because ill-formed text fails here
    // and is not replaced.
    if (!IsUtf8CodePage(codePage) || !ArgumentsValid(src, srcLen, dst, dstCap) || defaultChar != nullptr ||
        usedDefault != nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, 0);
    }
    return Convert(SourceUnits(src, srcLen), DecodeUtf16, EncodeUtf8{}, dst, dstCap);
}
