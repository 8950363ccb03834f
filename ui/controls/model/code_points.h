// Lengths of UTF-16 texts in Unicode code points, for the limits of the
// entry controls (a surrogate pair counts once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrum {

// The length of a text that holds an unpaired surrogate: all bits set, so
// that unsigned comparisons read it as the largest length.
inline constexpr std::uint32_t kInvalidCodePointLength = 0xFFFFFFFF;

inline bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
inline bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
inline bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xE000; }

// The number of code points, or kInvalidCodePointLength.
std::uint32_t CodePointLength(std::u16string_view text);

// The number of code units that the first `count` code points take (the
// whole text when it has fewer); an unpaired surrogate counts as one.
std::size_t CodeUnitsOfCodePoints(std::u16string_view text, std::size_t count);

}  // namespace kestrum
