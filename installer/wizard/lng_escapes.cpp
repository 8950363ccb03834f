#include "installer/wizard/lng_escapes.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace installer {

namespace {

constexpr std::size_t kMostDigits = 3;

std::optional<char16_t> ControlCharacter(char16_t letter) {
    switch (letter) {
    case u'a': return u'\a';
    case u'b': return u'\b';
    case u'f': return u'\f';
    case u'n': return u'\n';
    case u'r': return u'\r';
    case u't': return u'\t';
    case u'v': return u'\v';
    case u'\\': return u'\\';
    default: return std::nullopt;
    }
}

int DigitValue(char16_t unit, int base) {
    int value = -1;
    if (unit >= u'0' && unit <= u'9') value = unit - u'0';
    if (unit >= u'a' && unit <= u'f') value = unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') value = unit - u'A' + 10;
    return value < base ? value : -1;
}

// The value of the run of up to three digits at `at`, and how many there are.
std::pair<char16_t, std::size_t> DigitRun(const std::u16string& text, std::size_t at, int base) {
    char16_t value = 0;
    std::size_t count = 0;
    for (; count < kMostDigits && at + count < text.size(); ++count) {
        const int digit = DigitValue(text[at + count], base);
        if (digit < 0) break;
        value = static_cast<char16_t>(value * base + digit);
    }
    return {value, count};
}

// Replaces the escape of `length` characters at `at` by `produced` (none
// for the character 0) and returns where the scan goes on.
std::size_t Replace(std::u16string& text, std::size_t at, std::size_t length, char16_t produced) {
    if (produced == u'\0') {
        text.erase(at, length);
        return at;
    }
    text.replace(at, length, 1, produced);
    return at + 1;
}

// The escape whose backslash stands at `at`, which is not the last character.
std::size_t ExpandOne(std::u16string& text, std::size_t at) {
    const char16_t c = text[at + 1];
    if (c == u'x' || c == u'X') {
        const auto [value, digits] = DigitRun(text, at + 2, 16);
        return digits > 0 ? Replace(text, at, 2 + digits, value) : Replace(text, at, 2, c);
    }
    if (const std::optional<char16_t> control = ControlCharacter(c)) return Replace(text, at, 2, *control);
    const auto [value, digits] = DigitRun(text, at + 1, 8);
    return digits > 0 ? Replace(text, at, 1 + digits, value) : Replace(text, at, 2, c);
}

}  // namespace

void ExpandEscapes(std::u16string& text) {
    std::size_t at = text.find(u'\\');
    while (at != std::u16string::npos && at + 1 < text.size()) at = text.find(u'\\', ExpandOne(text, at));
}

}  // namespace installer
