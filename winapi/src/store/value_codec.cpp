/*
 * Builds and reads the byte images of registry-style values. Texts go through 16-bit units:
 * AppendUnit splits a unit into two bytes and UnitsOf joins them again, so the byte order is
 * settled in these two places. The multi-text form is built from single-text images plus one
 * closing zero unit. The readers accept data with missing terminators, while the number reader
 * insists on the exact size.
 */
#include "store/value_codec.h"

namespace winapi::store {

namespace {

void AppendUnit(std::vector<BYTE>& bytes, char16_t unit) {
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
}

// The test on i + 1 leaves out an unpaired last byte: five bytes give two units.
std::vector<char16_t> UnitsOf(const std::vector<BYTE>& bytes) {
    std::vector<char16_t> units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    return units;
}

}  // namespace

std::vector<BYTE> TextValueBytes(std::u16string_view text) {
    std::vector<BYTE> bytes;
    // Two bytes per unit, with one more unit for the terminator.
    bytes.reserve((text.size() + 1) * 2);
    for (const char16_t unit : text) AppendUnit(bytes, unit);
    AppendUnit(bytes, u'\0');
    return bytes;
}

std::u16string TextFromValueBytes(const std::vector<BYTE>& bytes) {
    std::u16string text;
    for (const char16_t unit : UnitsOf(bytes)) {
        if (unit == u'\0') break;
        text += unit;
    }
    return text;
}

std::vector<BYTE> MultiTextValueBytes(const std::vector<std::u16string>& texts) {
    std::vector<BYTE> bytes;
    for (const std::u16string& text : texts) {
        const std::vector<BYTE> one = TextValueBytes(text);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    // Closes the list; an empty list is just this unit, two zero bytes.
    AppendUnit(bytes, u'\0');
    return bytes;
}

std::vector<std::u16string> MultiTextFromValueBytes(const std::vector<BYTE>& bytes) {
    std::vector<std::u16string> texts;
    std::u16string current;
    for (const char16_t unit : UnitsOf(bytes)) {
        if (unit != u'\0') {
            current += unit;
        } else if (current.empty()) {
            // A zero unit with no text before it is the closing terminator; whatever follows is
            // ignored.
            break;
        } else {
            texts.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // text.
            current.clear();
        }
    }
    // Keeps a last text whose terminator is missing.
    if (!current.empty()) texts.push_back(std::move(current));
    return texts;
}

std::vector<BYTE> DwordValueBytes(DWORD value) {
    return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
            static_cast<BYTE>(value >> 24)};
}

std::optional<DWORD> DwordFromValueBytes(const std::vector<BYTE>& bytes) {
    if (bytes.size() != 4) return std::nullopt;
    // The top byte is widened first because shifting it as a signed int could reach the sign bit.
    // Bytes 03 00 00 00 give 3.
    return static_cast<DWORD>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<DWORD>(bytes[3]) << 24));
}

}  // namespace winapi::store
