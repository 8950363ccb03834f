#include "settings/util/wide_text.h"

#include <algorithm>
#include <vector>

#include "settings/util/utf8_wide_string.h"

namespace settings {

namespace {

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameIgnoringAsciiCase(char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); }

}  // namespace

bool WideNamesEqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameIgnoringAsciiCase);
}

std::u16string BoundedWideText(const char16_t* text, std::size_t capacity) {
    if (text == nullptr) return {};
    return std::u16string(text, std::find(text, text + capacity, u'\0'));
}

std::string WideToUtf8Text(std::u16string_view text) {
    const std::u16string terminated(text);
    const int needed = WideToUtf8(nullptr, terminated.c_str(), 0);
    if (needed <= 0) return {};
    std::vector<char> bytes(static_cast<std::size_t>(needed));
    if (WideToUtf8(bytes.data(), terminated.c_str(), bytes.size()) != needed) return {};
    return std::string(bytes.data());
}

std::u16string Utf8ToWideText(std::string_view text) {
    const std::string terminated(text);
    const int needed = Utf8ToWide(nullptr, terminated.c_str(), 0);
    if (needed <= 0) return {};
    std::vector<char16_t> units(static_cast<std::size_t>(needed));
    if (Utf8ToWide(units.data(), terminated.c_str(), units.size()) != needed) return {};
    return std::u16string(units.data());
}

}  // namespace settings
