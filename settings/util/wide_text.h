// Wide (UTF-16) texts: their UTF-8 form and back, the units of a code point,
// a bounded read of a terminated text, and comparison that ignores the case
// of ASCII letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Equal when the texts agree but for the case of ASCII letters.
bool WideNamesEqualIgnoringCase(std::u16string_view a, std::u16string_view b);

// The text up to its first NUL within at most `capacity` units.
std::u16string BoundedWideText(const char16_t* text, std::size_t capacity);

// UTF-8 and UTF-16 forms of a name, up to its first NUL; a text that cannot
// be converted gives the empty text.
std::string WideToUtf8Text(std::u16string_view text);
std::u16string Utf8ToWideText(std::string_view text);

// The same conversions over every unit of the text, NULs included; nothing
// when the text cannot be converted.
std::optional<std::string> WideToUtf8Whole(std::u16string_view text);
std::optional<std::u16string> Utf8ToWideWhole(std::string_view text);

// Appends a code point of at most U+10FFFF: one unit, or a surrogate pair
// above U+FFFF.
void AppendUtf16(std::u16string& text, char32_t codePoint);

}  // namespace settings
