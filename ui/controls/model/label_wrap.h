// Wrapping a label into lines that fit a width, measured by the caller (in
// the font of the window that shows the label). Texts are code points, as
// the toolkit's strings hold them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestrum {

// The width of a piece of text in the font to measure in; 0 or less for a
// piece that takes no room.
using TextWidthMeasure = std::function<int(std::u32string_view piece)>;

// The text's words laid into lines of at most `maxWidth`, joined by "\n".
// Words break at blanks, tabs and line breaks; a line break in the text
// ends its line, but empty lines are not kept. A word wider than the width
// is never cut between two letters: only after a zero width space, where a
// hyphen marks the cut, and beside a character of a script written without
// blanks (Chinese, Japanese); each line then takes as much as fits, and a
// piece with no such place stays whole, wider than the width.
std::u32string WrapTextToWidth(const TextWidthMeasure& measure, std::u32string_view text, unsigned maxWidth);

}  // namespace kestrum
