#include "settings/schema/split_text.h"

namespace settings {

std::vector<std::string> SplitText(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find_first_of(separators, start)) != std::string_view::npos; start = end + 1)
        pieces.emplace_back(text.substr(start, end - start));
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace settings
