// The characters a page-range text may hold ("1-3;5, 7"), and the filter
// that drops every other character from a typed text.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// Digits, "-", ";", "," and space.
bool IsPageRangeCharacter(char32_t c);

// A copy of the text with every character outside the page-range set
// removed. UTF-32, as the toolkit's strings hold it.
std::u32string FilterPageRangeCharacters(std::u32string_view text);

}  // namespace settings
