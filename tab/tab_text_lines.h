// The lines of a tab text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tab {

// Cut at carriage returns and line feeds, a run of them being one break, so
// empty lines inside the text vanish (and a break at the start leaves no
// line); a break at the end adds one empty line. An empty text has no
// lines. Appends to `lines` and returns how many lines were appended.
std::size_t SplitTabTextLines(const std::u16string& text, std::vector<std::u16string>& lines);

}  // namespace tab
