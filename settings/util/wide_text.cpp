/*
 * Converts texts between UTF-8 and UTF-16, compares names and encodes single code points. The two
 * conversions that return plain strings cut at the first NUL, call their whole-text counterparts
 * and turn a failure into the empty text. Those counterparts share one template, which measures,
 * allocates and converts through the length-taking overloads of Utf8ToWide and WideToUtf8.
 */
#include "settings/util/wide_text.h"

#include <algorithm>

#include "settings/util/utf8_wide_string.h"

namespace settings {

namespace {

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameIgnoringAsciiCase(char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); }

template <class Unit>
std::basic_string_view<Unit> UpToFirstNul(std::basic_string_view<Unit> text) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find(Unit{}));
}

// Every unit of the text through a measuring call and a converting one.
template <class To, class From>
std::optional<std::basic_string<To>> ConvertedWhole(std::basic_string_view<From> text,
                                                    int (*convert)(To*, const From*, std::size_t, std::uint64_t)) {
    // The converters return 0 for a length of 0, which would count as a failure below, so an empty
    // text is answered beforehand.
    if (text.empty()) return std::basic_string<To>();
    const int needed = convert(nullptr, text.data(), text.size(), 0);
    if (needed <= 0) return std::nullopt;
    std::basic_string<To> converted(static_cast<std::size_t>(needed), To{});
    if (convert(converted.data(), text.data(), text.size(), converted.size()) != needed) return std::nullopt;
    return converted;
}

}  // namespace

bool WideNamesEqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameIgnoringAsciiCase);
}

std::u16string BoundedWideText(const char16_t* text, std::size_t capacity) {
    if (text == nullptr) return {};
    return std::u16string(text, std::find(text, text + capacity, u'\0'));
}

std::string WideToUtf8Text(std::u16string_view text) { return WideToUtf8Whole(UpToFirstNul(text)).value_or(""); }

std::u16string Utf8ToWideText(std::string_view text) { return Utf8ToWideWhole(UpToFirstNul(text)).value_or(u""); }

std::optional<std::string> WideToUtf8Whole(std::u16string_view text) { return ConvertedWhole<char>(text, WideToUtf8); }

std::optional<std::u16string> Utf8ToWideWhole(std::string_view text) {
    return ConvertedWhole<char16_t>(text, Utf8ToWide);
}

void AppendUtf16(std::u16string& text, char32_t codePoint) {
    if (codePoint < 0x10000) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    // The 20 bits of the offset are split ten and ten: U+1F600 leaves 0xF600, which gives the
    // units 0xD83D and 0xDE00.
    const char32_t offset = codePoint - 0x10000;
    text += static_cast<char16_t>(0xD800 + (offset >> 10));
    text += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
}

}  // namespace settings
