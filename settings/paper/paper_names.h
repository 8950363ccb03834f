// Paper look-ups by localised name, and by size with a name to break ties.
//
// A paper's localised name is the text of its PageSize value in a language.
// Names are compared as UTF-8, byte for byte; a text that cannot be
// converted counts as empty. The default language is compared first, then
// every other language in ascending order, each paper in all of them before
// the next paper.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace settings {

// The paper id (0 to 35) with that name, or 36. An empty name matches only
// an empty localised name.
std::int32_t FindPaperIdByName(std::u16string_view name);

// The candidate with that name, in list order; candidates outside 0 to 35
// are skipped. 36 for an empty list or when no candidate matches; the first
// candidate for an empty name.
std::int32_t PickPaperIdByName(std::u16string_view name, std::span<const std::int32_t> candidates);

// The standard paper of that size (points, within 1 pt, never turned),
// closest by area; among equally close ones the one with that name, else
// the first in table order. 36 when no paper is within 1 pt.
std::int32_t FindPaperIdBySizePt(double width, double height, std::u16string_view name);

// The same for a size in units of 1/u mm.
std::int32_t FindPaperIdBySize(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre,
                               std::u16string_view name);

}  // namespace settings
