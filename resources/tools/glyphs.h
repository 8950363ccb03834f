// Block letters of 5 by 7 cells for the texts the pictures show (the
// banner's name, the page numbers of a row of sheets): upper-case letters,
// digits and a few signs.
#pragma once

#include <array>

namespace ui_resources {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// One row per line of cells, '#' where the letter is inked.
using GlyphRows = std::array<const char*, kGlyphHeight>;

// The rows of `letter` (lower case reads as upper case); null for a
// letter without a glyph, which is drawn as a blank.
const GlyphRows* FindGlyph(char letter);

}  // namespace ui_resources
