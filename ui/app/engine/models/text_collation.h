// The order of texts that the user sees sorted: letters compared without
// regard to their case, full-width forms as their ordinary ones and
// katakana as hiragana; texts equal so are ordered by their code units.
#pragma once

#include <string_view>

namespace kestrum {

bool TextLessIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace kestrum
