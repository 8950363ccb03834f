/*
 * Cuts a text into lines in one pass from left to right, each round either stepping over one break
 * character or copying the whole stretch up to the next break.
 */
#include "tab/tab_text_lines.h"

namespace tab {

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

}  // namespace

std::size_t SplitTabTextLines(const std::u16string& text, std::vector<std::u16string>& lines) {
    const std::size_t before = lines.size();
    std::size_t position = 0;
    while (position < text.size()) {
        if (IsBreak(text[position])) {
            ++position;
            continue;
        }
        std::size_t end = position;
        while (end < text.size() && !IsBreak(text[end])) ++end;
        lines.push_back(text.substr(position, end - position));
        position = end;
    }
    // The loop makes no line of a closing break, so it is added here: "a\r\n\r\nb\n" gives "a",
    // "b" and an empty line, and a text of breaks alone gives one empty line.
    if (!text.empty() && IsBreak(text.back())) lines.emplace_back();
    // `lines` may already hold lines of the caller, so only the growth is counted.
    return lines.size() - before;
}

}  // namespace tab
