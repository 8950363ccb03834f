#include "settings/schema/split_text.h"

namespace settings {

namespace {

// The callers pass one separator, which is found without scanning a set for
// every character.
std::size_t NextSeparator(std::string_view text, std::size_t from, std::string_view separators) {
    return separators.size() == 1 ? text.find(separators[0], from) : text.find_first_of(separators, from);
}

}  // namespace

std::vector<std::string> SplitText(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = NextSeparator(text, start, separators)) != std::string_view::npos; start = end + 1)
        pieces.emplace_back(text.substr(start, end - start));
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace settings
