/*
 * Copies a text in order, keeping just the characters of one fixed set; it checks characters, not
 * syntax, so "--,1" passes unchanged.
 */
#include "settings/util/page_range_filter.h"

namespace settings {

namespace {

constexpr std::u32string_view kPageRangeCharacters = U"0123456789-;, ";

}  // namespace

bool IsPageRangeCharacter(char32_t c) { return kPageRangeCharacters.find(c) != std::u32string_view::npos; }

std::u32string FilterPageRangeCharacters(std::u32string_view text) {
    std::u32string filtered;
    filtered.reserve(text.size());
    for (char32_t c : text) {
        if (IsPageRangeCharacter(c)) filtered.push_back(c);
    }
    return filtered;
}

}  // namespace settings
