// The character normalisation of typed and pasted text: full-width forms,
// the ideographic space, the digits of other scripts and the signs and
// separators that look like ASCII ones become those ASCII characters, so
// that the filters and number readers see what the user meant.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

struct NormalizationPair {
    char16_t from;
    char to;
};

// The ASCII character a UTF-16 code unit stands for: the full-width table
// is searched first, then the table of digits, signs and separators.
std::optional<char> NormalizedCharacter(char16_t unit);

// A copy with every code unit found in either table replaced by its ASCII
// character; other code units stay.
std::u16string NormalizeInputText(std::u16string_view text);

inline constexpr std::size_t kFullWidthPairCount = 95;
inline constexpr std::size_t kDigitAndSignPairCount = 268;

}  // namespace kestrum
