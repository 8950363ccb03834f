/*
 * Walks UTF-16 text one code point at a time; the length count rejects a text with an unpaired
 * surrogate, while the prefix measure carries on past one.
 */
#include "ui/controls/model/code_points.h"

namespace kestrum {

std::uint32_t CodePointLength(std::u16string_view text) {
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++count) {
        if (IsLowSurrogate(text[i])) return kInvalidCodePointLength;
        if (!IsHighSurrogate(text[i])) continue;
        if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1])) return kInvalidCodePointLength;
        // Steps over the low half, so the first check in the loop meets only unpaired low
        // surrogates.
        ++i;
    }
    return count;
}

std::size_t CodeUnitsOfCodePoints(std::u16string_view text, std::size_t count) {
    std::size_t units = 0;
    for (; count > 0 && units < text.size(); --count) {
        const bool pair = IsHighSurrogate(text[units]) && units + 1 < text.size() && IsLowSurrogate(text[units + 1]);
        units += pair ? 2 : 1;
    }
    return units;
}

}  // namespace kestrum
