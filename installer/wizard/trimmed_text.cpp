/*
 * Cuts the text to the span between its first and last characters that are not white space;
 * without any, the result is empty.
 */
#include "installer/wizard/trimmed_text.h"

namespace installer {

std::u16string TrimmedText(std::u16string_view text) {
    constexpr std::u16string_view kWhiteSpace = u" \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::u16string_view::npos) return {};
    return std::u16string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

}  // namespace installer
