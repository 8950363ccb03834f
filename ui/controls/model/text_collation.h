// The order in which list texts sort: the user's collation over texts
// folded so that letter case, full-width against half-width forms and
// hiragana against katakana make no difference.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// Full-width ASCII forms and the ideographic space as ASCII, half-width
// katakana as full-width ones, hiragana as katakana, then lower case.
std::wstring FoldForCollation(std::wstring_view text);

// True when a sorts before b: the current locale's collation of the
// folded texts.
bool CollatesBefore(std::wstring_view a, std::wstring_view b);
// The same for texts folded already (sorting folds each text once).
bool FoldedCollatesBefore(const std::wstring& foldedA, const std::wstring& foldedB);

}  // namespace kestrum
